// The stock card: the stock on the eve of the period, the period's movements in date order with
// the running stock, the totals, the colours; and the checks of its fields.
#include "reports/stock_card.h"

#include "stock_reports_fixture.h"

using namespace Qt::StringLiterals;

namespace {

// Every test starts from two parties, 1 and 2, and two products; CIMENT 50KG's opening quantity of
// 1000 shows as 10.00 in the expected opening stock, so quantities are kept in hundredths.
class StockCardTest : public StockReportsFixture {
protected:
    StockCardTest()
    {
        addClientSupplier(1, u"SARL ATLAS"_s);
        addClientSupplier(2, u"BATIR PLUS"_s);
        addProduct(1, u"LIANTS"_s, u"CIMENT 50KG"_s, 1000, 85000, 98000);
        addProduct(2, u"LIANTS"_s, u"PLATRE"_s, 0, 1000, 1200);
    }
    // Builds a fresh form holding only the fields to check, with an empty list.
    StockCardForm card(const QString& product, const QString& from, const QString& to)
    {
        StockCardForm form;
        form.product = product;
        form.from = from;
        form.to = to;
        return form;
    }
};

TEST_F(StockCardTest, ListsTheOpeningStockThenTheMovementsOfThePeriodWithTheRunningStock)
{
    // The addNote arguments are document number, date, party code, product code and quantity; the
    // regularisation takes an inward then an outward quantity.
    addNote(DB_BR, 1, u"28/02/2026"_s, 1, 1, 500);     // the day before: in the opening stock
    addRegularisation(1, u"15/02/2026"_s, 1, 0, 200);
    addNote(DB_BR, 2, u"01/03/2026"_s, 1, 1, 300);     // on the first day: a movement
    // On 10/03 the rows come out receipt, then delivery, then regularisation, whatever their
    // insertion order.
    addRegularisation(2, u"10/03/2026"_s, 1, 50, 0);   // same day as a delivery: after it
    addNote(DB_BL, 1, u"10/03/2026"_s, 2, 1, 2000);
    addNote(DB_BR, 3, u"10/03/2026"_s, 9, 1, 100);     // supplier no longer there
    addNote(DB_BL, 2, u"31/03/2026"_s, 2, 1, 100);     // the last day
    addNote(DB_BL, 3, u"01/04/2026"_s, 2, 1, 700);     // after the period
    addNote(DB_BR, 4, u"05/03/2026"_s, 1, 2, 900);     // another product

    // Trace of the running stock: 13.00 + 3.00 = 16.00, + 1.00 = 17.00, - 20.00 = -3.00, + 0.50 =
    // -2.50, - 1.00 = -3.50; the totals row sums 4.50 in and 21.00 out.
    StockCardForm form = card(u"CIMENT 50KG"_s, u"01/03/2026"_s, u"31/03/2026"_s);
    showStockCard(env, form);
    EXPECT_TRUE(dialogs.shown.empty());
    // 10.00 + 5.00 - 2.00 before the period.
    EXPECT_EQ(form.list.rows, Rows({
                                  {u""_s, u""_s, u""_s, u" ANCIEN STOCK ..."_s, u""_s, u""_s, u"13.00"_s},
                                  {u"01/03/2026"_s, u"BR"_s, u"2"_s, u"Réception  ( SARL ATLAS )"_s, u"3.00"_s, u"0.00"_s, u"16.00"_s},
                                  {u"10/03/2026"_s, u"BR"_s, u"3"_s, u"Réception  ( inconnu )"_s, u"1.00"_s, u"0.00"_s, u"17.00"_s},
                                  {u"10/03/2026"_s, u"BL"_s, u"1"_s, u"Vente (Livraison)  ( BATIR PLUS )"_s, u"0.00"_s, u"20.00"_s,
                                   u"-3.00"_s},
                                  {u"10/03/2026"_s, u"BRS"_s, u"2"_s, u"Régul. stock BRS"_s, u"0.50"_s, u"0.00"_s, u"-2.50"_s},
                                  {u"31/03/2026"_s, u"BL"_s, u"2"_s, u"Vente (Livraison)  ( BATIR PLUS )"_s, u"0.00"_s, u"1.00"_s,
                                   u"-3.50"_s},
                                  {u""_s, u""_s, u""_s, u"TOTAUX..."_s, u"4.50"_s, u"21.00"_s, u"-3.50"_s},
                              }));
    // Tones alternate from the opening row, counted as odd at index 0.
    EXPECT_EQ(form.list.toneOf(0), CARD_ODD_ROW_TONE);
    EXPECT_EQ(form.list.toneOf(1), CARD_EVEN_ROW_TONE);
    EXPECT_EQ(form.list.toneOf(5), CARD_EVEN_ROW_TONE);
    // The totals row colours single cells as well as taking a tone.
    EXPECT_EQ(form.list.backgroundOf(6, CARD_NUMBER), 0x616161);
    EXPECT_EQ(form.list.backgroundOf(6, CARD_BALANCE), 0x82BCEF);
    EXPECT_EQ(form.list.alignmentOf(CARD_LABEL), ALIGN_CENTRE);
    EXPECT_EQ(form.list.alignmentOf(CARD_IN), ALIGN_RIGHT);
    // The form keeps the product the list was built for, separate from the editable field.
    EXPECT_EQ(form.listedProduct, u"CIMENT 50KG"_s);

    // The printed text of a movement names its document; the opening and totals rows their label.
    EXPECT_EQ(printedMovementText(form.list.rows[1]), u"Réception  ( SARL ATLAS ) BR N°2"_s);
    // The opening row has no document type or number, so only its label is printed.
    EXPECT_EQ(printedMovementText(form.list.rows[0]), u" ANCIEN STOCK ..."_s);
}

TEST_F(StockCardTest, APeriodWithoutMovementGivesTheOpeningAndTheTotals)
{
    // This receipt predates the period, so it only feeds the 2.50 opening stock.
    addNote(DB_BR, 1, u"01/01/2026"_s, 1, 2, 250);
    StockCardForm form = card(u"PLATRE"_s, u"01/03/2026"_s, u"31/03/2026"_s);
    showStockCard(env, form);
    EXPECT_EQ(form.list.rows, Rows({
                                  {u""_s, u""_s, u""_s, u" ANCIEN STOCK ..."_s, u""_s, u""_s, u"2.50"_s},
                                  {u""_s, u""_s, u""_s, u"TOTAUX..."_s, u"0.00"_s, u"0.00"_s, u"2.50"_s},
                              }));
    // With no movements, the totals row follows straight after the opening row and repeats its
    // balance with zero in and out.
    EXPECT_EQ(form.list.toneOf(1), CARD_TOTALS_TONE);
}

TEST_F(StockCardTest, TheFieldsAreCheckedInOrderAndARefusalLeavesTheListEmpty)
{
    // The cases show the order of the checks: the start date is checked even for a valid product,
    // and the end date before the product, which is why INCONNU fails on its dates first; an
    // inverted period comes next, and the product must match a designation exactly, since CIMENT
    // alone is refused.
    const struct {
        const char* product;
        const char* from;
        const char* to;
        const char* message;
    } cases[] = {
        {"CIMENT 50KG", "01/13/2026", "31/03/2026", "Date début incorrecte !"},
        {"INCONNU", "01/03/2026", "32/03/2026", "Date fin incorrecte !"},
        {"INCONNU", "01/03/2026", "28/02/2026", "Dates incorrectes !"},
        {"CIMENT", "01/03/2026", "31/03/2026", "Ce produit n'existe pas dans la table !"},
    };
    for (const auto& c : cases) {
        StockCardForm form = card(QString::fromUtf8(c.product), QString::fromUtf8(c.from), QString::fromUtf8(c.to));
        // A stale row shows that a refusal clears a list already on screen.
        form.list.append({u"ANCIENNE LIGNE"_s});
        showStockCard(env, form);
        EXPECT_EQ(dialogs.takeShown(), std::vector<ShownBox>({{u"message"_s, u"Erreur"_s, QString::fromUtf8(c.message)}}));
        EXPECT_TRUE(form.list.isEmpty()) << c.message;
    }
}

} // namespace
