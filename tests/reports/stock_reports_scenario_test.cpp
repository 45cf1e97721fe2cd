// A reception, a delivery and two regularisations typed as the user does: the delivery tab,
// both stock journals and the stock card show the same stock.
#include <tuple>

#include "reports/stock_card.h"
#include "reports/stock_journals.h"
#include "stock/receptions_deliveries.h"
#include "stock/regularisations.h"
#include "stock/stock.h"
#include "stock_reports_fixture.h"

using namespace Qt::StringLiterals;

namespace {

using StockReportsScenarioTest = StockReportsFixture;

TEST_F(StockReportsScenarioTest, TheDeliveryTabTheJournalsAndTheCardAgreeOnTheStock)
{
    // Quantities and prices are in hundredths: 200 is the opening stock of 2.00, 80000 a price of
    // 800.00 and 98000 the sale price of 980.00 that the sale-price journal shows.
    addProduct(1, u"LIANTS"_s, u"CIMENT 50KG"_s, 200, 80000, 98000);
    addClientSupplier(1, u"SARL ATLAS"_s);
    addClientSupplier(2, u"BATIR PLUS"_s);
    env.params.modepBr = u"A TERME"_s;
    env.params.modepBl = u"A TERME"_s;
    // Every document gets the date 14/03/2026, which lies inside the stock card's March range
    // below.
    clock.day = QDate(2026, 3, 14);

    ReceptionForm reception;
    newReception(env, reception);
    reception.partner = u"SARL ATLAS"_s;
    reception.product = u"CIMENT 50KG"_s;
    showReceptionProduct(env, reception);
    reception.quantity = u"20.50"_s;
    reception.unitPrice = u"850"_s; // the new purchase price
    validateReceptionLine(env, reception);

    DeliveryForm delivery;
    newDelivery(env, delivery);
    delivery.partner = u"BATIR PLUS"_s;
    delivery.product = u"CIMENT 50KG"_s;
    showDeliveryProduct(env, delivery);
    delivery.quantity = u"7.25"_s;
    validateDeliveryLine(env, delivery);
    // Neither the reception nor the delivery raised a message box.
    ASSERT_TRUE(dialogs.shown.empty());

    // Goods found, then breakage: two regularisations typed on their tab.
    RegularisationForm regularisation;
    // The date is typed once, before the loop. Each pass reuses this form and types anew only the
    // product, the two quantities and the reason.
    regularisation.date = u"14/03/2026"_s;
    // Each tuple is one line: the quantity entered, the quantity taken out, then the reason. An
    // empty QString leaves that side blank.
    for (const auto& [entered, takenOut, reason] : {std::tuple{u"0.25"_s, QString(), u"TROUVE EN DEPOT"_s},
                                                     std::tuple{QString(), u"1"_s, u"CASSE"_s}}) {
        newRegularisation(env, regularisation);
        regularisation.product = u"CIMENT 50KG"_s;
        showRegularisationProduct(env, regularisation);
        regularisation.entered = entered;
        regularisation.takenOut = takenOut;
        regularisation.reason = reason;
        validateRegularisationLine(env, regularisation);
    }
    ASSERT_TRUE(dialogs.shown.empty());
    // 2.00 + 20.50 - 7.25 + 0.25 - 1.00
    DeliveryForm next;
    newDelivery(env, next);
    next.product = u"CIMENT 50KG"_s;
    showDeliveryProduct(env, next);
    // The delivery tab shows the whole figure 14, while the journals and the card show 14.50.
    EXPECT_EQ(next.stock, u"14"_s);

    StockJournalForm atCost;
    showStockJournalPmp(env, atCost);
    ASSERT_EQ(atCost.list.size(), 2);
    // Columns: number, name, opening 2.00, received 20.50, regularised in 0.25 and out 1.00,
    // delivered 7.25, stock 14.50, price 850.00, and value 14.50 × 850 = 12 325.00. The stock is
    // valued at the reception's price, not at the 800.00 it started with.
    EXPECT_EQ(atCost.list.rows[0],
              (QStringList{u"1"_s, u"CIMENT 50KG"_s, u"2.00"_s, u"20.50"_s, u"0.25"_s, u"1.00"_s, u"7.25"_s, u"14.50"_s, u"850.00"_s,
                           u"12 325.00"_s}));

    StockJournalForm atSalePrice;
    showStockJournalSalePrice(env, atSalePrice);
    ASSERT_EQ(atSalePrice.list.size(), 2);
    // The same 14.50 at the sale price: 14.50 × 980 = 14 210.00.
    EXPECT_EQ(atSalePrice.list.rows[0], (QStringList{u"1"_s, u"CIMENT 50KG"_s, u"14.50"_s, u"980.00"_s, u"14 210.00"_s}));

    StockCardForm card;
    card.product = u"CIMENT 50KG"_s;
    card.from = u"01/03/2026"_s;
    card.to = u"31/03/2026"_s;
    showStockCard(env, card);
    ASSERT_EQ(card.list.size(), 6); // opening, reception, delivery, two regularisations, totals
    EXPECT_EQ(card.list.rows.front()[CARD_BALANCE], u"2.00"_s);
    // The totals leave out the opening 2.00: in is 20.50 + 0.25 = 20.75, out is 7.25 + 1.00 =
    // 8.25, and the balance is 2.00 + 20.75 − 8.25 = 14.50.
    EXPECT_EQ(card.list.rows.back(), (QStringList{u""_s, u""_s, u""_s, u"TOTAUX..."_s, u"20.75"_s, u"8.25"_s, u"14.50"_s}));
    EXPECT_TRUE(dialogs.shown.empty());
}

} // namespace
