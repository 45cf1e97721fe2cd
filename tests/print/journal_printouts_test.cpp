// The printed journals through the recording canvas: their page header, rows and grid, and the
// pages of a long journal.
#include <gtest/gtest.h>

#include "data_fixture.h"
#include "drawn_forms.h"
#include "journals/document_journals.h"
#include "journals/treasury_journals.h"
#include "print/journal_printouts.h"
#include "print/report_pages.h"
#include "recording_canvas.h"

using namespace Qt::StringLiterals;

namespace {

// A figure of the reports: the whole text, ending `step` right of startX (where its last
// character begins).
void reportFigure(ExpectedTexts& e, const QString& text, int startX, int y, int font, float step = 0.16f)
{
    // Right-aligns the figure: from startX + sx(step) it subtracts the width the recording canvas
    // measures for the text in that print font. For example, a price placed with startX = col(6) -
    // sx(0.4f) ends at col(6) - sx(0.4f) + sx(0.16f), whatever its length.
    e.text(text, startX + sx(step) - recordedTextWidth(printFont(font, 6800, 96), text), y, font);
}

// The page of each text drawn exactly so, in drawing order.
std::vector<int> pagesOf(const CanvasRecord& record, const QString& text)
{
    // One entry per drawing, so a text drawn twice on a page appears twice. Only whole-text
    // matches count: "L1" never matches "Libellé".
    std::vector<int> pages;
    for (const CanvasCall& call : record.texts())
        if (call.text == text) pages.push_back(call.page);
    return pages;
}

// Pages 1 to record.pages, each listed once. Compared with pagesOf, a text counts as expected only
// if it is drawn exactly once on each page.
std::vector<int> everyPage(const CanvasRecord& record)
{
    std::vector<int> pages;
    for (int page = 1; page <= record.pages; ++page) pages.push_back(page);
    return pages;
}

// DataFixture supplies env and dialogs; printers keeps every job started, its title and its
// record.
class JournalPrintoutTest : public DataFixture {
protected:
    // Each print adds a job; last() gives the record of the latest one and titles the job names in
    // order.
    RecordingPrinterChoice printers;
};

} // namespace

TEST_F(JournalPrintoutTest, DocumentJournalPrintsItsHeaderRowsAndTotalUnderAGrid)
{
    DocumentJournalForm form;
    form.listed.from = u"01/03/2026"_s;
    form.listed.to = u"31/03/2026"_s;
    form.list.append({u"02/03/2026"_s, u"7"_s, u"CIMENT 50KG"_s, u"10.00"_s, u"850.00"_s, u"8 500.00"_s, u"SARL ATLAS"_s});
    form.list.append({QString(), QString(), QString(), QString(), u"TOTAL HT    "_s, u"8 500.00"_s, QString()});
    printDocumentJournal(env, printers, DocumentJournal::Deliveries, form);
    // Exactly one job: printing a journal starts a single print whatever its length.
    ASSERT_EQ(printers.jobs.size(), 1u);
    // Named with its period: the name of its PDF file.
    EXPECT_EQ(printers.titles, std::vector<QString>{u"Journal des livraisons 01/03/2026 au 31/03/2026"_s});
    const CanvasRecord& record = printers.last();
    EXPECT_EQ(record.pages, 1);

    // The seven column stops of a document journal; col(n) reads them from 1, so col(1) is the
    // left edge and col(7) the right.
    const std::vector<int> cols{sx(1.2f), sx(3), sx(4.5f), sx(12.2f), sx(14), sx(17), sx(20)};
    const auto col = [&](int n) { return cols[static_cast<size_t>(n - 1)]; };
    ExpectedTexts e;
    // With the letterhead on the page, the titles stand at sy(4) and the table starts sy(1) lower.
    const int top = sy(4);
    e.text(u"JOURNAL DES LIVRAISONS"_s, col(1), top, 35);
    e.text(u"PERIODE DU: 01/03/2026 AU 31/03/2026"_s, col(4) + sx(1), top, 20);
    const int tableTop = top + sy(1);
    const int headerBottom = tableTop + sy(1);
    // Headings sit 0.3 below the table top; rows start 0.4 below the header's rule and move down
    // by sy(0.6f) each.
    const int headings = tableTop + sy(0.3f);
    e.text(u"Date"_s, col(1) + sx(0.5f), headings, 40);
    e.text(u"N° BL"_s, col(2) + sx(0.2f), headings, 40);
    e.text(u"Désignation"_s, col(3) + sx(2.5f), headings, 40);
    e.text(u"Quantité"_s, col(4) + sx(0.3f), headings, 40);
    e.text(u"Prix unitaire"_s, col(5) + sx(0.2f), headings, 40);
    e.text(u"Montant"_s, col(6) + sx(0.4f), headings, 40);
    int y = headerBottom + sy(0.4f);
    e.text(u"02/03/2026"_s, col(1) + sx(0.2f), y, 43);
    e.text(u"7"_s, col(2) + sx(0.2f), y, 43);
    e.text(u"CIMENT 50KG"_s, col(3) + sx(0.2f), y, 43);
    // Figures are right-aligned against the next stop: the quantity of column 4 ends near col(5),
    // the price near col(6), the amount near col(7).
    reportFigure(e, u"10.00"_s, col(5) - sx(0.4f), y, 43);
    reportFigure(e, u"850.00"_s, col(6) - sx(0.4f), y, 43);
    reportFigure(e, u"8 500.00"_s, col(7) - sx(0.4f), y, 43);
    y += sy(0.6f);
    // The total's label is laid out as a figure in the price column, so its trailing blanks count
    // in its width and push its letters left.
    reportFigure(e, u"TOTAL HT    "_s, col(6) - sx(0.4f), y, 43);
    reportFigure(e, u"8 500.00"_s, col(7) - sx(0.4f), y, 43);
    // After the last row y is the bottom of the grid, which tableRules closes below.
    y += sy(0.6f);
    EXPECT_EQ(drawnTexts(record), e.texts);

    std::vector<DrawnLine> lines;
    // Builds the expected rules from the stops, the table top, the header's bottom and the table's
    // bottom, in the order the journal draws them.
    tableRules(lines, cols, tableTop, headerBottom, y);
    EXPECT_EQ(drawnLines(record), lines);
    // The letterhead at the top.
    ASSERT_EQ(record.ofKind(CanvasCall::Image).size(), 1u);
    EXPECT_EQ(record.ofKind(CanvasCall::Image)[0].y, sy(0.2f));
}

TEST_F(JournalPrintoutTest, InvoiceJournalHeadingsStandWhereTheirColumnsDiffer)
{
    DocumentJournalForm form;
    form.list.append({QString(), QString(), QString(), QString(), u"TOTAL HT    "_s, u"0.00"_s, QString()});
    printDocumentJournal(env, printers, DocumentJournal::Invoices, form);
    const CanvasRecord& record = printers.last();
    // Asserted first because the lines below dereference the found text.
    ASSERT_TRUE(record.findText(u"N° FAC."_s));
    EXPECT_EQ(record.findText(u"N° FAC."_s)->x, sx(3) + sx(0.2f));
    EXPECT_EQ(record.findText(u"Quantité"_s)->x, sx(12.2f) + sx(0.25f));
    EXPECT_EQ(record.findText(u"Prix unitaire"_s)->x, sx(14) + sx(0.4f));
    EXPECT_EQ(record.findText(u"Montant"_s)->x, sx(17) + sx(0.64f));
    EXPECT_TRUE(record.hasText(u"JOURNAL DES FACTURES"_s));
    // An empty form prints nothing: one error box is shown and no second job is added.
    printDocumentJournal(env, printers, DocumentJournal::Receptions, DocumentJournalForm{});
    EXPECT_EQ(dialogs.takeShown(), (std::vector<ShownBox>{{u"message"_s, u"Erreur"_s, u"Il n'y a rien à imprimer ! "_s}}));
    EXPECT_EQ(printers.jobs.size(), 1u);
}

TEST_F(JournalPrintoutTest, CashJournalPrintsUnderTheLetterheadAndTheBankJournalAtTheTopWithout)
{
    TreasuryJournalForm form;
    form.listed.from = u"01/03/2026"_s;
    form.listed.to = u"31/03/2026"_s;
    form.list.append({QString(), u"ANCIEN SOLDE..."_s, QString(), QString(), u"1 180.00"_s});
    form.list.append({u"01/03/2026"_s, u"LOYER  N° de caisse : 2"_s, u"0.00"_s, u"600.00"_s, u"580.00"_s});
    printTreasuryJournal(env, printers, TreasuryBook::Cash, form);
    const CanvasRecord& cash = printers.last();

    // Six stops: date, designation, receipts, expenses and balance, with col(6) the right edge.
    const std::vector<int> cols{sx(1.2f), sx(3), sx(11), sx(14), sx(17), sx(20)};
    const auto col = [&](int n) { return cols[static_cast<size_t>(n - 1)]; };
    // Both books share this layout; only the title and the top change, so one builder checks cash
    // and bank.
    const auto expected = [&](const QString& title, int top) {
        ExpectedTexts e;
        e.text(title, col(1), top, 35);
        // Unlike the document journal, the period starts at col(4) itself, with no sx(1) offset.
        e.text(u"PERIODE DU: 01/03/2026 AU 31/03/2026"_s, col(4), top, 20);
        const int tableTop = top + sy(1);
        const int headings = tableTop + sy(0.3f);
        e.text(u"Date"_s, col(1) + sx(0.5f), headings, 40);
        e.text(u"Désignation"_s, col(2) + sx(2.5f), headings, 40);
        e.text(u"Recettes"_s, col(3) + sx(0.4f), headings, 40);
        e.text(u"Dépenses"_s, col(4) + sx(0.4f), headings, 40);
        e.text(u"Solde"_s, col(5) + sx(0.7f), headings, 40);
        // Rows start one header high plus 0.4 below the table top, as in the document journal.
        int y = tableTop + sy(1) + sy(0.4f);
        // The opening balance row fills only the designation and the balance columns; its empty
        // date, receipts and expenses draw nothing.
        e.text(u"ANCIEN SOLDE..."_s, col(2) + sx(0.2f), y, 43);
        reportFigure(e, u"1 180.00"_s, col(6) - sx(0.4f), y, 43);
        y += sy(0.6f);
        e.text(u"01/03/2026"_s, col(1) + sx(0.2f), y, 43);
        e.text(u"LOYER  N° de caisse : 2"_s, col(2) + sx(0.2f), y, 43);
        reportFigure(e, u"0.00"_s, col(4) - sx(0.4f), y, 43);
        reportFigure(e, u"600.00"_s, col(5) - sx(0.4f), y, 43);
        reportFigure(e, u"580.00"_s, col(6) - sx(0.4f), y, 43);
        return e.texts;
    };
    EXPECT_EQ(drawnTexts(cash), expected(u"JOURNAL DE CAISSE"_s, sy(4)));
    EXPECT_EQ(cash.ofKind(CanvasCall::Image).size(), 1u);
    std::vector<DrawnLine> lines;
    // The bottom rule runs under the two rows: top, titles band, header, 0.4, then two steps of
    // sy(0.6f).
    tableRules(lines, cols, sy(4) + sy(1), sy(4) + sy(1) + sy(1), sy(4) + sy(1) + sy(1) + sy(0.4f) + 2 * sy(0.6f));
    EXPECT_EQ(drawnLines(cash), lines);

    printTreasuryJournal(env, printers, TreasuryBook::Bank, form);
    // Without a letterhead the bank journal starts at sy(0.5f) instead of sy(4), with every other
    // position shifted by the same amount.
    EXPECT_EQ(drawnTexts(printers.last()), expected(u"JOURNAL DE BANQUE"_s, sy(0.5f)));
    EXPECT_TRUE(printers.last().ofKind(CanvasCall::Image).empty());
}

TEST_F(JournalPrintoutTest, CashPaymentJournalPrintsInTheStyleOfTheCashJournal)
{
    CashPaymentJournalForm form;
    form.listed.from = u"01/03/2026"_s;
    form.listed.to = u"31/03/2026"_s;
    form.list.append({u"02/03/2026"_s, u"BLN°9 (ETS BENALI )"_s, u"200.00"_s, u"200.00"_s, u"0.00"_s});
    form.list.append({QString(), u" T O T A L ..."_s, u"200.00"_s, u"200.00"_s, u"0.00"_s});
    printCashPaymentJournal(env, printers, form);
    const CanvasRecord& record = printers.last();
    const int headings = sy(4) + sy(1) + sy(0.3f);
    // Each text is asserted found before its x is read; the total's label sits in the designation
    // column at sx(3) + sx(0.2f).
    for (const auto& [text, x] : {std::pair{u"JOURNAL DES VERSEMENTS ESPECE"_s, sx(1.2f)}, std::pair{u"Total doc."_s, sx(11) + sx(0.4f)},
                                  std::pair{u"Vers. reçus"_s, sx(14) + sx(0.4f)}, std::pair{u"Vers. émis"_s, sx(17) + sx(0.4f)},
                                  std::pair{u" T O T A L ..."_s, sx(3) + sx(0.2f)}}) {
        ASSERT_TRUE(record.findText(text)) << qUtf8Printable(text);
        EXPECT_EQ(record.findText(text)->x, x) << qUtf8Printable(text);
    }
    EXPECT_EQ(record.findText(u"Vers. émis"_s)->y, headings);
    EXPECT_EQ(record.ofKind(CanvasCall::Image).size(), 1u);

    // An empty cash payment journal is refused with the same box as the other journals.
    printCashPaymentJournal(env, printers, CashPaymentJournalForm{});
    EXPECT_EQ(dialogs.takeShown(), (std::vector<ShownBox>{{u"message"_s, u"Erreur"_s, u"Il n'y a rien à imprimer ! "_s}}));
}

// Whatever the number of rows, every page carries the titles and headings and at least one
// row, the rows follow each other, and the total shares its page with another row.
TEST_F(JournalPrintoutTest, LongReportsRepeatTheirHeadingsAndNeverLeaveTheTotalAlone)
{
    // Every count from 1 to 80 rows, so the page breaks fall at every possible place, including
    // right before the total.
    for (int rowCount = 1; rowCount <= 80; ++rowCount) {
        std::vector<QStringList> rows;
        // rowCount - 1 plain rows L1, L2... followed by the total, so rows.size() equals rowCount.
        for (int n = 1; n < rowCount; ++n) rows.push_back({u"L%1"_s.arg(n)});
        rows.push_back({u"TOTAL"_s});
        ReportLayout layout;
        layout.stops = {1.2f, 10, 20};
        layout.titles = {{u"TITRE"_s, 35, 1, 0}};
        layout.headings = {{u"Libellé"_s, 0, 1, 0.5f}};
        layout.cells = {{0, 1, 0.2f}};
        layout.lastRowIsTotal = true;
        RecordingPrinterChoice report;
        PrintJob job;
        // The job draws its pages through printReport; runPrintJob runs it on a fresh recording
        // printer for each count.
        job.drawPages = [&](Printout& p) { printReport(p, layout, rows); };
        runPrintJob(env, report, job);
        const CanvasRecord& record = report.last();
        const std::string what = "rows: " + std::to_string(rowCount);

        EXPECT_EQ(pagesOf(record, u"TITRE"_s), everyPage(record)) << what;
        EXPECT_EQ(pagesOf(record, u"Libellé"_s), everyPage(record)) << what;
        std::vector<int> rowPages;
        int previousY = 0, previousPage = 0;
        for (const CanvasCall& call : record.texts()) {
            // Keeps only the row texts: the total and the texts starting with L.
            if (call.text != u"TOTAL" && !call.text.startsWith(u'L')) continue;
            // The heading "Libellé" also starts with L and is not a row.
            if (call.text.startsWith(u"Lib")) continue;
            rowPages.push_back(call.page);
            if (call.page == previousPage) {
                // Two rows on one page are exactly one row step apart, so no row is skipped or
                // doubled within a page.
                EXPECT_EQ(call.y - previousY, sy(0.6f)) << what;
            }
            // Every row stays above 6800 - 200 on its page.
            EXPECT_LT(call.y, 6800 - 200) << what;
            previousY = call.y;
            previousPage = call.page;
        }
        // Each row is drawn exactly once across all pages.
        ASSERT_EQ(rowPages.size(), rows.size()) << what;
        EXPECT_EQ(rowPages.back(), record.pages) << what;
        if (rowCount > 1) {
            // The row before the total shares the last page with it, so the total never starts a
            // page alone.
            EXPECT_EQ(rowPages[rowPages.size() - 2], record.pages) << what;
        }
        // No page is left with headings but no row.
        for (int page = 1; page <= record.pages; ++page)
            EXPECT_NE(std::find(rowPages.begin(), rowPages.end(), page), rowPages.end()) << what << " page " << page;
        // Each page closes its grid: three rules across per page.
        int across = 0;
        // Horizontal rules have y equal to y2; they are counted over all pages together.
        for (const CanvasCall& line : record.ofKind(CanvasCall::Line))
            if (line.y == line.y2) ++across;
        EXPECT_EQ(across, 3 * record.pages) << what;
    }
}
