/*
 * Builds the form shared by the reception and delivery tabs and moves data between it and a
 * NoteForm. The constructor creates every widget with the tab as parent, groups them into header,
 * line-entry, button, list and closing layouts, and installs the page layout last. pull copies
 * only the editable fields and the selected list row into the form. push writes every form field
 * back, including the read-only displays, then moves focus if the form asked for it. ReceptionTab
 * and DeliveryTab differ only in the captions and list colour they pass in.
 */
#include "stock/note_tab.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QTreeWidget>

#include <utility>

#include "stock/stock_tab_parts.h"
#include "widgets/form_widgets.h"

namespace {

// Background colours reused across the form. LIGHT_BLUE is for the stock display and the line
// amount, PRICE_SAND for the two price boxes, and BALANCE_YELLOW for the time, the old balance and
// the read-only totals.
const QColor LIGHT_BLUE(208, 242, 245);
const QColor PRICE_SAND(246, 218, 148);
const QColor BALANCE_YELLOW(246, 227, 132);

QLineEdit* upperCaseEdit(QWidget* parent)
{
    auto* edit = new QLineEdit(parent);
    makeUpperCase(edit);
    return edit;
}

// Builds one of the four total fields, at least 150 wide. The read-only ones (TOTAL HT and NOUVEAU
// SOLDE) get the yellow background and Qt::NoFocus, so neither Tab nor a click stops on them. The
// editable ones keep amountEdit's defaults.
QLineEdit* totalField(QWidget* parent, bool readOnly)
{
    QLineEdit* edit = amountEdit(parent);
    edit->setMinimumWidth(150);
    edit->setReadOnly(readOnly);
    if (readOnly) {
        setBackground(edit, BALANCE_YELLOW);
        edit->setFocusPolicy(Qt::NoFocus);
    }
    return edit;
}

} // namespace

NoteTab::NoteTab(const NoteTabCaptions& captions, const QString& openingTime, QWidget* parent) : FormTab(parent)
{
    title = titleLabel(captions.title, this);
    closeButton = ::closeButton(this);

    // Header: number, date, time, partner.
    std::tie(previousButton, number, nextButton) = numberNavigator(this);
    date = datePicker(this);
    time = displayLabel(BALANCE_YELLOW, this);
    setTextColours(time, QColor(0, 0, 205), BALANCE_YELLOW);
    // The time is set once, here, from openingTime. push never touches it, so it keeps showing the
    // opening time across every operation.
    time->setText(openingTime);
    time->setMinimumWidth(80);
    partner = upperCaseComboBox(this);
    auto* header = new QHBoxLayout;
    addNumberNavigator(header, captions.numberLabel, previousButton, number, nextButton);
    header->addSpacing(12);
    addField(header, QStringLiteral("Date:"), date);
    header->addSpacing(12);
    header->addWidget(new QLabel(QStringLiteral("Heure:"), this));
    header->addWidget(time);
    header->addSpacing(12);
    addField(header, captions.partnerLabel, partner, 1);

    // Line being entered.
    family = upperCaseEdit(this);
    stock = displayLabel(LIGHT_BLUE, this);
    stock->setMinimumWidth(90);
    lineNumber = displayLabel(QColor(211, 211, 211), this);
    lineNumber->setMinimumWidth(90);
    product = upperCaseComboBox(this);
    initialiseButton = ::initialiseButton(this);
    unit = upperCaseEdit(this);
    // Starts at U, but push overwrites it with form.unit, so this default shows only until the
    // first push.
    unit->setText(QStringLiteral("U"));
    quantity = amountEdit(this);
    unitPrice = amountEdit(this);
    amount = amountEdit(this);
    setBackground(amount, LIGHT_BLUE);
    showLineAmountOf(quantity, unitPrice, amount);
    auto* lineGrid = new QGridLayout;
    lineGrid->addWidget(fieldLabel(QStringLiteral("Famille:"), family, this), 0, 0);
    lineGrid->addWidget(family, 0, 1);
    lineGrid->addWidget(fieldLabel(QStringLiteral("Stock:"), stock, this), 0, 2);
    lineGrid->addWidget(stock, 0, 3);
    lineGrid->addWidget(fieldLabel(QStringLiteral("NL:"), lineNumber, this), 1, 2);
    lineGrid->addWidget(lineNumber, 1, 3);
    lineGrid->addWidget(fieldLabel(QStringLiteral("Désignation:"), product, this), 0, 4);
    // The designation spans columns 5 to 7, and column 5 is the only stretching column (set
    // below). So the product box takes the spare width while the initialise button stays in column
    // 8.
    lineGrid->addWidget(product, 0, 5, 1, 3);
    lineGrid->addWidget(initialiseButton, 0, 8);
    unit->setMaximumWidth(100);
    for (QLineEdit* field : {quantity, unitPrice, amount}) field->setMaximumWidth(180);
    auto* secondRow = new QHBoxLayout;
    addField(secondRow, QStringLiteral("U. M. :"), unit);
    secondRow->addSpacing(12);
    addField(secondRow, QStringLiteral("Quantité:"), quantity);
    secondRow->addSpacing(12);
    addField(secondRow, QStringLiteral("P. U.:"), unitPrice);
    secondRow->addSpacing(12);
    addField(secondRow, QStringLiteral("Montant:"), amount);
    secondRow->addStretch(1);
    lineGrid->addLayout(secondRow, 2, 0, 1, 9);
    lineGrid->setColumnStretch(5, 1);

    // Buttons.
    printButton = keyButton(QStringLiteral("(#F2) Imprimer"), this);
    cancelButton = keyButton(QStringLiteral("(#F3) Annuler le bon"), this);
    deleteButton = keyButton(QStringLiteral("(#Alt+#SUP) Supprimer la ligne"), this);
    validateButton = keyButton(QStringLiteral("(#F5) Valider la saisie"), this);
    newButton = keyButton(QStringLiteral("(#F6) Nouveau bon"), this);
    auto* buttons = new QHBoxLayout;
    for (QPushButton* button : {printButton, cancelButton, deleteButton, validateButton, newButton}) buttons->addWidget(button);
    buttons->addStretch(1);

    // Lines, and beside them the prices and the old balance.
    lines = new QTreeWidget(this);
    // Six columns, each given its width, with the list coloured in the caption's list colour.
    setupList(lines,
              {{QStringLiteral("Code"), 40}, {QStringLiteral(" Désignation du produit"), 300}, {QStringLiteral(" U.M."), 90},
               {QStringLiteral(" Quantité"), 80}, {QStringLiteral(" Prix unitaire"), 100}, {QStringLiteral(" Montant"), 100}},
              captions.listColour);
    nameExportAfterDocument(lines, title, number);
    purchasePrice = displayLabel(PRICE_SAND, this);
    // The purchase price and old balance are labels that only push fills. The sale price, by
    // contrast, is an editable line edit, and pull reads it back.
    salePrice = new QLineEdit(this);
    salePrice->setAlignment(Qt::AlignCenter);
    setBackground(salePrice, PRICE_SAND);
    oldBalance = displayLabel(BALANCE_YELLOW, this);
    auto* side = new QVBoxLayout;
    side->addWidget(captionedFrame(QStringLiteral("Prix d'achat"), purchasePrice, this));
    side->addWidget(captionedFrame(QStringLiteral("Prix de vente"), salePrice, this));
    side->addWidget(captionedFrame(QStringLiteral("Ancien solde"), oldBalance, this));
    side->addStretch(1);
    nameField(purchasePrice, QStringLiteral("Prix d'achat"));
    nameField(salePrice, QStringLiteral("Prix de vente"));
    nameField(oldBalance, QStringLiteral("Ancien solde"));
    auto* middle = new QHBoxLayout;
    middle->addWidget(lines, 1);
    middle->addLayout(side);

    // Payment, truck and driver, line count, save button, totals.
    // Set two by two, the options leave room for the totals on a 1024-pixel screen.
    paymentMode = upperCaseEdit(this);
    paymentMode->setMinimumWidth(200);
    // Unpacks the button group and its four radio buttons. The group's ids are what pull and push
    // map to and from PaymentOption.
    std::tie(paymentOptions, cashOption, chequeOption, transferOption, creditOption) =
        paymentOptionButtons(this, QStringLiteral("VIREMENT BANCAIRE"));
    auto* paymentBox = new QGridLayout;
    paymentBox->addWidget(fieldLabel(QStringLiteral("Mode de payement:"), paymentMode, this), 0, 0);
    paymentBox->addWidget(paymentMode, 0, 1);
    paymentBox->addWidget(cashOption, 1, 0, Qt::AlignLeft);
    paymentBox->addWidget(chequeOption, 1, 1, Qt::AlignLeft);
    paymentBox->addWidget(transferOption, 2, 0, Qt::AlignLeft);
    paymentBox->addWidget(creditOption, 2, 1, Qt::AlignLeft);

    truck = upperCaseEdit(this);
    driver = upperCaseEdit(this);
    truck->setMinimumWidth(170);
    driver->setMinimumWidth(170);
    nameField(truck, QStringLiteral("Camion"));
    nameField(driver, QStringLiteral("Chauffeur"));
    auto* transport = new QVBoxLayout;
    transport->addWidget(captionedFrame(QStringLiteral("Camion"), truck, this));
    transport->addWidget(captionedFrame(QStringLiteral("Chauffeur"), driver, this));

    lineCount = displayLabel(QColor(211, 211, 211), this);
    lineCount->setText(QStringLiteral("0"));
    lineCount->setMinimumWidth(50);
    saveButton = keyButton(captions.saveButton, this);
    auto* countRow = new QHBoxLayout;
    countRow->addStretch(1);
    addField(countRow, QStringLiteral("Nombre de lignes:"), lineCount);

    // Only VERSEMENT and REMISE are editable, and pull reads those two. TOTAL HT and NOUVEAU SOLDE
    // are only ever written by push.
    totalHt = totalField(this, true);
    payment = totalField(this, false);
    discount = totalField(this, false);
    newBalance = totalField(this, true);
    auto* totals = new QGridLayout;
    totals->addWidget(fieldLabel(QStringLiteral("TOTAL HT :"), totalHt, this), 0, 0);
    totals->addWidget(totalHt, 0, 1);
    totals->addWidget(fieldLabel(QStringLiteral("VERSEMENT:"), payment, this), 1, 0);
    totals->addWidget(payment, 1, 1);
    totals->addWidget(fieldLabel(QStringLiteral("REMISE :"), discount, this), 2, 0);
    totals->addWidget(discount, 2, 1);
    totals->addWidget(fieldLabel(QStringLiteral("NOUVEAU SOLDE:"), newBalance, this), 3, 0);
    totals->addWidget(newBalance, 3, 1);

    // The line count, the totals and the button that saves them stand together on the right.
    auto* closing = new QVBoxLayout;
    closing->addLayout(countRow);
    closing->addWidget(frame(totals, this));
    closing->addWidget(saveButton);
    auto* bottom = new QHBoxLayout;
    // Held to the top so the payment box does not grow to the height of the transport and totals
    // columns. The stretch before closing pushes the totals to the right edge.
    bottom->addWidget(frame(paymentBox, this), 0, Qt::AlignTop);
    bottom->addLayout(transport);
    bottom->addStretch(1);
    bottom->addLayout(closing);

    // Passing this installs the page as the tab's layout. middle gets stretch 1, so the line list
    // absorbs extra height while the other rows keep their size.
    auto* page = new QVBoxLayout(this);
    page->addLayout(titleRow(title, closeButton));
    page->addWidget(frame(header, this));
    page->addWidget(frame(lineGrid, this));
    page->addLayout(buttons);
    page->addLayout(middle, 1);
    page->addLayout(bottom);
}

// Reads only what the user can type or pick. Stock, line number, purchase price, old balance, line
// count and the read-only totals flow one way only, from form to widgets through push.
void NoteTab::pull(NoteForm& form) const
{
    form.number = number->text();
    form.date = datePickerText(date);
    form.partner = partner->currentText();
    form.family = family->text();
    form.product = product->currentText();
    form.unit = unit->text();
    form.quantity = quantity->text();
    form.unitPrice = unitPrice->text();
    form.amount = amount->text();
    form.salePrice = salePrice->text();
    form.paymentMode = paymentMode->text();
    // QButtonGroup::checkedId gives -1 when no option is checked, which becomes nullopt. Any other
    // id is cast straight to PaymentOption.
    form.option = paymentOptions->checkedId() < 0 ? std::nullopt
                                                  : std::optional(static_cast<PaymentOption>(paymentOptions->checkedId()));
    form.truck = truck->text();
    form.driver = driver->text();
    form.payment = payment->text();
    form.discount = discount->text();
    // Only the selected row index is pulled. The rows themselves live in the form and reach the
    // widget through push.
    form.lines.selected = selectedLine(lines);
}

// Writes every shown field, editable or not, then the list. Focus moves last, so it lands on a
// widget already holding its new text.
void NoteTab::push(NoteForm& form)
{
    showText(number, form.number);
    setDatePickerText(date, form.date);
    showText(partner, form.partner);
    showText(family, form.family);
    showText(stock, form.stock);
    showText(lineNumber, form.lineNumber);
    showText(product, form.product);
    showText(unit, form.unit);
    showText(quantity, form.quantity);
    showText(unitPrice, form.unitPrice);
    showText(amount, form.amount);
    showText(purchasePrice, form.purchasePrice);
    showText(salePrice, form.salePrice);
    showText(oldBalance, form.oldBalance);
    showText(paymentMode, form.paymentMode);
    // -1 stands for no option, mirroring the -1 that pull turns into nullopt.
    checkOption(paymentOptions, form.option ? static_cast<int>(*form.option) : -1);
    showText(truck, form.truck);
    showText(driver, form.driver);
    showText(lineCount, form.lineCount);
    showText(totalHt, form.totalHt);
    showText(payment, form.payment);
    showText(discount, form.discount);
    showText(newBalance, form.newBalance);
    showLines(lines, form.lines, shownLines_);
    moveFocus(form);
}

void NoteTab::moveFocus(NoteForm& form)
{
    // std::exchange reads the requested field and resets it to None in one step. A focus request
    // is therefore honoured by one push only; later pushes that set no request leave the focus
    // where the user put it.
    switch (std::exchange(form.focus, NoteField::None)) {
    case NoteField::None: return;
    case NoteField::Partner: partner->setFocus(Qt::OtherFocusReason); return;
    case NoteField::Product: product->setFocus(Qt::OtherFocusReason); return;
    }
}

// For example, the reception tab titles itself BON DE RECEPTION, numbers with N° BR:, calls the
// partner Fournisseur: and labels the save button ENREGISTRER LE BON DE RECEPTION.
ReceptionTab::ReceptionTab(const QString& openingTime, QWidget* parent)
    : NoteTab({QStringLiteral("BON DE RECEPTION"), QStringLiteral("N° BR:"), QStringLiteral("Fournisseur:"),
               QStringLiteral("ENREGISTRER LE BON DE RECEPTION"), QColor(217, 252, 242)},
              openingTime, parent)
{
}

DeliveryTab::DeliveryTab(const QString& openingTime, QWidget* parent)
    : NoteTab({QStringLiteral("BON DE LIVRAISON"), QStringLiteral("N° BL:"), QStringLiteral("Nom du client:"),
               QStringLiteral("ENREGISTRER LE BON DE LIVRAISON"), QColor(237, 243, 170)},
              openingTime, parent)
{
}
