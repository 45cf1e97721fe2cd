/*
 * Builds a payment tab whose title the caller gives. It holds the numbered entry fields, the four
 * key buttons, the particulars and client/supplier type of a client-supplier created by the
 * payment, and the old and new balance figures. pullForm copies every field and the chosen
 * relation into PaymentForm. pushForm writes them back with the balances, then moves the focus
 * once to the field the form asks for.
 */
#include "treasury/payment_tab.h"

#include <utility>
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

#include "widgets/form_widgets.h"

namespace {

const QColor BALANCE_YELLOW(246, 227, 132);
// Indexed by the button ids given to the relation options below, so the order here must match
// clientOption, supplierOption and bothOption (ids 0, 1, 2).
const QString RELATIONS[] = {RELATION_CLIENT, RELATION_SUPPLIER, RELATION_BOTH};

// A line edit set to upper case, for the text fields whose entries are kept in capitals.
QLineEdit* upperCaseEdit(QWidget* parent)
{
    auto* edit = new QLineEdit(parent);
    makeUpperCase(edit);
    return edit;
}

} // namespace

PaymentTab::PaymentTab(const QString& titleText, QWidget* parent) : FormTab(parent)
{
    title = titleLabel(titleText, this);
    closeButton = ::closeButton(this);

    // numberNavigator returns the previous button, the number field and the next button together,
    // and tie unpacks them into the three members.
    std::tie(previousButton, number, nextButton) = numberNavigator(this);
    number->setAlignment(Qt::AlignCenter);
    date = datePicker(this);
    name = upperCaseComboBox(this);
    name->setMinimumWidth(300);
    amount = amountEdit(this);
    amount->setMaximumWidth(200);
    mode = upperCaseComboBox(this);
    mode->addItems(PAYMENT_TAB_MODES);
    mode->setMinimumWidth(250);
    observations = upperCaseEdit(this);

    auto* numberRow = new QHBoxLayout;
    addNumberNavigator(numberRow, QStringLiteral("VERSEMENT N°"), previousButton, number, nextButton);
    numberRow->addStretch(1);
    auto* fields = new QGridLayout;
    fields->addLayout(numberRow, 0, 0, 1, 2);
    const std::pair<const char*, QWidget*> entries[] = {{"Date de versement:", date},
                                                        {"Client-Fournisseur:", name},
                                                        {"Montant versé:", amount},
                                                        {"Mode de versement:", mode},
                                                        {"Observations:", observations}};
    // Row 0 holds the number line across both columns, so the labelled fields start at row 1, with
    // the label in column 0 and the field in column 1.
    int row = 1;
    for (const auto& [caption, field] : entries) {
        fields->addWidget(fieldLabel(QString::fromUtf8(caption), field, this), row, 0);
        // The observations and name fields fill the column; the others stay left-aligned at their
        // own width (the amount is capped at 200).
        fields->addWidget(field, row++, 1, field == observations || field == name ? Qt::Alignment() : Qt::AlignLeft);
    }
    fields->setColumnStretch(1, 1);

    printButton = keyButton(QStringLiteral("(#F2) Imprimer"), this);
    deleteButton = keyButton(QStringLiteral("(#Alt+#SUP) Supprimer"), this);
    newButton = keyButton(QStringLiteral("(#F6) Nouveau versement"), this);
    validateButton = keyButton(QStringLiteral("(#F5) Valider"), this);
    auto* buttons = new QHBoxLayout;
    for (QPushButton* button : {printButton, deleteButton, newButton, validateButton}) buttons->addWidget(button);
    buttons->addStretch(1);

    // The particulars, for a client-supplier created by the payment.
    address = upperCaseEdit(this);
    telephone = new QLineEdit(this);
    tradeRegister = upperCaseEdit(this);
    taxIdentification = upperCaseEdit(this);
    taxArticle = upperCaseEdit(this);
    statisticalNumber = upperCaseEdit(this);
    auto* particulars = new QGridLayout;
    particulars->addWidget(fieldLabel(QStringLiteral("Adresse:"), address, this), 0, 0);
    particulars->addWidget(address, 0, 1, 1, 3);
    const std::pair<const char*, QLineEdit*> numbers[] = {{"N° Tél.:", telephone},
                                                          {"N° RC:", tradeRegister},
                                                          {"N° MF:", taxIdentification},
                                                          {"N° Art:", taxArticle},
                                                          {"N° NIS:", statisticalNumber}};
    // Cells start at 2 so the five numbers fill two per row below the address row: cell 2 is row
    // 1, columns 0-1; cell 3 is row 1, columns 2-3; cell 6 (NIS) is row 3, columns 0-1. That
    // leaves row 4 for the type options.
    int cell = 2;
    for (const auto& [caption, field] : numbers) {
        particulars->addWidget(fieldLabel(QString::fromUtf8(caption), field, this), cell / 2, (cell % 2) * 2);
        particulars->addWidget(field, cell / 2, (cell % 2) * 2 + 1);
        ++cell;
    }
    relationOptions = new QButtonGroup(this);
    clientOption = new QRadioButton(QStringLiteral("CLIENT"), this);
    supplierOption = new QRadioButton(QStringLiteral("FOURNISSEUR"), this);
    bothOption = new QRadioButton(QStringLiteral("CLIENT-FOURNISSEUR"), this);
    auto* types = new QHBoxLayout;
    types->addWidget(new QLabel(QStringLiteral("Type >>"), this));
    int id = 0;
    for (QRadioButton* option : {clientOption, supplierOption, bothOption}) {
        relationOptions->addButton(option, id++);
        types->addWidget(option);
    }
    types->addStretch(1);
    // Client is the default type, and pullForm also falls back to client when no option is
    // checked.
    clientOption->setChecked(true);
    particulars->addLayout(types, 4, 0, 1, 4);
    particulars->setColumnStretch(1, 1);
    particulars->setColumnStretch(3, 1);

    refreshButton = keyButton(QStringLiteral("Actualiser"), this);
    oldBalance = displayLabel(BALANCE_YELLOW, this);
    newBalance = displayLabel(BALANCE_YELLOW, this);
    auto* balances = new QGridLayout;
    balances->addWidget(fieldLabel(QStringLiteral("ANCIEN SOLDE:"), oldBalance, this), 0, 0);
    balances->addWidget(oldBalance, 0, 1);
    balances->addWidget(fieldLabel(QStringLiteral("NOUVEAU SOLDE:"), newBalance, this), 1, 0);
    balances->addWidget(newBalance, 1, 1);
    balances->addWidget(refreshButton, 2, 1);
    for (QLabel* figure : {oldBalance, newBalance}) figure->setMinimumWidth(160);

    auto* lower = new QHBoxLayout;
    lower->addWidget(frame(particulars, this), 1);
    lower->addWidget(frame(balances, this));

    auto* page = new QVBoxLayout(this);
    page->addLayout(titleRow(title, closeButton));
    page->addWidget(frame(fields, this));
    page->addLayout(buttons);
    page->addLayout(lower);
    page->addStretch(1);

    // Tab goes on from the observations to the particulars of a new client-supplier, its type,
    // then the buttons.
    QWidget* const tabOrder[] = {observations,       address,     telephone,    tradeRegister, taxIdentification,
                                 taxArticle,         statisticalNumber, clientOption, printButton};
    // setTabOrder is chained pairwise, each widget before the next: nine widgets give eight links.
    for (size_t i = 1; i < std::size(tabOrder); ++i) setTabOrder(tabOrder[i - 1], tabOrder[i]);
}

// Maps a PaymentField to its widget; None and any unlisted value give nullptr, which pushForm
// reads as no focus change.
QWidget* PaymentTab::fieldWidget(PaymentField field) const
{
    switch (field) {
    case PaymentField::Number: return number;
    case PaymentField::Date: return date;
    case PaymentField::Name: return name;
    case PaymentField::Amount: return amount;
    case PaymentField::Mode: return mode;
    case PaymentField::Observations: return observations;
    case PaymentField::None: break;
    }
    return nullptr;
}

void PaymentTab::pullForm()
{
    form.number = number->text();
    form.date = datePickerText(date);
    form.name = name->currentText();
    form.amount = amount->text();
    form.mode = mode->currentText();
    form.observations = observations->text();
    form.address = address->text();
    form.telephone = telephone->text();
    form.tradeRegister = tradeRegister->text();
    form.taxIdentification = taxIdentification->text();
    form.taxArticle = taxArticle->text();
    form.statisticalNumber = statisticalNumber->text();
    // checkedId is -1 when no option is checked, so the guard keeps RELATIONS from being read at
    // -1.
    const int relation = relationOptions->checkedId();
    form.relation = relation >= 0 ? RELATIONS[relation] : RELATION_CLIENT;
}

void PaymentTab::pushForm()
{
    showText(number, form.number);
    setDatePickerText(date, form.date);
    showText(name, form.name);
    showText(amount, form.amount);
    showText(mode, form.mode);
    showText(observations, form.observations);
    showText(address, form.address);
    showText(telephone, form.telephone);
    showText(tradeRegister, form.tradeRegister);
    showText(taxIdentification, form.taxIdentification);
    showText(taxArticle, form.taxArticle);
    showText(statisticalNumber, form.statisticalNumber);
    // Only the option whose relation matches is checked; an unknown relation leaves the current
    // choice as it is.
    for (int id = 0; id < 3; ++id)
        if (RELATIONS[id] == form.relation) checkOption(relationOptions, id);
    // The balances go one way, from the form to the labels; pullForm never reads them back.
    showText(oldBalance, form.oldBalance);
    showText(newBalance, form.newBalance);
    // std::exchange clears form.focus while reading it, so a focus request is honoured once and a
    // later push does not take the focus again.
    if (QWidget* next = fieldWidget(std::exchange(form.focus, PaymentField::None))) next->setFocus(Qt::TabFocusReason);
}
