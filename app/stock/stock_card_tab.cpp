/*
 * Builds the "FICHE DE STOCK" tab: a product combo, a date range, print and show buttons and a
 * seven-column movement list. pullForm copies the product text and both dates into the form before
 * an operation; pushForm shows the rows the operation left in form.list.
 */
#include "stock/stock_card_tab.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>

#include "common/period.h"
#include "reports/stock_report_printouts.h"
#include "stock/stock_tab_parts.h"
#include "widgets/form_widgets.h"
#include "widgets/list_export.h"
#include "widgets/list_table.h"

StockCardTab::StockCardTab(QWidget* parent) : FormTab(parent)
{
    title = titleLabel(QStringLiteral("FICHE DE STOCK"), this);
    closeButton = ::closeButton(this);
    product = upperCaseComboBox(this);
    from = datePicker(this);
    to = datePicker(this);
    printButton = keyButton(QStringLiteral("(#F2) Imprimer"), this);
    showButton = keyButton(QStringLiteral("(#F8) Afficher"), this);
    lines = new ListTable({{QStringLiteral("Date"), 100}, {QStringLiteral(" Doc."), 60}, {QStringLiteral(" N° doc."), 60},
                           {QStringLiteral(" Mouvement du stock"), 300}, {QStringLiteral(" Qté entrée"), 80},
                           {QStringLiteral(" Qté sortie"), 80}, {QStringLiteral(" Stock"), 80}},
                          QColor(213, 225, 250), this);
    // The export title is made when exporting, from the form and the period the list was last made
    // for (listedFrom, listedTo), not from the dates now in the pickers.
    setCsvTitle(lines, [this] { return withPeriod(stockCardTitle(form), form.listedFrom, form.listedTo); });

    auto* fields = new QHBoxLayout;
    addField(fields, QStringLiteral("Nom du produit:"), product, 1);
    fields->addSpacing(12);
    addField(fields, QStringLiteral("Période du: "), from);
    addField(fields, QStringLiteral("au"), to);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(printButton);
    buttons->addWidget(showButton);
    buttons->addStretch(1);

    auto* page = new QVBoxLayout(this);
    page->addLayout(titleRow(title, closeButton));
    page->addWidget(frame(fields, this));
    page->addLayout(buttons);
    // The list with its filter field takes all the vertical space left over.
    page->addWidget(lines->withFilterField(), 1);
}

void StockCardTab::pullForm()
{
    // The product is taken as typed in the combo's edit, whether or not it matches an item.
    form.product = product->currentText();
    form.from = datePickerText(from);
    form.to = datePickerText(to);
}

// The card's rows carry their own colours.
void StockCardTab::pushForm() { lines->showRows(form.list, false); }
