// The printed stock journals and stock card, drawn on a recording canvas: their headers, the
// columns they print and those they leave out, the rule over the total, the page breaks.
#include "reports/stock_report_printouts.h"

#include "data_fixture.h"
#include "print/print_framework.h"
#include "recording_canvas.h"
#include "reports/stock_card.h"
#include "reports/stock_journals.h"

using namespace Qt::StringLiterals;

namespace {

// Every expected x is built from sx, so the tests follow the same scaleUnits conversion (4800 over
// PAGE_WIDTH_CM) as the printouts. Sums are written step by step, as sx(13) - sx(0.4f) +
// sx(0.19f), so each step is rounded on its own before adding.
int sx(float units) { return scaleUnits(units, 4800, PAGE_WIDTH_CM); }
// The vertical counterpart over 6800 and PAGE_HEIGHT_CM. Expected y values likewise add scaled
// steps, e.g. sy(4) + sy(1.6f) rather than sy(5.6f), so they match only when each step is rounded
// separately.
int sy(float units) { return scaleUnits(units, 6800, PAGE_HEIGHT_CM); }

// Forms are built by hand rather than listed from the database, so only the printing code is
// exercised. Each print call adds a job to `printers`.
class StockReportPrintoutsTest : public DataFixture {
protected:
    // `count` product rows of the purchase-cost journal and its total row.
    static StockJournalForm pmpJournal(int count, const QString& family)
    {
        StockJournalForm form;
        form.openingDate = u"14/03/2026"_s;
        form.listedFamily = family;
        form.family = u"AUTRE"_s; // changed since the list was made: the printout keeps the list's family
        // Every product row carries the same figures and differs only by code and designation. A
        // figure text therefore recurs on each row, which is why rightEdge also matches on y.
        for (int n = 1; n <= count; ++n)
            form.list.append({QString::number(n), u"PRODUIT %1"_s.arg(n), u"10.00"_s, u"5.00"_s, u"1.00"_s, u"0.50"_s, u"3.00"_s,
                              u"12.50"_s, u"850.00"_s, u"10 625.00"_s});
        // Starts the total row with PMP_PRICE empty cells. The label lands at index PMP_PRICE and
        // the amount just after it, where the test expects them under "P. M. P." and "Valeur".
        QStringList total(PMP_PRICE);
        total << STOCK_JOURNAL_TOTAL_LABEL << u"99 999.99"_s;
        // The tone marks this last row as the total, distinct from the product rows above.
        form.list.append(total, PMP_TOTAL_TONE);
        return form;
    }
    // The right edge of the text drawn exactly as given at that y, -1 when there is none.
    static int rightEdge(const CanvasRecord& record, const QString& text, int y)
    {
        // The first call with exactly this text at this y wins; its left x plus the recorded width
        // of the text in its font gives the right edge.
        for (const CanvasCall& call : record.texts())
            if (call.text == text && call.y == y) return call.x + recordedTextWidth(call.font, text);
        // A real edge is never negative, so -1 makes a missed text fail the equality check instead
        // of matching by chance.
        return -1;
    }
    static bool hasRule(const CanvasRecord& record, int x1, int x2, int y)
    {
        // Only a horizontal line counts: both ends at y, with exact x ends. A line drawn right to
        // left, with x and x2 swapped, would not match.
        for (const CanvasCall& line : record.ofKind(CanvasCall::Line))
            if (line.x == x1 && line.x2 == x2 && line.y == y && line.y2 == y) return true;
        return false;
    }
    // The pages a text is drawn on, in order.
    static std::vector<int> pagesOf(const CanvasRecord& record, const QString& text)
    {
        std::vector<int> pages;
        // One entry per drawing, so a text drawn twice on page 1 would give {1, 1}, not {1}.
        for (const CanvasCall& call : record.texts())
            if (call.text == text) pages.push_back(call.page);
        return pages;
    }
    // last() returns the newest recorded job; jobs.size() counts every print that reached a
    // printer.
    RecordingPrinterChoice printers;
};

TEST_F(StockReportPrintoutsTest, ThePurchaseCostJournalPrintsItsHeaderAndFourFiguresOfEachRow)
{
    printStockJournalPmp(env, printers, pmpJournal(1, u"LIANTS"_s));
    // One product row plus the total gives exactly one job.
    ASSERT_EQ(printers.jobs.size(), 1u);
    const CanvasRecord& record = printers.last();
    EXPECT_EQ(record.pages, 1);
    EXPECT_FALSE(record.ofKind(CanvasCall::Image).empty()); // the letterhead
    const std::optional<CanvasCall> title = record.findText(u"JOURNAL DE STOCK (PMP)"_s);
    ASSERT_TRUE(title);
    EXPECT_EQ(title->x, sx(1.2f));
    // The title starts 4 units down, below the letterhead image.
    EXPECT_EQ(title->y, sy(4));
    EXPECT_EQ(title->font.number, 51);
    const std::optional<CanvasCall> family = record.findText(u"Famille:LIANTS"_s);
    ASSERT_TRUE(family);
    EXPECT_EQ(family->x, sx(13));
    EXPECT_EQ(family->font.number, 21);
    const std::optional<CanvasCall> date = record.findText(u"ARRETE AU : 14/03/2026"_s);
    ASSERT_TRUE(date);
    EXPECT_EQ(date->x, sx(15) + sx(0.5f));
    // The table's top edge sits 1.6 units under the title's y. Headings are 0.3 below it, and the
    // first row one unit plus 0.4 below it.
    const int tableTop = sy(4) + sy(1.6f);
    const std::optional<CanvasCall> heading = record.findText(u"Qté actuelle"_s);
    ASSERT_TRUE(heading);
    EXPECT_EQ(heading->x, sx(13) + sx(0.1f));
    EXPECT_EQ(heading->y, tableTop + sy(0.3f));
    EXPECT_EQ(heading->font.number, 20);

    const int row = tableTop + sy(1) + sy(0.4f);
    const std::optional<CanvasCall> designation = record.findText(u"PRODUIT 1"_s);
    ASSERT_TRUE(designation);
    EXPECT_EQ(designation->x, sx(3.5f) + sx(0.2f));
    EXPECT_EQ(designation->y, row);
    EXPECT_EQ(designation->font.number, 20);
    // A right-aligned figure ends 0.4 units before its column's right edge plus 0.19. The four
    // printed columns end at 13, 15, 17 and 20, so "10.00" ends at sx(13) - sx(0.4f) + sx(0.19f).
    EXPECT_EQ(rightEdge(record, u"10.00"_s, row), sx(13) - sx(0.4f) + sx(0.19f));
    EXPECT_EQ(rightEdge(record, u"12.50"_s, row), sx(15) - sx(0.4f) + sx(0.19f));
    EXPECT_EQ(rightEdge(record, u"850.00"_s, row), sx(17) - sx(0.4f) + sx(0.19f));
    EXPECT_EQ(rightEdge(record, u"10 625.00"_s, row), sx(20) - sx(0.4f) + sx(0.19f));
    // Received, regularised and delivered are not printed.
    for (const QString& left : {u"5.00"_s, u"1.00"_s, u"0.50"_s, u"3.00"_s}) EXPECT_FALSE(record.hasText(left)) << left.toStdString();
    // The total's label under "P. M. P.", the total under "Valeur", a rule above them.
    const int totalRow = row + sy(0.6f);
    // The total row is one row step, 0.6 units, under the last product. Its label is right-aligned
    // in the price column.
    EXPECT_EQ(rightEdge(record, u"T O T A L"_s, totalRow), sx(17) - sx(0.4f) + sx(0.19f));
    EXPECT_EQ(rightEdge(record, u"99 999.99"_s, totalRow), sx(20) - sx(0.4f) + sx(0.19f));
    // The rule spans the price and value columns (15 to 20). Its y is the total's y plus one row
    // step minus 0.7 units.
    EXPECT_TRUE(hasRule(record, sx(15), sx(20), totalRow + sy(0.6f) - sy(0.7f)));

    // Without a family, no family in the header.
    printStockJournalPmp(env, printers, pmpJournal(1, QString()));
    for (const CanvasCall& call : printers.last().texts()) EXPECT_FALSE(call.text.startsWith(u"Famille"_s));

    // An empty form prints nothing. The job count stays at the two earlier prints, and an error
    // box is shown instead.
    printStockJournalPmp(env, printers, StockJournalForm{});
    EXPECT_EQ(printers.jobs.size(), 2u);
    // takeShown also empties the recorded boxes, so later checks start clean.
    EXPECT_EQ(dialogs.takeShown(), std::vector<ShownBox>({{u"message"_s, u"Erreur"_s, u"Il n'y a rien à imprimer ! "_s}}));
}

// Below the minimum, the quantity to order takes the place of the initial quantity: the family,
// the date and every figure stay on the page.
TEST_F(StockReportPrintoutsTest, ThePurchaseCostJournalBelowTheMinimumPrintsTheQuantityToOrderWithinThePage)
{
    // 37 product rows plus the total run onto a second page, as the record.pages check below
    // confirms.
    StockJournalForm form = pmpJournal(37, u"LIANTS"_s);
    form.listedBelowMinimum = true;
    // Adds the quantity to order as an eleventh cell of each product row, leaving the total row
    // untouched. The text "1 250.75" occurs nowhere else, so it can be found by text alone.
    for (int row = 0; row + 1 < form.list.size(); ++row) form.list.rows[row] << u"1 250.75"_s;
    printStockJournalPmp(env, printers, form);
    const CanvasRecord& record = printers.last();
    EXPECT_EQ(record.pages, 2);

    const std::optional<CanvasCall> subtitle = record.findText(u"SOUS LE STOCK MINIMUM"_s);
    ASSERT_TRUE(subtitle);
    EXPECT_EQ(subtitle->x, sx(1.2f));
    // The subtitle sits 0.7 units under the title, between it and the table top.
    EXPECT_EQ(subtitle->y, sy(4) + sy(0.7f));
    EXPECT_EQ(record.findText(u"Famille:LIANTS"_s)->x, sx(13));
    EXPECT_EQ(record.findText(u"ARRETE AU : 14/03/2026"_s)->x, sx(15) + sx(0.5f));
    const std::optional<CanvasCall> heading = record.findText(u"A commander"_s);
    ASSERT_TRUE(heading);
    // Dropping the initial column shifts every later column left, so "A commander" starts at 17.7
    // units.
    EXPECT_EQ(heading->x, sx(17.7f) + sx(0.1f));
    EXPECT_FALSE(record.hasText(u"Qté initiale"_s));
    EXPECT_FALSE(record.hasText(u"10.00"_s)); // the initial quantity
    const int row = sy(4) + sy(1.6f) + sy(1) + sy(0.4f);
    EXPECT_EQ(record.findText(u"PRODUIT 1"_s)->x, sx(3.5f) + sx(0.2f));
    // With the shift, the columns end at 13 (stock), 15 (price), 17.7 (value) and 20 (quantity to
    // order).
    EXPECT_EQ(rightEdge(record, u"12.50"_s, row), sx(13) - sx(0.4f) + sx(0.19f));
    EXPECT_EQ(rightEdge(record, u"850.00"_s, row), sx(15) - sx(0.4f) + sx(0.19f));
    EXPECT_EQ(rightEdge(record, u"10 625.00"_s, row), sx(17.7f) - sx(0.4f) + sx(0.19f));
    EXPECT_EQ(rightEdge(record, u"1 250.75"_s, row), sx(20) - sx(0.4f) + sx(0.19f));
    // The total on the second page under the last product, the rule over its "P. M. P." and "Valeur".
    const int totalRow = row + sy(0.6f);
    // The total is drawn once only, on the second page after PRODUIT 37, never alone at the top of
    // a page.
    EXPECT_EQ(pagesOf(record, u"T O T A L"_s), std::vector<int>{2});
    EXPECT_EQ(rightEdge(record, u"99 999.99"_s, totalRow), sx(17.7f) - sx(0.4f) + sx(0.19f));
    // The rule over the total now spans 13 to 17.7, the shifted price and value columns.
    EXPECT_TRUE(hasRule(record, sx(13), sx(17.7f), totalRow + sy(0.6f) - sy(0.7f)));
    EXPECT_EQ(pagesOf(record, u"A commander"_s), (std::vector<int>{1, 2}));
    // Every text and line must stay between x 0 and sx(20), the table's right edge. This shows the
    // extra column was fitted within the page rather than pushed past it.
    for (const CanvasCall& text : record.texts()) {
        EXPECT_GE(text.x, 0) << text.text.toStdString();
        EXPECT_LE(text.x + recordedTextWidth(text.font, text.text), sx(20)) << text.text.toStdString();
    }
    for (const CanvasCall& line : record.ofKind(CanvasCall::Line)) EXPECT_LE(std::max(line.x, line.x2), sx(20));
}

TEST_F(StockReportPrintoutsTest, ALongJournalRepeatsItsHeadingsOnEveryPageAndKeepsTheTotalWithARow)
{
    // Rows from 6.9 units down, 0.6 apart, to the page limit (6 600 of 6 800 pixels): 37 a page.
    printStockJournalPmp(env, printers, pmpJournal(37, QString()));
    const CanvasRecord& record = printers.last();
    EXPECT_EQ(record.pages, 2);
    // The title and column headings are drawn again at the top of the second page, before its
    // rows.
    EXPECT_EQ(pagesOf(record, u"Qté actuelle"_s), (std::vector<int>{1, 2}));
    EXPECT_EQ(pagesOf(record, u"JOURNAL DE STOCK (PMP)"_s), (std::vector<int>{1, 2}));
    // Page one holds rows up to PRODUIT 36, and PRODUIT 37 starts page two, taking the total with
    // it.
    EXPECT_EQ(pagesOf(record, u"PRODUIT 36"_s), std::vector<int>{1});
    EXPECT_EQ(pagesOf(record, u"PRODUIT 37"_s), std::vector<int>{2});
    EXPECT_EQ(pagesOf(record, u"T O T A L"_s), std::vector<int>{2});
}

TEST_F(StockReportPrintoutsTest, TheSalePriceJournalPrintsWithoutLetterheadFromTheTopOfThePage)
{
    StockJournalForm form;
    form.openingDate = u"14/03/2026"_s;
    form.list.append({u"1"_s, u"CIMENT 50KG"_s, u"12.50"_s, u"980.00"_s, u"12 250.00"_s});
    form.list.append({QString(), QString(), QString(), STOCK_JOURNAL_TOTAL_LABEL, u"12 250.00"_s}, PV_TOTAL_TONE);
    printStockJournalSalePrice(env, printers, form);
    const CanvasRecord& record = printers.last();
    // No image is drawn, so no letterhead appears.
    EXPECT_TRUE(record.ofKind(CanvasCall::Image).empty());
    const std::optional<CanvasCall> title = record.findText(u"JOURNAL DE STOCK (PV)"_s);
    ASSERT_TRUE(title);
    // Without the letterhead the title starts at 0.5 units, and every later y moves up by the same
    // amount.
    EXPECT_EQ(title->y, sy(0.5f));
    EXPECT_EQ(title->font.number, 31);
    const std::optional<CanvasCall> date = record.findText(u"ARRETE AU : 14/03/2026"_s);
    ASSERT_TRUE(date);
    EXPECT_EQ(date->x, sx(14));
    ASSERT_TRUE(record.findText(u"Prix de vente"_s));
    EXPECT_EQ(record.findText(u"Prix de vente"_s)->x, sx(14) + sx(0.2f));
    // The first row uses the same steps as the PMP journal: table top 1.6 under the title, then 1
    // plus 0.4.
    const int row = sy(0.5f) + sy(1.6f) + sy(1) + sy(0.4f);
    EXPECT_EQ(rightEdge(record, u"12.50"_s, row), sx(14) - sx(0.4f) + sx(0.19f));
    EXPECT_EQ(rightEdge(record, u"980.00"_s, row), sx(17) - sx(0.4f) + sx(0.19f));
    EXPECT_EQ(rightEdge(record, u"12 250.00"_s, row), sx(20) - sx(0.4f) + sx(0.19f));
    EXPECT_EQ(rightEdge(record, u"T O T A L"_s, row + sy(0.6f)), sx(17) - sx(0.4f) + sx(0.19f));
    // The same rule formula as the PMP journal, with the total's y written out as row + sy(0.6f),
    // spanning 14 to 20.
    EXPECT_TRUE(hasRule(record, sx(14), sx(20), row + sy(0.6f) + sy(0.6f) - sy(0.7f)));
}

TEST_F(StockReportPrintoutsTest, TheStockCardPrintsTheProductThePeriodAndEachMovementWithItsDocument)
{
    StockCardForm form;
    form.listedProduct = u"CIMENT 50KG"_s;
    form.listedFrom = u"01/03/2026"_s;
    form.listedTo = u"31/03/2026"_s;
    // The opening row carries only its label and the opening balance, in the balance cell.
    form.list.append({QString(), QString(), QString(), CARD_OPENING_LABEL, QString(), QString(), u"13.00"_s});
    form.list.append({u"01/03/2026"_s, u"BR"_s, u"12"_s, u"Réception  ( SARL ATLAS )"_s, u"3.00"_s, u"0.00"_s, u"16.00"_s});
    form.list.append({u"02/03/2026"_s, u"BL"_s, u"4"_s, u"Vente (Livraison)  ( BATIR PLUS )"_s, u"0.00"_s, u"20.00"_s, u"-4.00"_s});
    form.list.append({QString(), QString(), QString(), CARD_TOTALS_LABEL, u"3.00"_s, u"20.00"_s, u"-4.00"_s}, CARD_TOTALS_TONE);
    printStockCard(env, printers, form);
    const CanvasRecord& record = printers.last();
    EXPECT_FALSE(record.ofKind(CanvasCall::Image).empty());
    ASSERT_TRUE(record.findText(u"FICHE DE STOCK"_s));
    EXPECT_EQ(record.findText(u"FICHE DE STOCK"_s)->font.number, 51);
    const std::optional<CanvasCall> subject =
        record.findText(u"PRODUIT : CIMENT 50KG          PERIODE DU 01/03/2026 AU 31/03/2026"_s);
    ASSERT_TRUE(subject);
    EXPECT_EQ(subject->y, sy(4) + sy(0.6f));
    EXPECT_EQ(subject->font.number, 21);
    const std::optional<CanvasCall> heading = record.findText(u"Mouvement du stock"_s);
    ASSERT_TRUE(heading);
    EXPECT_EQ(heading->x, sx(3.5f) + sx(1));
    // One pixel of slack is allowed, so the heading's y need not equal this step-by-step sum
    // exactly.
    EXPECT_NEAR(heading->y, sy(4) + sy(0.6f) + sy(0.6f) + sy(0.3f), 1);

    // The printed movement joins the label, the document type and its number as "BR N°12".
    const std::optional<CanvasCall> movement = record.findText(u"Réception  ( SARL ATLAS ) BR N°12"_s);
    ASSERT_TRUE(movement);
    EXPECT_EQ(movement->x, sx(3.5f) + sx(0.2f));
    const std::optional<CanvasCall> date = record.findText(u"01/03/2026"_s);
    ASSERT_TRUE(date);
    EXPECT_EQ(date->x, sx(1.2f) + sx(0.2f));
    EXPECT_EQ(date->y, movement->y);
    EXPECT_EQ(rightEdge(record, u"3.00"_s, movement->y), sx(14) - sx(0.4f) + sx(0.19f));
    EXPECT_EQ(rightEdge(record, u"16.00"_s, movement->y), sx(20) - sx(0.4f) + sx(0.19f));
    // The opening and totals rows print their label alone; a negative stock as it is.
    EXPECT_TRUE(record.hasText(u" ANCIEN STOCK ..."_s));
    EXPECT_TRUE(record.hasText(u"TOTAUX..."_s));
    EXPECT_EQ(rightEdge(record, u"-4.00"_s, movement->y + sy(0.6f)), sx(20) - sx(0.4f) + sx(0.19f));
    // The type cell "BR" appears only inside the joined movement text, never drawn alone.
    EXPECT_FALSE(record.hasText(u"BR"_s));
}

} // namespace
