// The profit margin of a period: which products are listed, their figures at the current
// purchase price, the total row, the period checks; and its printed report.
#include "reports/profit_margin.h"
#include "reports/profit_margin_report.h"
#include "common/values.h"
#include "data_fixture.h"
#include "print/print_framework.h"
#include "recording_canvas.h"

using namespace Qt::StringLiterals;

namespace {

int sx(float units) { return scaleUnits(units, 4800, PAGE_WIDTH_CM); }
int sy(float units) { return scaleUnits(units, 6800, PAGE_HEIGHT_CM); }

class ProfitMarginTest : public DataFixture {
protected:
    void addProduct(int code, const QString& family, const QString& designation, qint64 purchasePrice)
    {
        exec(DB_PROD, u"insert into fprod (Codeprod,fam,ref,Prod,Um,Qi,Pa,Pvd,Pvg) values (?,?,'',?,'U',0,?,0,0)"_s,
             {code, family, designation, purchasePrice});
    }
    // A delivery line, and the summary row every delivery has.
    void addDelivered(int number, int product, qint64 quantity, qint64 amount, const QString& date)
    {
        const QString sql = u"insert into fBL (Numdoc,DateDoc,DateNum,CodeCF,CodeProd,Qte,Pu,Mnt,ht,frais,remise,ver) "
                            "values (?,?,?,1,?,?,0,?,?,?,0,0)"_s;
        exec(DB_BL, sql, {number, date, toDateNum(date), product, quantity, amount, 0, 1});
        exec(DB_BL, sql, {number, date, toDateNum(date), 9999, 100000, amount, amount, 99});
    }
    ProfitMarginForm period(const QString& from, const QString& to)
    {
        ProfitMarginForm form;
        form.from = from;
        form.to = to;
        form.progressChanged = [this](int value) { progress.push_back(value); };
        return form;
    }
    std::vector<int> progress;
};

TEST_F(ProfitMarginTest, ListsWhatWasDeliveredInThePeriodAtTheCurrentPurchasePrice)
{
    addProduct(1, u"QUINCAILLERIE"_s, u"VIS 6MM"_s, 1001);       // 10.01
    addProduct(2, u"CIMENTERIE"_s, u"CIMENT 50KG"_s, 85000);
    addProduct(3, u"CIMENTERIE"_s, u"BRIQUE"_s, 2500);
    addProduct(4, u"CIMENTERIE"_s, u"PLATRE"_s, 1000);        // delivered only before the period
    addProduct(5, u"PEINTURE"_s, u"ROULEAU"_s, 500);          // never delivered
    addDelivered(1, 1, 150, 3000, u"02/03/2026"_s);           // 1.50 + 1.00 = 2.50 at 10.01: 25.02
    addDelivered(2, 1, 100, 2000, u"31/03/2026"_s);
    addDelivered(3, 2, 1000, 1000000, u"15/03/2026"_s);       // bought at 850 after a sale at 1 000 each: margin 1 500
    addDelivered(4, 3, 200, 4000, u"01/03/2026"_s);           // sold under the current price: margin -10.00
    addDelivered(5, 4, 500, 9000, u"28/02/2026"_s);
    addDelivered(6, 2, 300, 300000, u"01/04/2026"_s);         // after the period

    ProfitMarginForm form = period(u"01/03/2026"_s, u"31/03/2026"_s);
    showProfitMargin(env, form);
    EXPECT_TRUE(dialogs.shown.empty());
    // By family, then designation.
    EXPECT_EQ(form.list.rows, Rows({
                                  {u"CIMENTERIE"_s, u"BRIQUE"_s, u"2.00"_s, u"50.00"_s, u"40.00"_s, u"-10.00"_s},
                                  {u"CIMENTERIE"_s, u"CIMENT 50KG"_s, u"10.00"_s, u"8 500.00"_s, u"10 000.00"_s, u"1 500.00"_s},
                                  {u"QUINCAILLERIE"_s, u"VIS 6MM"_s, u"2.50"_s, u"25.02"_s, u"50.00"_s, u"24.98"_s},
                                  {u""_s, u""_s, u""_s, u""_s, u"TOTAL... "_s, u"1 514.98"_s},
                              }));
    EXPECT_EQ(form.list.toneOf(3), MARGIN_TOTAL_TONE);
    EXPECT_EQ(form.list.toneOf(0), RowTone{});
    EXPECT_EQ(form.list.alignmentOf(MARGIN_DESIGNATION), ALIGN_CENTRE);
    EXPECT_EQ(form.list.alignmentOf(MARGIN_MARGIN), ALIGN_RIGHT);
    EXPECT_EQ(progress.front(), MARGIN_PROGRESS_END / 2);
    EXPECT_EQ(progress.back(), MARGIN_PROGRESS_END);
    EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));

    form.family = u"QUINCAILLERIE"_s;
    showProfitMargin(env, form);
    ASSERT_EQ(form.list.size(), 2);
    EXPECT_EQ(form.list.rows[0][MARGIN_DESIGNATION], u"VIS 6MM"_s);
    EXPECT_EQ(form.list.rows[1][MARGIN_MARGIN], u"24.98"_s);

    // A period without sales: the total alone, at zero.
    ProfitMarginForm empty = period(u"01/01/2026"_s, u"31/01/2026"_s);
    showProfitMargin(env, empty);
    EXPECT_EQ(empty.list.rows, Rows({{u""_s, u""_s, u""_s, u""_s, u"TOTAL... "_s, u"0.00"_s}}));
}

TEST_F(ProfitMarginTest, ThePeriodIsCheckedFirst)
{
    const struct {
        const char* from;
        const char* to;
        const char* message;
    } cases[] = {
        {"01/13/2026", "31/03/2026", "Date début incorrecte ! "},
        {"01/03/2026", "31/02/2026", "Date fin incorrecte ! "},
        {"01/03/2026", "28/02/2026", "Dates incorrectes ! "},
    };
    for (const auto& c : cases) {
        ProfitMarginForm form = period(QString::fromUtf8(c.from), QString::fromUtf8(c.to));
        form.list.append({u"ANCIEN"_s});
        showProfitMargin(env, form);
        EXPECT_EQ(dialogs.takeShown(), std::vector<ShownBox>({{u"message"_s, u"Erreur"_s, QString::fromUtf8(c.message)}}));
        EXPECT_TRUE(form.list.isEmpty());
    }
}

class ProfitMarginReportTest : public ProfitMarginTest {
protected:
    // `count` product rows and the total row, as the list shows them, for March 2026.
    static ProfitMarginForm listed(int count)
    {
        ProfitMarginForm form;
        form.listedFrom = u"01/03/2026"_s;
        form.listedTo = u"31/03/2026"_s;
        form.from = u"01/01/2025"_s; // moved after the list was made: the report keeps its period
        for (int n = 1; n <= count; ++n)
            form.list.append({u"FAMILLE"_s, u"PRODUIT %1"_s.arg(n), u"2.50"_s, u"25.02"_s, u"50.00"_s, u"24.98"_s});
        form.list.append({u""_s, u""_s, u""_s, u""_s, u"TOTAL... "_s, u"1 514.98"_s}, MARGIN_TOTAL_TONE);
        return form;
    }
    // The y of every text drawn exactly as given, by page.
    static std::vector<std::pair<int, int>> placesOf(const CanvasRecord& record, const QString& text)
    {
        std::vector<std::pair<int, int>> places;
        for (const CanvasCall& call : record.texts())
            if (call.text == text) places.emplace_back(call.page, call.y);
        return places;
    }
    RecordingPrinterChoice printers;
};

TEST_F(ProfitMarginReportTest, PrintsTheHeadingsAndTheRowsAsListed)
{
    printProfitMargin(env, printers, listed(1));
    ASSERT_EQ(printers.jobs.size(), 1u);
    const CanvasRecord& record = printers.last();
    EXPECT_EQ(record.pages, 1);
    const int col1 = sx(1.2f), col3 = sx(12.2f), col5 = sx(17.3f), col6 = sx(20.0f);
    const std::optional<CanvasCall> title = record.findText(u"MARGE BENEFICIAIRE"_s);
    ASSERT_TRUE(title);
    EXPECT_EQ(title->x, col1);
    EXPECT_EQ(title->y, sy(4));
    EXPECT_EQ(title->font.number, 35);
    const std::optional<CanvasCall> period = record.findText(u"PERIODE DU: 01/03/2026 AU 31/03/2026"_s);
    ASSERT_TRUE(period);
    EXPECT_EQ(period->x, col3);
    const int tableTop = sy(4) + sy(1);
    const std::optional<CanvasCall> heading = record.findText(u"Qté vendue"_s);
    ASSERT_TRUE(heading);
    EXPECT_EQ(heading->y, tableTop + sy(0.3f));
    EXPECT_EQ(heading->font.number, 40);

    // The first row under the headings: the designation, then the figures drawn from the right
    // a character at a time; the family is not printed.
    const int firstRow = tableTop + sy(1) + sy(0.4f);
    const std::optional<CanvasCall> designation = record.findText(u"PRODUIT 1"_s);
    ASSERT_TRUE(designation);
    EXPECT_EQ(designation->x, col1 + sx(0.2f));
    EXPECT_EQ(designation->y, firstRow);
    EXPECT_EQ(designation->font.number, 43);
    EXPECT_FALSE(record.hasText(u"FAMILLE"_s));
    // Figures end at their column stop less 0.4, plus the pitch of the report's figures.
    const auto rightEdge = [&record](const QString& text, int y) {
        for (const CanvasCall& call : record.texts())
            if (call.text == text && call.y == y) return call.x + recordedTextWidth(call.font, text);
        return -1;
    };
    EXPECT_EQ(rightEdge(u"24.98"_s, firstRow), col6 - sx(0.4f) + sx(0.16f));
    EXPECT_EQ(rightEdge(u"25.02"_s, firstRow), sx(14.8f) - sx(0.4f) + sx(0.16f));
    // The total row: its label in the sales column, the total in the margin column.
    const int totalRow = firstRow + sy(0.6f);
    EXPECT_EQ(rightEdge(u"TOTAL... "_s, totalRow), col5 - sx(0.4f) + sx(0.16f));
    EXPECT_EQ(rightEdge(u"1 514.98"_s, totalRow), col6 - sx(0.4f) + sx(0.16f));
    // The grid closes under the total.
    bool closed = false;
    for (const CanvasCall& line : record.ofKind(CanvasCall::Line))
        closed = closed || (line.y == totalRow + sy(0.6f) && line.y2 == line.y && line.x == col1 && line.x2 == col6);
    EXPECT_TRUE(closed);
}

TEST_F(ProfitMarginReportTest, LongListsGoOnOnNewPagesAndTheTotalNeverStandsAlone)
{
    // Rows from 6.7 units down, 0.6 apart: the page limit (6 600 pixels) is reached after 38 rows.
    const int perPage = 38;
    printProfitMargin(env, printers, listed(perPage));
    const CanvasRecord& whole = printers.last();
    EXPECT_EQ(whole.pages, 2);
    // The last product row went over with the total.
    EXPECT_EQ(placesOf(whole, u"PRODUIT 38"_s).front().first, 2);
    EXPECT_EQ(placesOf(whole, u"PRODUIT 37"_s).front().first, 1);
    EXPECT_EQ(placesOf(whole, u"MARGE BENEFICIAIRE"_s).size(), 2u); // headings on every page

    printProfitMargin(env, printers, listed(perPage - 1));
    EXPECT_EQ(printers.last().pages, 1);
    printProfitMargin(env, printers, listed(2 * perPage + 5));
    EXPECT_EQ(printers.last().pages, 3);

    ProfitMarginForm nothing;
    printProfitMargin(env, printers, nothing);
    EXPECT_EQ(printers.jobs.size(), 3u);
    EXPECT_EQ(dialogs.takeShown(), std::vector<ShownBox>({{u"message"_s, u"Erreur"_s, u"Il n'y a rien à imprimer ! "_s}}));
}

} // namespace
