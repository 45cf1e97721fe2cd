// The stock journals: which products are listed, their stock and value at the purchase price
// and at the sale price, the sorts, the family filter, the total row; and the same stock as
// the stock tabs compute, product by product.
#include "reports/stock_journals.h"

#include <algorithm>
#include <QHash>

#include "scale_data.h"
#include "stock/stock.h"
#include "stock_reports_fixture.h"

using namespace Qt::StringLiterals;

namespace {

class StockJournalsTest : public StockReportsFixture {
protected:
    StockJournalsTest()
    {
        addClientSupplier(1, u"SARL ATLAS"_s);
        addProduct(1, u"LIANTS"_s, u"CIMENT 50KG"_s, 1000, 85000, 98000);
        addProduct(2, u"TERRE"_s, u"BRIQUE"_s, 1000, 2500, 3000);
        addProduct(3, u"QUINCAILLERIE"_s, u"VIS 6MM"_s, 0, 125, 125);
        addProduct(4, u"LIANTS"_s, u"PLATRE"_s, 0, 1000, 1200);
        addProduct(5, u"QUINCAILLERIE"_s, u"AGRAFES"_s, 20000, 10, 10000);
        addNote(DB_BR, 1, u"02/03/2026"_s, 1, 1, 500);
        addNote(DB_BL, 1, u"03/03/2026"_s, 1, 1, 300);
        addRegularisation(1, u"04/03/2026"_s, 1, 100, 0);
        addRegularisation(1, u"04/03/2026"_s, 1, 0, 50);   // CIMENT: 10 + 5 - 3 + 1 - 0.50 = 12.50
        addNote(DB_BR, 2, u"05/03/2026"_s, 1, 2, 500);
        addNote(DB_BL, 2, u"06/03/2026"_s, 1, 2, 2000);     // BRIQUE: 10 + 5 - 20 = -5.00
        addNote(DB_BR, 3, u"07/03/2026"_s, 1, 3, 3);        // VIS: 0.03 at 1.25 is worth 0.03
    }
    StockJournalForm journal(bool showZeroStock, StockJournalSort sort = StockJournalSort::Designation)
    {
        StockJournalForm form;
        form.showZeroStock = showZeroStock;
        form.sort = sort;
        form.progressChanged = [this](int value) { progress.push_back(value); };
        return form;
    }
    static QStringList codes(const StockJournalForm& form)
    {
        QStringList listed;
        for (int row = 0; row + 1 < form.list.size(); ++row) listed.append(form.list.rows[row][0]);
        return listed;
    }
    std::vector<int> progress;
};

TEST_F(StockJournalsTest, ThePurchaseCostJournalListsTheProductsInStockWithTheirMovementsAndValue)
{
    StockJournalForm form = journal(false);
    showStockJournalPmp(env, form);
    EXPECT_TRUE(dialogs.shown.empty());
    // BRIQUE (-5.00) and PLATRE (0.00) are left out.
    EXPECT_EQ(form.list.rows,
              Rows({
                  {u"5"_s, u"AGRAFES"_s, u"200.00"_s, u"0.00"_s, u"0.00"_s, u"0.00"_s, u"0.00"_s, u"200.00"_s, u"0.10"_s, u"20.00"_s},
                  {u"1"_s, u"CIMENT 50KG"_s, u"10.00"_s, u"5.00"_s, u"1.00"_s, u"0.50"_s, u"3.00"_s, u"12.50"_s, u"850.00"_s,
                   u"10 625.00"_s},
                  {u"3"_s, u"VIS 6MM"_s, u"0.00"_s, u"0.03"_s, u"0.00"_s, u"0.00"_s, u"0.00"_s, u"0.03"_s, u"1.25"_s, u"0.03"_s},
                  {u""_s, u""_s, u""_s, u""_s, u""_s, u""_s, u""_s, u""_s, u"T O T A L"_s, u"10 645.03"_s},
              }));
    EXPECT_EQ(form.list.toneOf(3), PMP_TOTAL_TONE);
    EXPECT_EQ(form.list.toneOf(1), RowTone{});
    EXPECT_EQ(form.list.backgroundOf(0, PMP_STOCK), 0x8B0000);
    EXPECT_EQ(form.list.textOf(3, PMP_VALUE), 0x00008B);
    EXPECT_EQ(form.list.alignmentOf(PMP_CODE), ALIGN_CENTRE);
    EXPECT_EQ(form.list.alignmentOf(PMP_DESIGNATION), ALIGN_LEFT);
    EXPECT_EQ(form.list.alignmentOf(PMP_VALUE), ALIGN_RIGHT);
    EXPECT_EQ(progress.back(), STOCK_JOURNAL_PROGRESS_END);
    EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));

    // "Afficher le stock nul": the negative stock lowers the total.
    form.showZeroStock = true;
    showStockJournalPmp(env, form);
    EXPECT_EQ(codes(form), (QStringList{u"5"_s, u"2"_s, u"1"_s, u"4"_s, u"3"_s}));
    EXPECT_EQ(form.list.rows[1][PMP_STOCK], u"-5.00"_s);
    EXPECT_EQ(form.list.rows[1][PMP_VALUE], u"-125.00"_s);
    EXPECT_EQ(form.list.rows[3][PMP_STOCK], u"0.00"_s);
    EXPECT_EQ(form.list.rows.back()[PMP_VALUE], u"10 520.03"_s);
}

TEST_F(StockJournalsTest, TheSalePriceJournalValuesTheStockAtTheRetailPriceForEveryFamily)
{
    StockJournalForm form = journal(false);
    form.family = u"LIANTS"_s; // a filter of the other tab
    showStockJournalSalePrice(env, form);
    EXPECT_TRUE(dialogs.shown.empty());
    EXPECT_EQ(form.list.rows, Rows({
                                  {u"5"_s, u"AGRAFES"_s, u"200.00"_s, u"100.00"_s, u"20 000.00"_s},
                                  {u"1"_s, u"CIMENT 50KG"_s, u"12.50"_s, u"980.00"_s, u"12 250.00"_s},
                                  {u"3"_s, u"VIS 6MM"_s, u"0.03"_s, u"1.25"_s, u"0.03"_s},
                                  {u""_s, u""_s, u""_s, u"T O T A L"_s, u"32 250.03"_s},
                              }));
    EXPECT_EQ(form.list.toneOf(3), PV_TOTAL_TONE);
    EXPECT_EQ(form.list.alignmentOf(PV_PRICE), ALIGN_RIGHT);
}

TEST_F(StockJournalsTest, TheFamilyFilterRestrictsThePurchaseCostJournalOnly)
{
    StockJournalForm form = journal(true);
    form.family = u"LIANTS"_s;
    showStockJournalPmp(env, form);
    EXPECT_EQ(codes(form), (QStringList{u"1"_s, u"4"_s}));
    EXPECT_EQ(form.list.rows.back()[PMP_VALUE], u"10 625.00"_s);
    EXPECT_EQ(form.listedFamily, u"LIANTS"_s);
    showStockJournalSalePrice(env, form);
    EXPECT_EQ(codes(form).size(), 5);
}

// "Sous le stock minimum": the products at or below their minimum, whatever the sign of their
// stock, with what brings them back to it; the others and the products without one are left out.
TEST_F(StockJournalsTest, BelowTheMinimumListsTheProductsAtOrBelowItWithTheQuantityToOrder)
{
    const struct {
        int code;
        const char* minimum; // hundredths, null for none
        const char* toOrder; // null when not listed
    } cases[] = {
        {5, nullptr, nullptr}, // AGRAFES 200.00, no minimum
        {1, "1200", nullptr},  // CIMENT 12.50, above
        {3, "3", "0.00"},      // VIS 0.03, at the minimum
        {4, "200", "2.00"},    // PLATRE 0.00, below
        {2, "0", "5.00"},      // BRIQUE -5.00, a negative stock under a minimum of zero
    };
    QStringList expected;
    for (const auto& c : cases) {
        if (c.minimum) exec(DB_PROD, u"insert into fprodmin (CodeProd,QteMin) values (?,?)"_s, {c.code, QString::fromLatin1(c.minimum)});
        if (c.toOrder) expected.append(QString::number(c.code));
    }
    StockJournalForm form = journal(false, StockJournalSort::Code); // "Afficher le stock nul" does not hide them
    form.belowMinimum = true;
    showStockJournalPmp(env, form);
    EXPECT_TRUE(dialogs.shown.empty());
    EXPECT_TRUE(form.listedBelowMinimum);
    std::sort(expected.begin(), expected.end());
    ASSERT_EQ(codes(form), expected);
    for (int row = 0; row + 1 < form.list.size(); ++row) {
        const QStringList& cells = form.list.rows[row];
        for (const auto& c : cases) {
            if (QString::number(c.code) != cells[PMP_CODE]) continue;
            EXPECT_EQ(cells.value(PMP_TO_ORDER), QString::fromLatin1(c.toOrder)) << c.code;
        }
    }
    EXPECT_EQ(form.list.rows[0], (QStringList{u"2"_s, u"BRIQUE"_s, u"10.00"_s, u"5.00"_s, u"0.00"_s, u"0.00"_s, u"20.00"_s,
                                              u"-5.00"_s, u"25.00"_s, u"-125.00"_s, u"5.00"_s}));
    // The total of the values listed.
    EXPECT_EQ(form.list.rows.back()[PMP_VALUE], u"-124.97"_s);
    EXPECT_EQ(form.list.alignmentOf(PMP_TO_ORDER), ALIGN_RIGHT);

    // Within the family chosen; and unchecked, the journal is as before.
    form.family = u"LIANTS"_s;
    showStockJournalPmp(env, form);
    EXPECT_EQ(codes(form), QStringList{u"4"_s});
    form.belowMinimum = false;
    showStockJournalPmp(env, form);
    EXPECT_EQ(codes(form), QStringList{u"1"_s});
    EXPECT_EQ(form.list.rows[0].size(), PMP_TO_ORDER);
    EXPECT_FALSE(form.listedBelowMinimum);
}

TEST_F(StockJournalsTest, EachSortOrdersTheLinesByItsKeyAndTheValueIsTheOneTheJournalShows)
{
    const struct {
        StockJournalSort sort;
        QStringList purchaseCost;
        QStringList salePrice;
    } cases[] = {
        {StockJournalSort::Code, {u"1"_s, u"2"_s, u"3"_s, u"4"_s, u"5"_s}, {u"1"_s, u"2"_s, u"3"_s, u"4"_s, u"5"_s}},
        {StockJournalSort::Designation, {u"5"_s, u"2"_s, u"1"_s, u"4"_s, u"3"_s}, {u"5"_s, u"2"_s, u"1"_s, u"4"_s, u"3"_s}},
        // No box checked: the designation order of the products.
        {StockJournalSort::None, {u"5"_s, u"2"_s, u"1"_s, u"4"_s, u"3"_s}, {u"5"_s, u"2"_s, u"1"_s, u"4"_s, u"3"_s}},
        // AGRAFES is worth 20.00 at cost but 20 000.00 at sale price, more than CIMENT.
        {StockJournalSort::Value, {u"2"_s, u"4"_s, u"3"_s, u"5"_s, u"1"_s}, {u"2"_s, u"4"_s, u"3"_s, u"1"_s, u"5"_s}},
    };
    for (const auto& c : cases) {
        StockJournalForm form = journal(true, c.sort);
        showStockJournalPmp(env, form);
        EXPECT_EQ(codes(form), c.purchaseCost) << static_cast<int>(c.sort);
        showStockJournalSalePrice(env, form);
        EXPECT_EQ(codes(form), c.salePrice) << static_cast<int>(c.sort);
    }
}

using GroupedStockTest = StockReportsFixture;

TEST_F(GroupedStockTest, TheGroupedSumsGiveEveryProductTheStockItsTabsShow)
{
    ASSERT_TRUE(addScaleData(env, 300));
    // Regularisations of a few products, and a product whose code is text.
    for (int n = 1; n <= 20; ++n) addRegularisation(n, u"10/03/2026"_s, n, n % 2 ? 150 * n : 0, n % 2 ? 0 : 75 * n);
    addProduct(0, u"X"_s, u"ZZ SANS CODE"_s, 500, 100, 100);
    exec(DB_PROD, u"update fprod set Codeprod='A7' where Prod='ZZ SANS CODE'"_s);
    exec(DB_BR, u"insert into fBr (Numdoc,DateDoc,DateNum,CodeCF,CodeProd,Qte) values (9000,'01/03/2026',0,1,'A7',250)"_s);
    dialogs.shown.clear();

    StockJournalForm form;
    form.showZeroStock = true;
    showStockJournalPmp(env, form);
    ASSERT_TRUE(dialogs.shown.empty());
    QHash<QString, QString> initial;
    for (const QStringList& row : rows(DB_PROD, u"select Codeprod, Qi from fprod"_s)) initial.insert(row[0], row[1]);
    ASSERT_EQ(form.list.size(), initial.size() + 1);
    for (int row = 0; row + 1 < form.list.size(); ++row) {
        const QString code = form.list.rows[row][PMP_CODE];
        const StockQuantity stock = computeStock(env, code, initial.value(code));
        ASSERT_TRUE(stock.ok);
        EXPECT_EQ(form.list.rows[row][PMP_STOCK], formatAmount(stock.value)) << code.toStdString();
    }
    const int textCode = form.list.findRow(PMP_CODE, u"A7"_s);
    ASSERT_GE(textCode, 0);
    EXPECT_EQ(form.list.rows[textCode][PMP_STOCK], u"7.50"_s);
}

} // namespace
