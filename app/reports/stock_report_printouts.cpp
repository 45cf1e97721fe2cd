#include "reports/stock_report_printouts.h"

#include "print/report_pages.h"
#include "reports/stock_card.h"
#include "reports/stock_journals.h"

namespace {

// Both journals: the titles on one line, the headings 1.6 under it, figures 0.19 apart.
ReportLayout journalLayout()
{
    ReportLayout layout;
    layout.tableDown = 1.6f;
    layout.headingFont = 20;
    layout.rowFont = 20;
    layout.figureStep = 0.19f;
    layout.lastRowIsTotal = true;
    return layout;
}

// The rule over the total's figures, once the grid is closed under the last row.
void ruleOverTotal(Printout& printout, int fromColumn, int toColumn)
{
    const int y = printout.cursor.y - printout.scaleY(0.7f);
    printout.drawLine(printout.col(fromColumn), y, printout.col(toColumn), y);
}

// The received, regularised and delivered quantities are not printed. A list of the products
// at or below their minimum stock prints the quantity to order in the place of the initial
// quantity, which means nothing for an order: the designation keeps its width.
ReportLayout pmpJournalLayout(const StockJournalForm& form)
{
    ReportLayout layout = journalLayout();
    layout.titles = {{QStringLiteral("JOURNAL DE STOCK (PMP)"), 51, 1, 0}};
    if (form.listedBelowMinimum) layout.titles.push_back({QStringLiteral("SOUS LE STOCK MINIMUM"), 21, 1, 0, 0.7f});
    if (!form.listedFamily.isEmpty()) layout.titles.push_back({QStringLiteral("Famille:") + form.listedFamily, 21, 4, 0});
    layout.titles.push_back({QStringLiteral("ARRETE AU : ") + form.openingDate, 21, 5, 0.5f});
    if (form.listedBelowMinimum) {
        layout.stops = {1.2f, 3.5f, 11, 13, 15, 17.7f, 20};
        layout.headings = {{QStringLiteral("Code"), 0, 1, 0.3f},         {QStringLiteral("Désignation"), 0, 2, 2.2f},
                           {QStringLiteral("Qté actuelle"), 0, 3, 0.1f}, {QStringLiteral("P. M. P."), 0, 4, 0.6f},
                           {QStringLiteral("Valeur"), 0, 5, 0.8f},       {QStringLiteral("A commander"), 0, 6, 0.1f}};
        layout.cells = {{PMP_CODE, 1, 0.2f},        {PMP_DESIGNATION, 2, 0.2f}, {PMP_STOCK, 4, 0.4f, true},
                        {PMP_PRICE, 5, 0.4f, true}, {PMP_VALUE, 6, 0.4f, true}, {PMP_TO_ORDER, 7, 0.4f, true}};
        return layout;
    }
    layout.stops = {1.2f, 3.5f, 11, 13, 15, 17, 20};
    layout.headings = {{QStringLiteral("Code"), 0, 1, 0.3f},         {QStringLiteral("Désignation"), 0, 2, 2.2f},
                       {QStringLiteral("Qté initiale"), 0, 3, 0.1f}, {QStringLiteral("Qté actuelle"), 0, 4, 0.1f},
                       {QStringLiteral("P. M. P."), 0, 5, 1.0f},     {QStringLiteral("Valeur"), 0, 6, 0.8f}};
    layout.cells = {{PMP_CODE, 1, 0.2f},           {PMP_DESIGNATION, 2, 0.2f},   {PMP_INITIAL, 4, 0.4f, true},
                    {PMP_STOCK, 5, 0.4f, true},    {PMP_PRICE, 6, 0.4f, true},   {PMP_VALUE, 7, 0.4f, true}};
    return layout;
}

// It goes to whoever values the stock at sale price: no letterhead, the title at the top.
ReportLayout salePriceJournalLayout(const StockJournalForm& form)
{
    ReportLayout layout = journalLayout();
    layout.letterhead = false;
    layout.top = 0.5f;
    layout.stops = {1.2f, 2.5f, 11, 14, 17, 20};
    layout.titles = {{QStringLiteral("JOURNAL DE STOCK (PV)"), 31, 1, 0},
                     {QStringLiteral("ARRETE AU : ") + form.openingDate, 21, 4, 0}};
    layout.headings = {{QStringLiteral("Code"), 0, 1, 0.3f},
                       {QStringLiteral("Désignation"), 0, 2, 2.2f},
                       {QStringLiteral("Qté en stock"), 0, 3, 0.3f},
                       {QStringLiteral("Prix de vente"), 0, 4, 0.2f},
                       {QStringLiteral("Valeur"), 0, 5, 0.8f}};
    layout.cells = {{PV_CODE, 1, 0.2f}, {PV_DESIGNATION, 2, 0.2f}, {PV_STOCK, 4, 0.4f, true}, {PV_PRICE, 5, 0.4f, true},
                    {PV_VALUE, 6, 0.4f, true}};
    return layout;
}

// The card's printed columns: date, movement text, in, out, stock.
ReportLayout stockCardLayout(const StockCardForm& form)
{
    ReportLayout layout;
    layout.stops = {1.2f, 3.5f, 11, 14, 17, 20};
    layout.titles = {{QStringLiteral("FICHE DE STOCK"), 51, 1, 0},
                     {QStringLiteral("PRODUIT : ") + form.listedProduct + QString(10, u' ') + QStringLiteral("PERIODE DU ")
                          + form.listedFrom + QStringLiteral(" AU ") + form.listedTo,
                      21, 1, 0, 0.6f}};
    layout.tableDown = 1.2f;
    layout.headingFont = 20;
    layout.headings = {{QStringLiteral("Date"), 0, 1, 0.3f},
                       {QStringLiteral("Mouvement du stock"), 0, 2, 1.0f},
                       {QStringLiteral("Qté entrée"), 0, 3, 0.1f},
                       {QStringLiteral("Qté sortie"), 0, 4, 0.1f},
                       {QStringLiteral("Stock"), 0, 5, 0.6f}};
    layout.rowFont = 20;
    layout.figureStep = 0.19f;
    layout.cells = {{0, 1, 0.2f}, {1, 2, 0.2f}, {2, 4, 0.4f, true}, {3, 5, 0.4f, true}, {4, 6, 0.4f, true}};
    layout.lastRowIsTotal = true;
    return layout;
}

} // namespace

namespace {

// A stock journal as listed, with the rule over the figures its total row adds up.
void printStockJournal(Env& env, PrinterChoice& printers, const StockJournalForm& form, const QString& title,
                       const ReportLayout& layout, int firstTotalStop, int lastTotalStop)
{
    PrintJob job;
    job.title = title;
    job.isEmpty = form.list.isEmpty();
    job.drawPages = [&](Printout& printout) {
        printReport(printout, layout, form.list.rows);
        ruleOverTotal(printout, firstTotalStop, lastTotalStop);
    };
    runPrintJob(env, printers, job);
}

} // namespace

void printStockJournalPmp(Env& env, PrinterChoice& printers, const StockJournalForm& form)
{
    // The rule stands over the total's "P. M. P." and "Valeur".
    const int priceStop = form.listedBelowMinimum ? 4 : 5;
    printStockJournal(env, printers, form, QStringLiteral("Journal de stock (PMP)"), pmpJournalLayout(form), priceStop,
                      priceStop + 2);
}

void printStockJournalSalePrice(Env& env, PrinterChoice& printers, const StockJournalForm& form)
{
    printStockJournal(env, printers, form, QStringLiteral("Journal de stock (prix de vente)"), salePriceJournalLayout(form), 4, 6);
}

QString stockCardTitle(const StockCardForm& form) { return QStringLiteral("Fiche de stock ") + form.listedProduct; }

void printStockCard(Env& env, PrinterChoice& printers, const StockCardForm& form)
{
    PrintJob job;
    job.title = stockCardTitle(form);
    job.isEmpty = form.list.isEmpty();
    job.drawPages = [&form](Printout& printout) {
        std::vector<QStringList> rows;
        rows.reserve(form.list.rows.size());
        for (const QStringList& row : form.list.rows)
            rows.push_back({row.value(CARD_DATE), printedMovementText(row), row.value(CARD_IN), row.value(CARD_OUT),
                            row.value(CARD_BALANCE)});
        printReport(printout, stockCardLayout(form), rows);
    };
    runPrintJob(env, printers, job);
}
