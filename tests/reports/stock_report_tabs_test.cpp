// The stock window's journal and card tabs: F8, F2, their buttons and the sort boxes reach the
// operations, and the tabs show what they computed.
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QProgressBar>
#include <QPushButton>

#include "../stock/stock_window_fixture.h"
#include "stock/stock_card_tab.h"
#include "stock/stock_journal_tab.h"
#include "widgets/form_widgets.h"
#include "widgets/list_table.h"

using namespace Qt::StringLiterals;

namespace {

// Builds on the stock window fixture. The code 1 rows asserted below (CIMENT 50KG) are not added
// here.
class StockReportTabsTest : public StockWindowTest {
protected:
    StockReportTabsTest()
    {
        addProduct(3, u"QUINCAILLERIE"_s, u"AGRAFES"_s, u"U"_s, 500, 100, 200);
        // With no stock, BRIQUE stays out of the journals until "Afficher le stock nul" is checked
        // and the list is made again.
        addProduct(2, u"TERRE"_s, u"BRIQUE"_s, u"U"_s, 0, 2500, 3000); // no stock
    }
    // The first cell of each product row.
    static QStringList codes(const ListTable* list)
    {
        QStringList listed;
        const ListView& shown = list->rows();
        // Stops before the last row, the total, which has no code.
        for (int row = 0; row + 1 < shown.size(); ++row) listed.append(shown.rows[row][0]);
        return listed;
    }
    // The tabs are taken from the window once, when the fixture is built, and reused by every
    // test.
    StockJournalTab* atCost = window.purchaseCostJournalTab();
    StockJournalTab* atSalePrice = window.salePriceJournalTab();
    StockCardTab* card = window.stockCardTab();
};

TEST_F(StockReportTabsTest, F8ListsThePurchaseCostJournalAndEachSortBoxListsItAgainAtOnce)
{
    open(StockWindow::TAB_JOURNAL_PURCHASE_COST);
    press(Qt::Key_F8);
    // The default order is by designation: AGRAFES (3) comes before CIMENT (1), and BRIQUE is
    // hidden.
    EXPECT_EQ(codes(atCost->lines), (QStringList{u"3"_s, u"1"_s}));
    EXPECT_EQ(atCost->lines->rows().rows.back()[PMP_PRICE], u"T O T A L"_s);
    EXPECT_EQ(atCost->progress->value(), STOCK_JOURNAL_PROGRESS_END);

    // Clicking a sort box lists the journal again without F8 and unchecks the other sort boxes.
    atCost->sortByCode->click();
    EXPECT_FALSE(atCost->sortByDesignation->isChecked());
    EXPECT_EQ(codes(atCost->lines), (QStringList{u"1"_s, u"3"_s}));

    // "Afficher le stock nul" counts at the next listing.
    atCost->showZeroStock->click();
    EXPECT_EQ(codes(atCost->lines), (QStringList{u"1"_s, u"3"_s}));
    // The "Afficher" button lists again and picks up the zero-stock box, so BRIQUE (2) appears.
    atCost->showButton->click();
    EXPECT_EQ(codes(atCost->lines), (QStringList{u"1"_s, u"2"_s, u"3"_s}));

    atCost->family->setEditText(u"QUINCAILLERIE"_s);
    // The sort click lists again with the family text typed in the combo, leaving only code 3.
    atCost->sortByValue->click();
    EXPECT_FALSE(atCost->sortByCode->isChecked());
    EXPECT_EQ(codes(atCost->lines), (QStringList{u"3"_s}));

    press(Qt::Key_F2);
    ASSERT_EQ(printers.jobs.size(), 1u);
    // F2 prints the list now shown, with its family in the header.
    EXPECT_TRUE(printers.last().hasText(u"Famille:QUINCAILLERIE"_s));
    atCost->printButton->click();
    EXPECT_EQ(printers.jobs.size(), 2u);
    EXPECT_TRUE(dialogs.shown.empty());
}

// "Sous le stock minimum" lists the journal again at once, with the quantity to order shown only
// while the list holds it; the sale-price journal has no such box.
TEST_F(StockReportTabsTest, TheBelowMinimumBoxListsThePurchaseCostJournalAgainWithTheQuantityToOrder)
{
    exec(DB_PROD, u"insert into fprodmin (CodeProd,QteMin) values (2,100)"_s); // BRIQUE: no stock, minimum 1
    open(StockWindow::TAB_JOURNAL_PURCHASE_COST);
    // The column exists with its title before any listing; the first listing hides it.
    EXPECT_EQ(atCost->lines->columnTitle(PMP_TO_ORDER), u" Qté à commander"_s);
    press(Qt::Key_F8);
    EXPECT_TRUE(atCost->lines->isColumnHidden(PMP_TO_ORDER));

    // Checking the box lists again at once. Only BRIQUE, at zero under a minimum of 1.00, is
    // listed, with 1.00 to order.
    atCost->belowMinimum->click();
    EXPECT_EQ(codes(atCost->lines), QStringList{u"2"_s});
    EXPECT_EQ(atCost->lines->rows().rows[0][PMP_TO_ORDER], u"1.00"_s);
    EXPECT_FALSE(atCost->lines->isColumnHidden(PMP_TO_ORDER));
    press(Qt::Key_F2);
    ASSERT_EQ(printers.jobs.size(), 1u);
    EXPECT_TRUE(printers.last().hasText(u"SOUS LE STOCK MINIMUM"_s));

    // Unchecking lists the normal journal again and hides the quantity-to-order column.
    atCost->belowMinimum->click();
    EXPECT_EQ(codes(atCost->lines), (QStringList{u"3"_s, u"1"_s}));
    EXPECT_TRUE(atCost->lines->isColumnHidden(PMP_TO_ORDER));
    EXPECT_EQ(atSalePrice->belowMinimum, nullptr);
    EXPECT_TRUE(dialogs.shown.empty());
}

TEST_F(StockReportTabsTest, TheSalePriceJournalHasItsOwnBoxesAndButtons)
{
    open(StockWindow::TAB_JOURNAL_SALE_PRICE);
    press(Qt::Key_F2);
    // F2 before any listing finds nothing to print and shows the error.
    EXPECT_EQ(shown(), std::vector<ShownBox>{error("Il n'y a rien à imprimer ! ")});
    atSalePrice->showButton->click();
    EXPECT_EQ(codes(atSalePrice->lines), (QStringList{u"3"_s, u"1"_s}));
    EXPECT_EQ(atSalePrice->lines->rows().rows[1], (QStringList{u"1"_s, u"CIMENT 50KG"_s, u"10.00"_s, u"980.00"_s, u"9 800.00"_s}));
    atSalePrice->sortByCode->click();
    EXPECT_EQ(codes(atSalePrice->lines), (QStringList{u"1"_s, u"3"_s}));
    // Listing and sorting on the sale-price tab never fill the purchase-cost tab's list.
    EXPECT_TRUE(codes(atCost->lines).isEmpty()); // the other tab is left alone
    atSalePrice->printButton->click();
    ASSERT_EQ(printers.jobs.size(), 1u);
    EXPECT_TRUE(printers.last().hasText(u"JOURNAL DE STOCK (PV)"_s));
}

TEST_F(StockReportTabsTest, TheCardTabStartsOnTheMonthAndF8F2AndItsButtonsReachTheCard)
{
    open(StockWindow::TAB_STOCK_CARD);
    // The period defaults to the first of the month through the current date.
    EXPECT_EQ(datePickerText(card->from), u"01/03/2026"_s);
    EXPECT_EQ(datePickerText(card->to), u"14/03/2026"_s);
    EXPECT_TRUE(hasFocus(card->product));
    press(Qt::Key_F8);
    // F8 with no product chosen is refused with an error box.
    EXPECT_EQ(shown(), std::vector<ShownBox>{error("Ce produit n'existe pas dans la table !")});

    card->product->setEditText(u"CIMENT 50KG"_s);
    press(Qt::Key_F8);
    // Two rows for CIMENT, the first being its opening balance of 10.00.
    ASSERT_EQ(card->lines->rows().size(), 2);
    EXPECT_EQ(card->lines->rows().rows[0][CARD_BALANCE], u"10.00"_s);
    press(Qt::Key_F2);
    ASSERT_EQ(printers.jobs.size(), 1u);
    EXPECT_TRUE(printers.last().hasText(u"PRODUIT : CIMENT 50KG          PERIODE DU 01/03/2026 AU 14/03/2026"_s));

    setDatePickerText(card->from, u"20/03/2026"_s);
    card->showButton->click();
    // A start date after the end date is refused with an error, and the list is emptied.
    EXPECT_EQ(shown(), std::vector<ShownBox>{error("Dates incorrectes !")});
    EXPECT_EQ(card->lines->rows().size(), 0);
    // With the list emptied, printing is refused as well, and the job count stays at one.
    card->printButton->click();
    EXPECT_EQ(shown(), std::vector<ShownBox>{error("Il n'y a rien à imprimer ! ")});
    EXPECT_EQ(printers.jobs.size(), 1u);
}

} // namespace
