// Purchase orders: line checks, suppliers created on the fly, replacing a line, the total,
// deletion, cancel, navigation and load.
#include "common/values.h"
#include "stock/purchase_orders.h"
#include "stock/stock.h"
#include "stock_fixture.h"

using namespace Qt::StringLiterals;

namespace {

// The default date of these tests; the constructor types it into the form, and the stored rows are
// compared against it.
const QString TODAY = u"14/03/2026"_s;

class PurchaseOrderTest : public StockFixture {
protected:
    // Product 1 has 10 in stock and an 850.00 purchase price; product 2 has none in stock.
    // Quantities and amounts are stored as integers in hundredths, so 1000 is 10.00 and 85000 is
    // 850.00.
    PurchaseOrderTest()
    {
        addProduct(1, u"CIMENTERIE"_s, u"CIMENT 50KG"_s, u"SAC"_s, 1000, 85000, 98000, 93000);
        addProduct(2, u"BRIQUES"_s, u"BRIQUE"_s, u"U"_s, 0, 2500, 3000);
        addClientSupplier(1, u"SARL ATLAS"_s, -100000, u"F"_s);
        form.date = TODAY;
        newPurchaseOrder(env, form);
        form.supplier = u"SARL ATLAS"_s;
    }
    // Types a whole line and validates it. The date and supplier already in the form go with the
    // line.
    void validate(const QString& product, const QString& quantity, const QString& unitPrice)
    {
        typeLine(form, product, quantity, unitPrice);
        validatePurchaseOrderLine(env, form);
    }
    // Reads every stored line in insertion order. Quantity, unit price and amount come back as
    // integers in hundredths.
    Rows stored() { return rows(DB_BC, u"select Numdoc,DateDoc,CodeCF,CodeProd,Um,Qte,Pu,Mnt from fbc order by rowid"_s); }

    PurchaseOrderForm form;
};

TEST_F(PurchaseOrderTest, LinesAreWrittenListedAndTotalled)
{
    EXPECT_EQ(form.number, u"1"_s);
    EXPECT_EQ(env.state.lastNewPurchaseOrderNumber, 1);
    EXPECT_EQ(form.focus, PurchaseOrderField::Supplier);
    validate(u"CIMENT 50KG"_s, u"10"_s, u"850"_s);
    // Amounts are cut to the hundredth: 1.25 x 0.03 is 0.03.
    validate(u"BRIQUE"_s, u"1.25"_s, u"0.03"_s);
    EXPECT_TRUE(dialogs.shown.empty());
    // 10 x 850 is stored as Qte 1000, Pu 85000 and Mnt 850000. The BRIQUE line stores 125 x 3, cut
    // to 3. Both lines take unit U and supplier code 1.
    EXPECT_EQ(stored(), Rows({{u"1"_s, TODAY, u"1"_s, u"1"_s, u"U"_s, u"1000"_s, u"85000"_s, u"850000"_s},
                              {u"1"_s, TODAY, u"1"_s, u"2"_s, u"U"_s, u"125"_s, u"3"_s, u"3"_s}}));
    EXPECT_EQ(form.lines.rows, Rows({{u"1"_s, u"CIMENT 50KG"_s, u"U"_s, u"10.00"_s, u"850.00"_s, u"8 500.00"_s},
                                     {u"2"_s, u"BRIQUE"_s, u"U"_s, u"1.25"_s, u"0.03"_s, u"0.03"_s}}));
    // 8 500.00 + 0.03 gives 8 500.03, and the total text ends in a space.
    EXPECT_EQ(form.total, u"8 500.03 "_s);
    // After a good line the product is cleared and the focus goes back to it, ready for the next
    // line.
    EXPECT_EQ(form.product, QString());
    EXPECT_EQ(form.focus, PurchaseOrderField::Product);
    // An order moves no stock.
    EXPECT_EQ(computeStock(env, u"1"_s, u"1000"_s).value, Amount::fromUnits(10));
}

TEST_F(PurchaseOrderTest, ARefusedLineShowsItsMessageAndWritesNothing)
{
    struct Case {
        QString PurchaseOrderForm::*member;
        QString value;
        const char* message;
    };
    const Case cases[] = {
        {&PurchaseOrderForm::date, u"31/02/2026"_s, "Date incorrecte !"},
        {&PurchaseOrderForm::supplier, QString(), "Nom de fournisseur incorrect !"},
        {&PurchaseOrderForm::product, QString(), "Désignation du produit incorrecte !"},
        {&PurchaseOrderForm::quantity, u"0"_s, "Quantité incorrecte !"},
        {&PurchaseOrderForm::quantity, u"DIX"_s, "Quantité incorrecte !"},
        {&PurchaseOrderForm::unitPrice, u"0"_s, "Prix unitaire incorrect !"},
        {&PurchaseOrderForm::unitPrice, u"-5"_s, "Prix unitaire incorrect !"},
        {&PurchaseOrderForm::product, u"PRODUIT INCONNU"_s, "Ce produit n'existe pas !"},
    };
    // Each case starts from a valid line with a supplier not yet in fCF and then breaks one field,
    // so the single message shown is the one for that field.
    for (const Case& c : cases) {
        PurchaseOrderForm attempt = form;
        typeLine(attempt, u"CIMENT 50KG"_s, u"2"_s, u"10"_s);
        attempt.supplier = u"FOURNISSEUR NOUVEAU"_s;
        attempt.*c.member = c.value;
        validatePurchaseOrderLine(env, attempt);
        EXPECT_EQ(shown(), std::vector<ShownBox>{error(c.message)}) << qUtf8Printable(c.value);
        // A refusal leaves the typed product in the form; only the cases that change the product
        // show another value.
        EXPECT_EQ(attempt.product, c.member == &PurchaseOrderForm::product ? c.value : u"CIMENT 50KG"_s);
    }
    // No line is written, and the unknown supplier is not created even when only the product is
    // refused. An unknown product is refused, not added.
    EXPECT_TRUE(stored().empty());
    EXPECT_EQ(rows(DB_CF, u"select count(*) from fCF"_s), Rows({{u"1"_s}}));
}

TEST_F(PurchaseOrderTest, ANewSupplierIsCreatedWithTheLineOrNotAtAll)
{
    form.supplier = u"ETS NOUVEAU"_s;
    // The trigger makes the fbc insert fail, and the dialog text starts with the database's own
    // message.
    exec(DB_BC, u"CREATE TRIGGER bc.refuse_line BEFORE INSERT ON fbc BEGIN SELECT RAISE(ABORT, 'disk full'); END"_s);
    validate(u"CIMENT 50KG"_s, u"2"_s, u"10"_s);
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_TRUE(dialogs.takeShown()[0].text.startsWith(u"disk full"_s));
    // The new supplier was not kept either, so supplier and line are kept or dropped together.
    EXPECT_EQ(rows(DB_CF, u"select count(*) from fCF"_s), Rows({{u"1"_s}}));
    EXPECT_TRUE(form.lines.isEmpty());

    exec(DB_BC, u"DROP TRIGGER bc.refuse_line"_s);
    // The refused line left the form as typed, so it can be validated again without retyping. The
    // supplier then gets the next code, 2, with filler fields, balance 0 and type F.
    validatePurchaseOrderLine(env, form);
    EXPECT_TRUE(dialogs.shown.empty());
    EXPECT_EQ(rows(DB_CF, u"select * from fCF where CF='ETS NOUVEAU'"_s),
              Rows({{u"2"_s, u"ETS NOUVEAU"_s, u"x"_s, u"x"_s, u"x"_s, u"x"_s, u"x"_s, u"x"_s, u"0"_s, u"F"_s}}));
    EXPECT_EQ(rows(DB_BC, u"select CodeCF from fbc"_s), Rows({{u"2"_s}}));
}

TEST_F(PurchaseOrderTest, ValidatingAProductAgainKeepsOneLineWithTheLastFigures)
{
    validate(u"CIMENT 50KG"_s, u"10"_s, u"850"_s);
    validate(u"BRIQUE"_s, u"100"_s, u"25"_s);
    form.date = u"16/03/2026"_s;
    validate(u"CIMENT 50KG"_s, u"4"_s, u"900"_s);
    EXPECT_TRUE(dialogs.shown.empty());
    // CIMENT keeps first place in rowid order, with the new date and 4 x 900 = 3 600.00, so its
    // row is rewritten rather than appended. BRIQUE keeps its own date.
    EXPECT_EQ(stored(), Rows({{u"1"_s, u"16/03/2026"_s, u"1"_s, u"1"_s, u"U"_s, u"400"_s, u"90000"_s, u"360000"_s},
                              {u"1"_s, TODAY, u"1"_s, u"2"_s, u"U"_s, u"10000"_s, u"2500"_s, u"250000"_s}}));
    EXPECT_EQ(form.lines.rows[0], QStringList({u"1"_s, u"CIMENT 50KG"_s, u"U"_s, u"4.00"_s, u"900.00"_s, u"3 600.00"_s}));
    EXPECT_EQ(form.lines.size(), 2);
    // 3 600.00 + 100 x 25.00 = 6 100.00.
    EXPECT_EQ(form.total, u"6 100.00 "_s);
}

TEST_F(PurchaseOrderTest, DeletingALineReloadsAndCancellingAsksFirst)
{
    validate(u"CIMENT 50KG"_s, u"10"_s, u"850"_s);
    validate(u"BRIQUE"_s, u"100"_s, u"25"_s);
    // Row 1 of the list is BRIQUE. Picking it fills the product, its code and its figures from
    // that row.
    selectPurchaseOrderListRow(env, form, 1);
    EXPECT_EQ(form.product, u"BRIQUE"_s);
    EXPECT_EQ(form.quantity, u"100.00"_s);
    EXPECT_EQ(form.unitPrice, u"25.00"_s);
    EXPECT_EQ(form.productCode, u"2"_s);
    // Only the picked product's line goes; the list and the total show the one line left, 8
    // 500.00.
    deletePurchaseOrderLine(env, form);
    EXPECT_EQ(rows(DB_BC, u"select CodeProd from fbc"_s), Rows({{u"1"_s}}));
    EXPECT_EQ(form.lines.size(), 1);
    EXPECT_EQ(form.total, u"8 500.00 "_s);
    EXPECT_EQ(form.product, QString());
    EXPECT_TRUE(dialogs.shown.empty());

    // No answer is queued for the yes/no box, and the line stays.
    cancelPurchaseOrder(env, form);
    EXPECT_EQ(shown(), std::vector<ShownBox>(
                           {{u"yesno"_s, u"Confirmation"_s, u"Etes-vous sûr de vouloir annuler ce bon de commande?"_s}}));
    EXPECT_EQ(stored().size(), 1u);
    // With Yes queued, the order's lines are deleted and the form's lines, supplier and total are
    // cleared.
    dialogs.answers.push_back(Dialogs::Answer::Yes);
    cancelPurchaseOrder(env, form);
    EXPECT_TRUE(stored().empty());
    EXPECT_TRUE(form.lines.isEmpty());
    EXPECT_EQ(form.supplier, QString());
    EXPECT_EQ(form.total, QString());
}

TEST_F(PurchaseOrderTest, LoadingShowsTheDateAndSupplierOfTheFirstLine)
{
    // The second line is written to order 1 with a later date and another supplier, whose type is
    // X.
    addClientSupplier(2, u"ETS BENALI"_s, 0, u"X"_s);
    validate(u"CIMENT 50KG"_s, u"10"_s, u"850"_s);
    form.date = u"20/03/2026"_s;
    form.supplier = u"ETS BENALI"_s;
    validate(u"BRIQUE"_s, u"100"_s, u"25"_s);
    newPurchaseOrder(env, form);
    EXPECT_EQ(form.number, u"2"_s);

    // Order 1 shows the date and supplier of its first line, not those typed for the second. Its
    // total is 8 500.00 + 2 500.00 = 11 000.00.
    previousPurchaseOrder(env, form);
    EXPECT_EQ(form.number, u"1"_s);
    EXPECT_EQ(form.date, TODAY);
    EXPECT_EQ(form.supplier, u"SARL ATLAS"_s);
    EXPECT_EQ(form.lines.size(), 2);
    EXPECT_EQ(form.total, u"11 000.00 "_s);
    // Forward to the number F6 proposed, which has no lines yet, and no further.
    nextPurchaseOrder(env, form);
    EXPECT_EQ(form.number, u"2"_s);
    EXPECT_TRUE(form.lines.isEmpty());
    EXPECT_EQ(form.supplier, QString());
    // 2 is the last number newPurchaseOrder gave, so the call stays on it.
    nextPurchaseOrder(env, form);
    EXPECT_EQ(form.number, u"2"_s);
}

TEST_F(PurchaseOrderTest, TheProductBoxShowsCodeStockAndPurchasePrice)
{
    form.product = u"CIMENT 50KG"_s;
    // An exact product name fills its code and its stock of 10.
    purchaseOrderProductChanged(env, form);
    EXPECT_EQ(form.productCode, u"1"_s);
    EXPECT_EQ(form.stock, u"10"_s);
    // Fills the unit price with the product's purchase price.
    showPurchaseOrderProduct(env, form);
    EXPECT_EQ(form.unitPrice, u"850.00"_s);
    form.product = u"CIMENT"_s;
    // A name that only starts a product's name clears the code and the stock.
    purchaseOrderProductChanged(env, form);
    EXPECT_EQ(form.productCode, QString());
    EXPECT_EQ(form.stock, QString());
}

} // namespace
