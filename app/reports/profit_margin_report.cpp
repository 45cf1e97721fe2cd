/*
 * Prints the margin list as a paged report from the rows as shown, the total row last.
 * printProfitMargin fills a print job and hands it to runPrintJob, along with whether the list is
 * empty. The job's title and its page drawer both use listedFrom and listedTo, the period the list
 * was computed for, so a printout shows that period even after the pickers change.
 */
#include "reports/profit_margin_report.h"

#include "print/report_pages.h"
#include "reports/profit_margin.h"

namespace {

// The family is not printed; the total row's label stands in the sales column.
ReportLayout marginLayout(const QString& from, const QString& to)
{
    ReportLayout layout;
    // Six stops, one for each cell and heading; a cell or heading names its stop by index.
    layout.stops = {1.2f, 10.0f, 12.2f, 14.8f, 17.3f, 20.0f};
    layout.titles = {{QStringLiteral("MARGE BENEFICIAIRE"), 35, 1, 0.0f},
                     {QStringLiteral("PERIODE DU: ") + from + QStringLiteral(" AU ") + to, 20, 3, 0.0f}};
    layout.headings = {{QStringLiteral("Désignation"), 0, 1, 2.5f},
                       {QStringLiteral("Qté vendue"), 0, 2, 0.2f},
                       {QStringLiteral("Val. Achat"), 0, 3, 0.2f},
                       {QStringLiteral("Val. Vente"), 0, 4, 0.2f},
                       {QStringLiteral("Marge"), 0, 5, 0.4f}};
    layout.rowFont = 43;
    layout.rowStep = 0.6f;
    layout.figureStep = 0.16f;
    // Each cell pairs a list column with its stop. MARGIN_FAMILY has no entry, so the family is
    // never printed.
    layout.cells = {{MARGIN_DESIGNATION, 1, 0.2f},
                    {MARGIN_QUANTITY, 3, 0.4f, true},
                    {MARGIN_PURCHASE, 4, 0.4f, true},
                    {MARGIN_SALES, 5, 0.4f, true},
                    {MARGIN_MARGIN, 6, 0.4f, true}};
    layout.lastRowIsTotal = true;
    return layout;
}

} // namespace

QString profitMarginTitle(const ProfitMarginForm& form)
{
    return QStringLiteral("Marge bénéficiaire du %1 au %2").arg(form.listedFrom, form.listedTo);
}

void printProfitMargin(Env& env, PrinterChoice& printers, const ProfitMarginForm& form)
{
    PrintJob job;
    job.title = profitMarginTitle(form);
    job.isEmpty = form.list.isEmpty();
    // The form is held by reference, and the layout is rebuilt from the listed period each time
    // the pages are drawn.
    job.drawPages = [&form](Printout& printout) {
        printReport(printout, marginLayout(form.listedFrom, form.listedTo), form.list.rows);
    };
    runPrintJob(env, printers, job);
}
