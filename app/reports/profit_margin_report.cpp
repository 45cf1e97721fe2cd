#include "reports/profit_margin_report.h"

#include "print/print_framework.h"
#include "reports/profit_margin.h"

namespace {

// Figures are drawn a character at a time on this pitch.
constexpr float FIGURE_STEP = 0.16f;

void drawPageHeader(Printout& p, const QString& from, const QString& to)
{
    p.setColumnStops({1.2f, 10.0f, 12.2f, 14.8f, 17.3f, 20.0f});
    p.drawLetterheadThin();
    p.cursor.y = p.scaleY(4.0f);
    p.setFont(35);
    p.drawText(p.col(1), p.cursor.y, QStringLiteral("MARGE BENEFICIAIRE"));
    p.setFont(20);
    p.drawText(p.col(3), p.cursor.y, QStringLiteral("PERIODE DU: ") + from + QStringLiteral(" AU ") + to);
    p.down(1.0f);
    p.cursor.tableTop = p.cursor.y;
    p.cursor.headerBottom = p.cursor.y + p.scaleY(1.0f);
    p.cursor.y = p.cursor.tableTop + p.scaleY(0.3f);
    p.setFont(40);
    p.drawText(p.at(1, 2.5f), p.cursor.y, QStringLiteral("Désignation"));
    p.drawText(p.at(2, 0.2f), p.cursor.y, QStringLiteral("Qté vendue"));
    p.drawText(p.at(3, 0.2f), p.cursor.y, QStringLiteral("Val. Achat"));
    p.drawText(p.at(4, 0.2f), p.cursor.y, QStringLiteral("Val. Vente"));
    p.drawText(p.at(5, 0.4f), p.cursor.y, QStringLiteral("Marge"));
    p.cursor.y = p.cursor.headerBottom + p.scaleY(0.4f);
}

// A row as the list shows it; the family column is not printed, and on the total row the
// label stands in the sales column.
void drawRow(Printout& p, const QStringList& cells)
{
    const int y = p.cursor.y;
    p.drawText(p.at(1, 0.2f), y, cells.value(MARGIN_DESIGNATION));
    p.drawRightAligned(cells.value(MARGIN_QUANTITY), p.at(3, -0.4f), y, FIGURE_STEP);
    p.drawRightAligned(cells.value(MARGIN_PURCHASE), p.at(4, -0.4f), y, FIGURE_STEP);
    p.drawRightAligned(cells.value(MARGIN_SALES), p.at(5, -0.4f), y, FIGURE_STEP);
    p.drawRightAligned(cells.value(MARGIN_MARGIN), p.at(6, -0.4f), y, FIGURE_STEP);
}

} // namespace

void printProfitMargin(Env& env, PrinterChoice& printers, const ProfitMarginForm& form)
{
    const ListView& list = form.list;
    PrintJob job;
    job.title = QStringLiteral("Marge bénéficiaire du %1 au %2").arg(form.listedFrom, form.listedTo);
    job.isEmpty = list.isEmpty();
    job.drawPages = [&](Printout& printout) {
        ReportRows report;
        report.pageHeader = [&form](Printout& p) { drawPageHeader(p, form.listedFrom, form.listedTo); };
        report.rowFont = 43;
        report.rowStep = 0.6f;
        report.rowCount = list.size();
        report.drawRow = [&list](Printout& p, int row) { drawRow(p, list.rows[static_cast<size_t>(row)]); };
        report.lastIsTotal = true;
        printReportRows(printout, report);
    };
    runPrintJob(env, printers, job);
}
