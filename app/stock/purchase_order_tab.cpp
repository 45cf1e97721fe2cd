/*
 * Builds the purchase order tab and copies data between its widgets and its PurchaseOrderForm. The
 * constructor creates every widget first, then arranges them into header, line-entry, button, list
 * and total rows inside a page layout installed on the tab. pullForm reads only the fields the
 * user types or picks, plus the selected list row. pushForm writes every field back, including
 * code, stock and total, then rebuilds the list and honours a one-time focus request.
 */
#include "stock/purchase_order_tab.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QTreeWidget>

#include <utility>

#include "stock/stock_tab_parts.h"
#include "widgets/form_widgets.h"
#include "widgets/screen_fonts.h"

PurchaseOrderTab::PurchaseOrderTab(QWidget* parent) : FormTab(parent)
{
    title = titleLabel(QStringLiteral("BON DE COMMANDE"), this);
    closeButton = ::closeButton(this);
    std::tie(previousButton, number, nextButton) = numberNavigator(this);
    date = datePicker(this);
    supplier = upperCaseComboBox(this);
    productCode = displayLabel(QColor(255, 160, 122), this);
    productCode->setMinimumWidth(90);
    stock = displayLabel(QColor(230, 230, 250), this);
    // Only the stock label gets screenFont(22); the product code beside it keeps the default font.
    stock->setFont(screenFont(22));
    stock->setMinimumWidth(90);
    product = upperCaseComboBox(this);
    // 460 wide where the screen allows; narrower on a small screen rather than pushing the
    // window past its edge.
    product->setMinimumWidth(200);
    product->setMaximumWidth(460);
    quantity = amountEdit(this);
    unitPrice = amountEdit(this);
    amount = amountEdit(this);
    // These minimums keep the stretching designation box from squeezing the three figures in the
    // entry row below 90.
    for (QLineEdit* field : {quantity, unitPrice, amount}) field->setMinimumWidth(90);
    showLineAmountOf(quantity, unitPrice, amount);
    printButton = keyButton(QStringLiteral("(#F2) Imprimer"), this);
    cancelButton = keyButton(QStringLiteral("(#F3) Annuler le bon"), this);
    deleteButton = keyButton(QStringLiteral("(#Alt+#SUP) Supprimer la ligne"), this);
    validateButton = keyButton(QStringLiteral("(#F5) Valider la saisie"), this);
    newButton = keyButton(QStringLiteral("(#F6) Nouveau bon"), this);
    lines = new QTreeWidget(this);
    setupList(lines,
              {{QStringLiteral("Code"), 40}, {QStringLiteral(" Désignation du produit"), 300}, {QStringLiteral(" U.M."), 90},
               {QStringLiteral(" Quantité"), 80}, {QStringLiteral(" Prix unitaire"), 100}, {QStringLiteral(" Montant"), 100}},
              QColor(223, 222, 182));
    nameExportAfterDocument(lines, title, number);
    total = displayLabel(QColor(148, 228, 220), this);
    // Right-aligned, with a minimum width of 160, so totals of different lengths end at the same
    // edge.
    total->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    total->setMinimumWidth(160);

    auto* header = new QHBoxLayout;
    addNumberNavigator(header, QStringLiteral("N° BC:"), previousButton, number, nextButton);
    header->addSpacing(12);
    addField(header, QStringLiteral("Date:"), date);
    header->addSpacing(12);
    addField(header, QStringLiteral("Fournisseur:"), supplier, 1);

    auto* line = new QGridLayout;
    line->addWidget(fieldLabel(QStringLiteral("Code ID:"), productCode, this), 0, 0);
    line->addWidget(productCode, 0, 1);
    line->addWidget(fieldLabel(QStringLiteral("Stock:"), stock, this), 1, 0);
    line->addWidget(stock, 1, 1);
    auto* entry = new QHBoxLayout;
    addField(entry, QStringLiteral("Désignation:"), product, 1);
    addField(entry, QStringLiteral("Quantité:"), quantity);
    addField(entry, QStringLiteral("P. U.:"), unitPrice);
    addField(entry, QStringLiteral("Montant:"), amount);
    // Designation, quantity, price and amount sit in column 2, beside the code and stock stacked
    // in columns 0–1. Column 2 is the only one that stretches.
    line->addLayout(entry, 0, 2);
    line->setColumnStretch(2, 1);

    auto* buttons = new QHBoxLayout;
    for (QPushButton* button : {printButton, cancelButton, deleteButton, validateButton, newButton}) buttons->addWidget(button);
    buttons->addStretch(1);

    // The TOTAL HT caption is itself a coloured display label, not a fieldLabel like the other
    // captions. nameField gives the total that same caption.
    auto* totalLabel = displayLabel(QColor(255, 222, 173), this);
    totalLabel->setText(QStringLiteral("TOTAL HT :"));
    totalLabel->setMinimumWidth(120);
    nameField(total, QStringLiteral("TOTAL HT :"));
    auto* totals = new QHBoxLayout;
    totals->addStretch(1);
    totals->addWidget(totalLabel);
    totals->addWidget(total);

    auto* page = new QVBoxLayout(this);
    page->addLayout(titleRow(title, closeButton));
    page->addWidget(frame(header, this));
    page->addWidget(frame(line, this));
    page->addLayout(buttons);
    // The list is the only part given stretch, so it takes any extra height.
    page->addWidget(lines, 1);
    page->addLayout(totals);
}

// Reads only editable fields and the selected row. productCode, stock and total flow one way, from
// form to widgets.
void PurchaseOrderTab::pullForm()
{
    form.number = number->text();
    form.date = datePickerText(date);
    form.supplier = supplier->currentText();
    form.product = product->currentText();
    form.quantity = quantity->text();
    form.unitPrice = unitPrice->text();
    form.amount = amount->text();
    form.lines.selected = selectedLine(lines);
}

void PurchaseOrderTab::pushForm()
{
    showText(number, form.number);
    setDatePickerText(date, form.date);
    showText(supplier, form.supplier);
    showText(productCode, form.productCode);
    showText(stock, form.stock);
    showText(product, form.product);
    showText(quantity, form.quantity);
    showText(unitPrice, form.unitPrice);
    showText(amount, form.amount);
    showText(total, form.total);
    showLines(lines, form.lines, shownLines_, false);
    // std::exchange takes the requested field and resets it to None. The focus therefore moves
    // once per request, and later pushes leave it alone.
    switch (std::exchange(form.focus, PurchaseOrderField::None)) {
    case PurchaseOrderField::None: return;
    case PurchaseOrderField::Supplier: supplier->setFocus(Qt::OtherFocusReason); return;
    case PurchaseOrderField::Product: product->setFocus(Qt::OtherFocusReason); return;
    }
}
