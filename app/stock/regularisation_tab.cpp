/*
 * Builds the BRS tab's widgets and lays them out, then moves values between those widgets and the
 * tab's RegularisationForm. pullForm copies the entry fields, the date and the picked list row
 * into the form before an operation. pushForm shows the form's texts afterwards and moves the
 * keyboard focus when the operation asked for it. The operations see only the form, so a value
 * typed in a widget reaches them only through pullForm.
 */
#include "stock/regularisation_tab.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QTreeWidget>

#include <utility>

#include "stock/stock_tab_parts.h"
#include "widgets/form_widgets.h"
#include "widgets/screen_fonts.h"

RegularisationTab::RegularisationTab(QWidget* parent) : FormTab(parent)
{
    title = titleLabel(QStringLiteral("REGULARISATION MANUELLE DU STOCK"), this);
    std::tie(previousButton, number, nextButton) = numberNavigator(this);
    number->setFixedWidth(40);
    date = datePicker(this);
    initialiseButton = ::initialiseButton(this);
    product = upperCaseComboBox(this);
    // The stock label gets a large screen font and its own pair of colours, so the chosen
    // product's stock stands apart from the entry fields.
    stock = displayLabel(QColor(222, 184, 135), this);
    stock->setFont(screenFont(22));
    setTextColours(stock, QColor(25, 25, 112), QColor(222, 184, 135));
    stock->setMinimumWidth(90);
    entered = amountEdit(this);
    takenOut = amountEdit(this);
    reason = new QLineEdit(this);
    makeUpperCase(reason);
    cancelButton = keyButton(QStringLiteral("(#F3) Annuler le BRS"), this);
    deleteButton = keyButton(QStringLiteral("(#Alt+#SUP) Supprimer"), this);
    newButton = keyButton(QStringLiteral("(#F6) Nouveau BRS"), this);
    validateButton = keyButton(QStringLiteral("(#F5) Valider"), this);
    lines = new QTreeWidget(this);
    setupList(lines,
              {{QStringLiteral("Code"), 60}, {QStringLiteral("Désignation"), 350}, {QStringLiteral("Qté entrée"), 90},
               {QStringLiteral("Qté sortie"), 90}, {QStringLiteral("Observations"), 300}},
              QColor(216, 203, 235));
    nameExportAfterDocument(lines, title, number);

    auto* numberRow = new QHBoxLayout;
    addNumberNavigator(numberRow, QStringLiteral("N° BRS:"), previousButton, number, nextButton);
    numberRow->addSpacing(12);
    addField(numberRow, QStringLiteral("Date:"), date);
    numberRow->addWidget(initialiseButton);
    numberRow->addStretch(1);
    auto* productRow = new QHBoxLayout;
    addField(productRow, QStringLiteral("Produit:"), product, 1);
    addField(productRow, QStringLiteral("Stock:"), stock);
    auto* quantityRow = new QHBoxLayout;
    addField(quantityRow, QStringLiteral("Qté entrée:"), entered);
    addField(quantityRow, QStringLiteral("Qté sortie:"), takenOut);
    addField(quantityRow, QStringLiteral("Observations:"), reason, 1);
    auto* fields = new QVBoxLayout;
    fields->addLayout(numberRow);
    fields->addLayout(productRow);
    fields->addLayout(quantityRow);
    // setFlat(false) keeps the group's border drawn around the three field rows.
    QGroupBox* bordered = frame(fields, this);
    bordered->setFlat(false);

    auto* buttons = new QHBoxLayout;
    for (QPushButton* button : {cancelButton, deleteButton, newButton, validateButton}) buttons->addWidget(button);
    buttons->addStretch(1);

    auto* page = new QVBoxLayout(this);
    // Passing no button leaves the title row with only the title.
    page->addLayout(titleRow(title, nullptr));
    page->addWidget(bordered);
    page->addLayout(buttons);
    // Stretch factor 1 gives the line list all the height the other rows leave.
    page->addWidget(lines, 1);
}

void RegularisationTab::pullForm()
{
    form.number = number->text();
    form.date = datePickerText(date);
    form.product = product->currentText();
    form.entered = entered->text();
    form.takenOut = takenOut->text();
    form.reason = reason->text();
    // The picked row goes into the form with the texts, so an operation knows which list line the
    // user chose.
    form.lines.selected = selectedLine(lines);
}

void RegularisationTab::pushForm()
{
    showText(number, form.number);
    showText(product, form.product);
    showText(stock, form.stock);
    showText(entered, form.entered);
    showText(takenOut, form.takenOut);
    showText(reason, form.reason);
    showLines(lines, form.lines, shownLines_, false);
    // std::exchange reads the focus request and resets it to None in one step. A request is acted
    // on once, and a later push without a new request leaves the focus where the user put it.
    if (std::exchange(form.focus, RegularisationField::None) == RegularisationField::Product)
        product->setFocus(Qt::OtherFocusReason);
}
