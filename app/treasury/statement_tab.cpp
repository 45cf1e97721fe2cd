/*
 * Builds either statement tab from its kind: the title and the list's columns depend on it, the
 * rest is shared. pullForm copies the period and the client-supplier into the StatementForm, and
 * pushForm shows the balances, the progress and the rows computed into it.
 */
#include "treasury/statement_tab.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QToolButton>

#include "print/statement_printouts.h"
#include "stock/stock_tab_parts.h"
#include "widgets/form_widgets.h"
#include "widgets/list_export.h"
#include "widgets/list_table.h"

StatementTab::StatementTab(Kind statementKind, QWidget* parent) : FormTab(parent), kind(statementKind)
{
    // Detailed adds the quantity and unit price columns, seven in all against five for the
    // cumulative statement.
    const bool detailed = kind == Kind::Detailed;
    title = titleLabel(detailed ? QStringLiteral("FICHE CLIENT-FOURNISSEUR (détails)") : QStringLiteral("FICHE CLIENT-FOURNISSEUR (cumul)"), this);
    closeButton = ::closeButton(this);
    from = datePicker(this);
    to = datePicker(this);
    clientSupplier = upperCaseComboBox(this);
    clientSupplier->setMinimumWidth(300);
    openingBalance = displayLabel(QColor(246, 227, 132), this);
    newBalance = displayLabel(QColor(246, 227, 132), this);
    // Only the new balance is right-aligned; both labels share the same colour and minimum width.
    newBalance->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    for (QLabel* balance : {openingBalance, newBalance}) balance->setMinimumWidth(140);
    printButton = keyButton(QStringLiteral("(#F2) Imprimer"), this);
    progress = new QProgressBar(this);
    // form.progress, shown in pushForm, must stay within 0 to STATEMENT_PROGRESS_MAXIMUM.
    progress->setRange(0, STATEMENT_PROGRESS_MAXIMUM);
    progress->setValue(0);
    showButton = keyButton(QStringLiteral("(#F8) Afficher"), this);
    if (detailed)
        list = new ListTable({{QStringLiteral("Date"), 90},
                              {QStringLiteral(" Libellé de l'opération"), 280},
                              {QStringLiteral(" Qté"), 80},
                              {QStringLiteral(" P. U."), 90},
                              {QStringLiteral(" D E B I T"), 100},
                              {QStringLiteral(" C R E D I T"), 100},
                              {QStringLiteral(" S O L D E"), 100}},
                             QColor(255, 250, 240), this);
    else
        list = new ListTable({{QStringLiteral("Date"), 100},
                              {QStringLiteral(" Libellé de l'opération"), 400},
                              {QStringLiteral(" D E B I T"), 100},
                              {QStringLiteral(" C R E D I T"), 100},
                              {QStringLiteral(" S O L D E"), 100}},
                             QColor(240, 248, 255), this);
    // The CSV title is computed at export time from form.listed, the period of the rows actually
    // listed, so changing the date pickers afterwards does not alter it.
    setCsvTitle(list, [this] {
        return withPeriod(kind == Kind::Detailed ? detailedStatementTitle(form) : cumulativeStatementTitle(form), form.listed.from,
                          form.listed.to);
    });

    auto* period = new QHBoxLayout;
    addField(period, QStringLiteral("Période du: "), from);
    addField(period, QStringLiteral("au: "), to);
    period->addSpacing(12);
    // The stretch factor of 1 gives the client-supplier box the remaining width of the row.
    addField(period, QStringLiteral("Client-fournisseur:"), clientSupplier, 1);
    auto* balances = new QHBoxLayout;
    addField(balances, QStringLiteral("Solde initial:"), openingBalance);
    balances->addSpacing(12);
    addField(balances, QStringLiteral("Nouveau solde:"), newBalance);
    balances->addStretch(1);
    auto* actions = new QHBoxLayout;
    actions->addWidget(printButton);
    // The progress bar takes the space between the print and show buttons.
    actions->addWidget(progress, 1);
    actions->addWidget(showButton);

    auto* page = new QVBoxLayout(this);
    page->addLayout(titleRow(title, closeButton));
    page->addWidget(frame(period, this));
    page->addLayout(balances);
    page->addLayout(actions);
    // The list, with its filter field, takes the remaining height.
    page->addWidget(list->withFilterField(), 1);
}

void StatementTab::pullForm()
{
    // currentText returns whatever the box shows, whether typed or picked.
    form.name = clientSupplier->currentText();
    form.from = datePickerText(from);
    form.to = datePickerText(to);
}

void StatementTab::pushForm()
{
    openingBalance->setText(form.openingBalance);
    newBalance->setText(form.newBalance);
    progress->setValue(form.progress);
    // The rows shown are exactly those in form.list.
    list->showRows(form.list);
}
