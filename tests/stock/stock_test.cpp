// A product's stock, the product lookups of the reception and delivery tabs, the combo lists.
#include "stock/stock.h"
#include "stock_fixture.h"

namespace {

// Two products serve every test here. Code 1, CIMENT 50KG, has an initial quantity of 1000
// hundredths (10 units) and prices 850.00 and 980.00 given in hundredths; its fourth amount,
// 93000, is never proposed on a delivery. Code 2, VERNIS 1L, has no initial quantity and a sale
// price of 0.50.
class StockTest : public StockFixture {
protected:
    StockTest()
    {
        addProduct(1, QStringLiteral("CIMENTERIE"), QStringLiteral("CIMENT 50KG"), QStringLiteral("sac"), 1000, 85000, 98000, 93000);
        addProduct(2, QStringLiteral("PEINTURE"), QStringLiteral("VERNIS 1L"), QStringLiteral("U"), 0, 5, 50);
    }
    // Writes a bare movement row with only its document number, product code and quantity. The
    // table name goes in through arg() because a table cannot be a bound parameter.
    void addRow(DbNumber db, const char* table, int number, const QString& code, const QString& quantity)
    {
        exec(db, QStringLiteral("insert into %1 (Numdoc,CodeProd,Qte) values (?,?,?)").arg(QLatin1String(table)), {number, code, quantity});
    }
};

// Receptions in fBr and qe in fbrs add to the stock; deliveries in fBL and qs subtract from it.
// Rows of product 2 and the 9999 summary row must not count.
TEST_F(StockTest, StockIsTheInitialQuantityPlusEntriesMinusExitsOfThatProductOnly)
{
    addRow(DB_BR, "fBr", 1, QStringLiteral("1"), QStringLiteral("500"));
    addRow(DB_BR, "fBr", 1, QStringLiteral("9999"), QString()); // a summary row: never a movement
    addRow(DB_BR, "fBr", 2, QStringLiteral("2"), QStringLiteral("700"));
    addRow(DB_BL, "fBL", 1, QStringLiteral("1"), QStringLiteral("225"));
    // Document 1 brings 100 hundredths of product 1 in, and document 2 takes 50 out.
    exec(DB_BRS, QStringLiteral("insert into fbrs (Numdoc,codeProd,qe,qs) values (1,1,100,0), (2,1,0,50)"));

    // The product code and its initial quantity are passed as text, as they are read from the
    // product table.
    const StockQuantity stock = computeStock(env, QStringLiteral("1"), QStringLiteral("1000"));
    // 1000 + 500 - 225 + 100 - 50 = 1325 hundredths.
    EXPECT_EQ(stock.value.cents(), 1000 + 500 - 225 + 100 - 50);
    EXPECT_EQ(stock.text, QStringLiteral("1325"));
    // The display keeps whole units only: 1325 hundredths gives "13", not "13.25".
    EXPECT_EQ(stock.display, QStringLiteral("13"));
    // No movement: the initial quantity; a Qi of 0 shows nothing.
    EXPECT_EQ(computeStock(env, QStringLiteral("3"), QStringLiteral("0")).display, QString());
    // A delivery equal to a reception leaves the stock unchanged.
    addRow(DB_BL, "fBL", 2, QStringLiteral("2"), QStringLiteral("700"));
    // Product 2 has 0 + 700 - 700, which equals a default-constructed Amount.
    EXPECT_EQ(computeStock(env, QStringLiteral("2"), QStringLiteral("0")).value, Amount());
    EXPECT_TRUE(dialogs.shown.empty());
}

// Hundredths are cut toward zero, never rounded. 15099 shows "150", and anything under one unit
// shows nothing. A negative amount under one unit keeps only its sign, so -50 gives "-".
TEST(StockDisplayText, ShowsWholeUnitsCut)
{
    const std::pair<const char*, const char*> cases[] = {
        {"15000", "150"}, {"15099", "150"}, {"1275", "12"}, {"50", ""}, {"0", ""}, {"-300", "-3"}, {"-5000", "-50"}, {"-50", "-"},
    };
    for (const auto& [stock, shown] : cases) EXPECT_EQ(stockDisplayText(QString::fromLatin1(stock)), QString::fromLatin1(shown)) << stock;
}

// The designation lookup is exact and case-sensitive: the lowercase spelling finds nothing. An
// unknown code gives an empty designation rather than an error.
TEST_F(StockTest, ProductsAreFoundByExactDesignationAndByCode)
{
    EXPECT_EQ(productCodeByName(env, QStringLiteral("VERNIS 1L")), QStringLiteral("2"));
    EXPECT_EQ(productCodeByName(env, QStringLiteral("vernis 1l")), QString());
    EXPECT_EQ(productNameByCode(env, QStringLiteral("1")).designation, QStringLiteral("CIMENT 50KG"));
    EXPECT_EQ(productNameByCode(env, QStringLiteral("77")).designation, QString());
}

// Kind C is a client, F a supplier and X both, so ALPHA shows in the client and the supplier
// lists. Each list comes sorted whatever the insertion order.
TEST_F(StockTest, NameListsOfferTheirKindOfClientSupplierInNameOrder)
{
    addClientSupplier(1, QStringLiteral("ZED"), 0, QStringLiteral("C"));
    addClientSupplier(2, QStringLiteral("BETA"), 0, QStringLiteral("F"));
    addClientSupplier(3, QStringLiteral("ALPHA"), 0, QStringLiteral("X"));
    exec(DB_FAM, QStringLiteral("insert into ffam (fam) values ('PEINTURE'), ('CIMENTERIE'), ('ÉCLAIRAGE')"));
    EXPECT_EQ(namesStartingWith(env.store, NameList::Clients, {}), QStringList({QStringLiteral("ALPHA"), QStringLiteral("ZED")}));
    EXPECT_EQ(namesStartingWith(env.store, NameList::Suppliers, {}), QStringList({QStringLiteral("ALPHA"), QStringLiteral("BETA")}));
    EXPECT_EQ(namesStartingWith(env.store, NameList::ClientsSuppliers, {}),
              QStringList({QStringLiteral("ALPHA"), QStringLiteral("BETA"), QStringLiteral("ZED")}));
    EXPECT_EQ(namesStartingWith(env.store, NameList::Products, {}), QStringList({QStringLiteral("CIMENT 50KG"), QStringLiteral("VERNIS 1L")}));
    // ÉCLAIRAGE sorts between CIMENTERIE and PEINTURE. Plain code-point order would put it last,
    // since É comes after every ASCII capital.
    EXPECT_EQ(fillStockJournalFamilyCombo(env),
              QStringList({QStringLiteral("CIMENTERIE"), QStringLiteral("ÉCLAIRAGE"), QStringLiteral("PEINTURE")}));
}

// Showing a reception product fills the family, both prices, the stock and the current code and
// unit. An empty unit price receives the purchase price.
TEST_F(StockTest, ReturnInTheProductBoxProposesAPriceOnlyIntoAnEmptyUnitPrice)
{
    ReceptionForm reception;
    reception.product = QStringLiteral("CIMENT 50KG");
    showReceptionProduct(env, reception);
    EXPECT_EQ(reception.family, QStringLiteral("CIMENTERIE"));
    EXPECT_EQ(reception.purchasePrice, QStringLiteral("850.00"));
    EXPECT_EQ(reception.salePrice, QStringLiteral("980.00"));
    EXPECT_EQ(reception.unitPrice, QStringLiteral("850.00")); // the purchase price
    EXPECT_EQ(reception.stock, QStringLiteral("10"));
    EXPECT_EQ(reception.current.code, QStringLiteral("1"));
    // The product was added with unit "sac" and is read back as "SAC". The form's own unit stays
    // at its starting "U"; only receptionProductChanged sets it.
    EXPECT_EQ(reception.current.unit, QStringLiteral("SAC"));
    EXPECT_EQ(reception.unit, QStringLiteral("U")); // the unit field is the change handler's

    DeliveryForm delivery;
    delivery.product = QStringLiteral("CIMENT 50KG");
    showDeliveryProduct(env, delivery);
    EXPECT_EQ(delivery.unitPrice, QStringLiteral("980.00")); // the sale price Pvd, not Pvg
    delivery.unitPrice = QStringLiteral("1000");
    // A unit price that is no longer empty is kept by a second call.
    showDeliveryProduct(env, delivery);
    EXPECT_EQ(delivery.unitPrice, QStringLiteral("1000"));
}

// Changing the product of a line takes away what the previous product had put in the line, so
// that Return never sells at another product's price; what the user typed stays.
TEST_F(StockTest, AnotherProductOrNoneReplacesWhatThePreviousProductShowed)
{
    DeliveryForm delivery;
    delivery.product = QStringLiteral("CIMENT 50KG");
    showDeliveryProduct(env, delivery);
    ASSERT_EQ(delivery.unitPrice, QStringLiteral("980.00"));

    delivery.product = QStringLiteral("VERNIS 1L");
    showDeliveryProduct(env, delivery);
    // VERNIS 1L's sale price of 50 hundredths replaces the 980.00 that CIMENT 50KG had shown.
    EXPECT_EQ(delivery.unitPrice, QStringLiteral("0.50")); // its own sale price
    EXPECT_EQ(delivery.family, QStringLiteral("PEINTURE"));
    EXPECT_EQ(delivery.current.code, QStringLiteral("2"));

    // A designation that is no product leaves nothing of the previous one.
    delivery.product = QStringLiteral("CIMENT 50");
    // "CIMENT 50" is only a prefix of a designation, so no product is found and every field the
    // previous product filled is emptied.
    showDeliveryProduct(env, delivery);
    for (const QString* field : {&delivery.unitPrice, &delivery.family, &delivery.salePrice, &delivery.purchasePrice,
                                 &delivery.stock, &delivery.current.code})
        EXPECT_EQ(*field, QString());

    // A price the user typed is his, whatever the product.
    delivery.product = QStringLiteral("CIMENT 50KG");
    showDeliveryProduct(env, delivery);
    delivery.unitPrice = QStringLiteral("1 000.00");
    delivery.product = QStringLiteral("VERNIS 1L");
    // "1 000.00" differs from the 980.00 the previous product showed, so the change handler treats
    // it as typed and keeps it. The family still follows the new product.
    deliveryProductChanged(env, delivery);
    EXPECT_EQ(delivery.unitPrice, QStringLiteral("1 000.00"));
    EXPECT_EQ(delivery.family, QStringLiteral("PEINTURE"));
}

TEST_F(StockTest, AChangeOfTheProductBoxShowsGroupedPricesAndTheUnit)
{
    // A purchase price of 123456 hundredths shows the thousands grouping.
    exec(DB_PROD, QStringLiteral("update fprod set pa=123456 where codeprod=1"));
    ReceptionForm reception;
    reception.product = QStringLiteral("CIMENT 50KG");
    receptionProductChanged(env, reception);
    EXPECT_EQ(reception.purchasePrice, QStringLiteral("1 234.56"));
    // The proposed unit price is ungrouped, so that it can be typed over as it stands.
    EXPECT_EQ(reception.unitPrice, QStringLiteral("1234.56")); // typed over as it stands
    EXPECT_EQ(reception.unit, QStringLiteral("SAC"));

    DeliveryForm delivery;
    delivery.unitPrice = QStringLiteral("10");
    delivery.product = QStringLiteral("CIMENT 50KG");
    // The unit price "10" was typed before any product, so the change handler keeps it while the
    // sale price, unit and stock follow the product.
    deliveryProductChanged(env, delivery);
    EXPECT_EQ(delivery.salePrice, QStringLiteral("980.00"));
    EXPECT_EQ(delivery.unitPrice, QStringLiteral("10"));
    EXPECT_EQ(delivery.unit, QStringLiteral("SAC"));
    EXPECT_EQ(delivery.stock, QStringLiteral("10"));

    // A designation that is no product takes the previous product's unit away, not one the user typed.
    reception.product = QStringLiteral("CIMENT 5");
    // The previous call set unit "SAC" from CIMENT 50KG. "CIMENT 5" is no product, so that unit is
    // taken away.
    receptionProductChanged(env, reception);
    EXPECT_EQ(reception.unit, QString());
    reception.product = QStringLiteral("CIMENT 50KG");
    receptionProductChanged(env, reception);
    reception.unit = QStringLiteral("KG");
    // CIMENT BLANC is not in this fixture, so no product is found. "KG" differs from the SAC the
    // last product put in, so it counts as typed and stays.
    reception.product = QStringLiteral("CIMENT BLANC");
    receptionProductChanged(env, reception);
    EXPECT_EQ(reception.unit, QStringLiteral("KG"));
}

} // namespace
