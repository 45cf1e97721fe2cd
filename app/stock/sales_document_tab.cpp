/*
 * Builds the widgets of a sales document tab shared by the invoice kinds, and moves values between
 * them and the tab's form. The constructor creates the fields every kind has. build takes the
 * kind's own client and product widgets, an optional amount edit, an optional pick list and an
 * extra button, and lays everything out. pullForm and pushForm copy between widgets and form,
 * handling combo boxes and edits alike, and fieldWidget turns the form's focus request into a
 * widget. build must run before pullForm or pushForm, which use the client and product widgets it
 * stores.
 */
#include "stock/sales_document_tab.h"

#include <utility>
#include <QButtonGroup>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QTreeWidget>

#include "stock/payment_options.h"
#include "stock/stock_tab_parts.h"
#include "widgets/form_widgets.h"
#include "widgets/screen_fonts.h"

namespace {

// One yellow for both the detail entry fields and the total labels.
const QColor DETAIL_YELLOW(252, 230, 136);

QLineEdit* detailField(QWidget* parent)
{
    auto* edit = new QLineEdit(parent);
    makeUpperCase(edit);
    setBackground(edit, DETAIL_YELLOW);
    return edit;
}

// Totals are right-aligned within a minimum width, so the amounts line up in the totals frame.
QLabel* totalValue(QWidget* parent)
{
    QLabel* label = displayLabel(DETAIL_YELLOW, parent);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    label->setMinimumWidth(140);
    return label;
}

// The client and product fields: editable combo boxes on the invoice, edits on the proforma.
QString fieldText(const QWidget* field)
{
    // qobject_cast gives null for a widget that is not a combo box; any such widget is taken to be
    // a QLineEdit, so these fields must be one of the two.
    if (const auto* box = qobject_cast<const QComboBox*>(field)) return box->currentText();
    return static_cast<const QLineEdit*>(field)->text();
}

void showFieldText(QWidget* field, const QString& text)
{
    // Same dispatch as fieldText, for showing a text.
    if (auto* box = qobject_cast<QComboBox*>(field))
        showText(box, text);
    else
        showText(static_cast<QLineEdit*>(field), text);
}

} // namespace

SalesDocumentTab::SalesDocumentTab(InvoiceKind kind, const QString& titleText, const QColor& listColour, QWidget* parent)
    : FormTab(parent), form(kind), listColour_(listColour)
{
    title = titleLabel(titleText, this);
    closeButton = ::closeButton(this);
    std::tie(previousButton, number, nextButton) = numberNavigator(this);
    date = datePicker(this);
    address = new QLineEdit(this);
    makeUpperCase(address);
    rc = detailField(this);
    mf = detailField(this);
    art = detailField(this);
    nis = detailField(this);
    quantity = amountEdit(this);
    unitPrice = amountEdit(this);
    printButton = keyButton(QStringLiteral("(#F2) Imprimer"), this);
    cancelButton = keyButton(QStringLiteral("(#F3) Annuler la facture"), this);
    deleteButton = keyButton(QStringLiteral("(#Alt+#SUP) Supprimer la ligne sélectionnée"), this);
    newButton = keyButton(QStringLiteral("(#F6) Nouvelle facture"), this);
    validateButton = keyButton(QStringLiteral("(#F5) Valider"), this);
    saveButton = keyButton(QStringLiteral("(#F12) Enregistrer la facture"), this);
    lines = new QTreeWidget(this);
    // The mode text starts as "A TERME" and the credit option is checked, so the two agree on a
    // fresh tab.
    paymentMode = new QLineEdit(QStringLiteral("A TERME"), this);
    makeUpperCase(paymentMode);
    // The four options share the paymentOptions group, whose ids pullForm and pushForm treat as
    // PaymentOption values.
    std::tie(paymentOptions, cashOption, chequeOption, transferOption, creditOption) =
        paymentOptionButtons(this, QStringLiteral("VIREMENT"));
    creditOption->setChecked(true);
    // Rate 19 with a matching label; pushForm later replaces the label with form.vatLabel.
    vatRate = new QLineEdit(QStringLiteral("19"), this);
    vatRate->setAlignment(Qt::AlignRight);
    vatRate->setMaximumWidth(50);
    vatLabel = new QLabel(QStringLiteral("TVA (19%) : "), this);
    totalHt = totalValue(this);
    vat = totalValue(this);
    stamp = totalValue(this);
    totalTtc = totalValue(this);
}

void SalesDocumentTab::build(QWidget* client, QWidget* product, QLineEdit* amount, QListWidget* pickList,
                             QPushButton* documentButton)
{
    // Kept so that pullForm, pushForm and fieldWidget can reach the kind's widgets; amount and
    // pickList may be null.
    clientField_ = client;
    productField_ = product;
    amountField_ = amount;
    pickList_ = pickList;

    // Header, in font 1.
    auto* header = new QGridLayout;
    auto* numberRow = new QHBoxLayout;
    addNumberNavigator(numberRow, QStringLiteral("N° Facture:"), previousButton, number, nextButton);
    numberRow->addSpacing(12);
    addField(numberRow, QStringLiteral("Date:"), date);
    numberRow->addStretch(1);
    // The number row spans all eight columns. Row 1 pairs client and address, and the four detail
    // label/field pairs fill columns 0 to 7 of row 2.
    header->addLayout(numberRow, 0, 0, 1, 8);
    header->addWidget(fieldLabel(QStringLiteral("Client:"), client, this), 1, 0);
    header->addWidget(client, 1, 1, 1, 3);
    header->addWidget(fieldLabel(QStringLiteral("Adresse:"), address, this), 1, 4);
    header->addWidget(address, 1, 5, 1, 3);
    int column = 0;
    for (const auto& [caption, field] : {std::pair{QStringLiteral("N° RC:"), rc}, std::pair{QStringLiteral("MF:"), mf},
                                         std::pair{QStringLiteral("N° Art:"), art}, std::pair{QStringLiteral("NIS:"), nis}}) {
        header->addWidget(fieldLabel(caption, field, this), 2, column++);
        header->addWidget(field, 2, column++);
    }
    // Only the field columns stretch; the label columns keep their own width.
    for (int c : {1, 3, 5, 7}) header->setColumnStretch(c, 1);
    QGroupBox* headerFrame = frame(header, this);
    headerFrame->setFont(screenFont(1));
    auto* top = new QHBoxLayout;
    top->addWidget(headerFrame, 1);
    if (pickList) {
        pickList->setMaximumWidth(320);
        // The pick list is capped at the header's height, so it never makes the top row taller
        // than the header.
        pickList->setMaximumHeight(headerFrame->sizeHint().height());
        top->addWidget(pickList);
    }

    // Line being entered.
    auto* line = new QHBoxLayout;
    addField(line, QStringLiteral("Désignation:"), product, 1);
    addField(line, QStringLiteral("Qté:"), quantity);
    addField(line, QStringLiteral("P.U. :"), unitPrice);
    // The amount field is laid out only for a kind that supplies one.
    if (amount) addField(line, QStringLiteral("Montant:"), amount);

    auto* buttons = new QHBoxLayout;
    for (QPushButton* button : {printButton, cancelButton, deleteButton, newButton, validateButton, documentButton})
        buttons->addWidget(button);
    buttons->addStretch(1);

    setupList(lines,
              {{QStringLiteral("Code"), 80}, {QStringLiteral(" Désignation"), 280}, {QStringLiteral("U.M. "), 70},
               {QStringLiteral("Qté  "), 90}, {QStringLiteral("P. U.  "), 90}, {QStringLiteral("Montant "), 90}},
              listColour_);
    nameExportAfterDocument(lines, title, number);
    lines->setFont(screenFont(1));

    // Payment mode and VAT rate; totals.
    auto* payment = new QGroupBox(QStringLiteral("Mode de paiement..."), this);
    auto* paymentLayout = new QVBoxLayout(payment);
    paymentLayout->addWidget(paymentMode);
    nameField(paymentMode, QStringLiteral("Mode de paiement"));
    auto* optionRow = new QHBoxLayout;
    for (QRadioButton* option : {cashOption, chequeOption, transferOption, creditOption}) optionRow->addWidget(option);
    paymentLayout->addLayout(optionRow);
    auto* rateRow = new QHBoxLayout;
    addField(rateRow, QStringLiteral("Taux TVA="), vatRate);
    rateRow->addWidget(new QLabel(QStringLiteral("%"), this));
    rateRow->addStretch(1);
    paymentLayout->addLayout(rateRow);

    auto* totals = new QGridLayout;
    // Each value is named after its caption's text at build time, so the VAT value carries the
    // caption "TVA (19%) : " even when the rate changes later.
    const std::pair<QLabel*, QLabel*> totalRows[] = {{new QLabel(QStringLiteral("Total HT:"), this), totalHt},
                                                     {vatLabel, vat},
                                                     {new QLabel(QStringLiteral("TIMBRE:"), this), stamp},
                                                     {new QLabel(QStringLiteral("Total TTC:"), this), totalTtc}};
    int row = 0;
    for (const auto& [label, value] : totalRows) {
        nameField(value, label->text());
        totals->addWidget(label, row, 0);
        totals->addWidget(value, row++, 1);
    }
    QGroupBox* totalsFrame = frame(totals, this);
    totalsFrame->setFont(screenFont(1));
    // The stretch above pushes the save button down to the bottom edge, beside the totals.
    auto* saveColumn = new QVBoxLayout;
    saveColumn->addStretch(1);
    saveColumn->addWidget(saveButton);

    auto* bottom = new QHBoxLayout;
    bottom->addWidget(payment);
    bottom->addStretch(1);
    bottom->addLayout(saveColumn);
    bottom->addWidget(totalsFrame);

    auto* page = new QVBoxLayout(this);
    page->addLayout(titleRow(title, closeButton));
    page->addLayout(top);
    page->addWidget(frame(line, this));
    page->addLayout(buttons);
    page->addWidget(lines, 1);
    page->addLayout(bottom);
}

QWidget* SalesDocumentTab::fieldWidget(InvoiceField field) const
{
    // None, and any value not listed, give nullptr, which pushForm takes as "leave the focus where
    // it is".
    switch (field) {
    case InvoiceField::None: break;
    case InvoiceField::Number: return number;
    case InvoiceField::Client: return clientField_;
    case InvoiceField::Address: return address;
    case InvoiceField::Rc: return rc;
    case InvoiceField::Mf: return mf;
    case InvoiceField::Art: return art;
    case InvoiceField::Nis: return nis;
    case InvoiceField::Designation: return productField_;
    case InvoiceField::Quantity: return quantity;
    case InvoiceField::UnitPrice: return unitPrice;
    case InvoiceField::VatRate: return vatRate;
    }
    return nullptr;
}

// Gives -1 when the kind has no pick list, the same value QListWidget gives when no row is
// current.
int SalesDocumentTab::pickListRow() const { return pickList_ ? pickList_->currentRow() : -1; }

void SalesDocumentTab::pullForm()
{
    form.number = number->text();
    form.date = datePickerText(date);
    form.client = fieldText(clientField_);
    form.address = address->text();
    form.rc = rc->text();
    form.mf = mf->text();
    form.art = art->text();
    form.nis = nis->text();
    form.designation = fieldText(productField_);
    form.quantity = quantity->text();
    form.unitPrice = unitPrice->text();
    if (amountField_) form.amount = amountField_->text();
    form.paymentMode = paymentMode->text();
    // checkedId is -1 when no option is checked; the form then keeps its previous option.
    if (const int option = paymentOptions->checkedId(); option >= 0) form.paymentOption = static_cast<PaymentOption>(option);
    form.vatRate = vatRate->text();
    form.lines.selected = selectedLine(lines);
}

void SalesDocumentTab::pushForm()
{
    showText(number, form.number);
    setDatePickerText(date, form.date);
    showFieldText(clientField_, form.client);
    showText(address, form.address);
    showText(rc, form.rc);
    showText(mf, form.mf);
    showText(art, form.art);
    showText(nis, form.nis);
    showFieldText(productField_, form.designation);
    showText(quantity, form.quantity);
    showText(unitPrice, form.unitPrice);
    if (amountField_) showText(amountField_, form.amount);
    showText(paymentMode, form.paymentMode);
    // The option's enum value is used as the button id, the same mapping pullForm reads back.
    checkOption(paymentOptions, static_cast<int>(form.paymentOption));
    showText(vatRate, form.vatRate);
    showText(vatLabel, form.vatLabel);
    showText(totalHt, form.totalHt);
    showText(vat, form.totalVat);
    showText(stamp, form.stamp);
    showText(totalTtc, form.totalTtc);
    showLines(lines, form.lines, shownLines_);
    // The pick list is refilled only when its contents changed, since clearing it would lose the
    // user's current row. The assignment inside addItems records what is now shown.
    if (pickList_ && form.pickList != shownPickList_) {
        pickList_->clear();
        pickList_->addItems(shownPickList_ = form.pickList);
    }
    // The focus request is read and reset to None at once, so it moves the focus on this push
    // only.
    if (QWidget* next = fieldWidget(std::exchange(form.focus, InvoiceField::None))) next->setFocus(Qt::TabFocusReason);
}
