// Manual stock regularisations: line checks, the stock test of an exit, replacing a line,
// products created on the fly, deletion, cancel, navigation, and the stock they move.
#include "common/values.h"
#include "stock/regularisations.h"
#include "stock/stock.h"
#include "stock_fixture.h"

using namespace Qt::StringLiterals;

namespace {

const QString TODAY = u"14/03/2026"_s;

class RegularisationTest : public StockFixture {
protected:
    RegularisationTest()
    {
        // 12.75 in stock.
        addProduct(1, u"CIMENTERIE"_s, u"CIMENT 50KG"_s, u"SAC"_s, 1275, 85000, 98000, 93000);
        form.date = TODAY;
        newRegularisation(env, form);
    }
    void validate(const QString& product, const QString& entered, const QString& takenOut, const QString& reason = u"CASSE"_s)
    {
        form.product = product;
        form.entered = entered;
        form.takenOut = takenOut;
        form.reason = reason;
        validateRegularisationLine(env, form);
    }
    Rows stored() { return rows(DB_BRS, u"select Numdoc,DateDoc,codeProd,qe,qs,obs from fbrs order by rowid"_s); }
    Amount stockOf(const QString& code, const QString& initial) { return computeStock(env, code, initial).value; }

    RegularisationForm form;
};

TEST_F(RegularisationTest, AnEntryLineIsWrittenListedAndRaisesTheStock)
{
    EXPECT_EQ(form.number, u"1"_s);
    EXPECT_EQ(env.state.lastNewRegularisationNumber, 1);
    validate(u"CIMENT 50KG"_s, u"5"_s, QString(), u"INVENTAIRE"_s);
    EXPECT_TRUE(dialogs.shown.empty());
    EXPECT_EQ(stored(), Rows({{u"1"_s, TODAY, u"1"_s, u"500"_s, u"0"_s, u"INVENTAIRE"_s}}));
    EXPECT_EQ(rows(DB_BRS, u"select DateNum from fbrs"_s), Rows({{toDateNumText(TODAY)}}));
    EXPECT_EQ(form.lines.rows, Rows({{u"1"_s, u"CIMENT 50KG"_s, u"5.00"_s, u"0.00"_s, u"INVENTAIRE"_s}}));
    EXPECT_EQ(form.product, QString());
    EXPECT_EQ(form.reason, QString());
    EXPECT_EQ(form.focus, RegularisationField::Product);
    EXPECT_EQ(stockOf(u"1"_s, u"1275"_s), Amount::fromCents(1775));

    // The next F6 proposes the next number; half a unit is a quantity too.
    newRegularisation(env, form);
    EXPECT_EQ(form.number, u"2"_s);
    validate(u"CIMENT 50KG"_s, QString(), u"0.50"_s);
    EXPECT_TRUE(dialogs.shown.empty());
    EXPECT_EQ(stockOf(u"1"_s, u"1275"_s), Amount::fromCents(1725));
}

TEST_F(RegularisationTest, ARefusedLineShowsItsMessageAndWritesNothing)
{
    struct Case {
        QString date, product, entered, takenOut, reason;
        const char* message;
    };
    const Case cases[] = {
        {u"01/01/2013"_s, u"CIMENT 50KG"_s, u"5"_s, QString(), u"X"_s, "Date incorrecte !"},
        {u"31/02/2026"_s, u"CIMENT 50KG"_s, u"5"_s, QString(), u"X"_s, "Date incorrecte !"},
        {TODAY, QString(), u"5"_s, QString(), u"X"_s, "Désignation du produit incorrecte !"},
        {TODAY, u"CIMENT 50KG"_s, QString(), QString(), u"X"_s, "Quantités incorrectes !"},
        {TODAY, u"CIMENT 50KG"_s, u"0"_s, u"0.00"_s, u"X"_s, "Quantités incorrectes !"},
        {TODAY, u"CIMENT 50KG"_s, u"5"_s, u"2"_s, u"X"_s, "Quantités incorrectes !"},
        // A negative entry would be an exit in disguise; letters are no quantity.
        {TODAY, u"CIMENT 50KG"_s, u"-5"_s, u"2"_s, u"X"_s, "Quantités incorrectes !"},
        {TODAY, u"CIMENT 50KG"_s, u"5A"_s, QString(), u"X"_s, "Quantités incorrectes !"},
        {TODAY, u"CIMENT 50KG"_s, u"5"_s, QString(), u"  "_s, "Indiquez le motif ! (observations)"},
        // A product that does not exist yet has nothing to take out.
        {TODAY, u"PRODUIT NOUVEAU"_s, QString(), u"1"_s, u"X"_s, "Cette quantité n'est pas disponible en stock !"},
    };
    for (const Case& c : cases) {
        form.date = c.date;
        validate(c.product, c.entered, c.takenOut, c.reason);
        EXPECT_EQ(shown(), std::vector<ShownBox>{error(c.message)})
            << qUtf8Printable(c.product + u" "_s + c.entered + u"/"_s + c.takenOut);
    }
    EXPECT_TRUE(stored().empty());
    EXPECT_TRUE(form.lines.isEmpty());
    EXPECT_EQ(rows(DB_PROD, u"select count(*) from fprod"_s), Rows({{u"1"_s}}));
}

// The stock is 12.75 while its display shows 12: an exit is tested against the real quantity.
TEST_F(RegularisationTest, AnExitIsTestedAgainstTheStockInHundredths)
{
    const std::pair<QString, bool> cases[] = {{u"12"_s, true}, {u"12.50"_s, true}, {u"12.75"_s, true}, {u"12.76"_s, false}};
    for (const auto& [exit, accepted] : cases) {
        newRegularisation(env, form);
        validate(u"CIMENT 50KG"_s, QString(), exit);
        EXPECT_EQ(shown(), accepted ? std::vector<ShownBox>{} : std::vector<ShownBox>{error("Cette quantité n'est pas disponible en stock !")})
            << qUtf8Printable(exit);
        exec(DB_BRS, u"delete from fbrs"_s);
    }
}

TEST_F(RegularisationTest, ValidatingAProductAgainReplacesItsLineAndGivesItsOwnExitBack)
{
    validate(u"CIMENT 50KG"_s, QString(), u"12.75"_s, u"CASSE"_s);
    ASSERT_TRUE(dialogs.shown.empty());
    EXPECT_EQ(stockOf(u"1"_s, u"1275"_s), Amount());

    // The stock is 0 now, but the line's own exit comes back before the test.
    form.date = u"15/03/2026"_s;
    validate(u"CIMENT 50KG"_s, QString(), u"10"_s, u"VOL"_s);
    EXPECT_TRUE(dialogs.shown.empty());
    EXPECT_EQ(stored(), Rows({{u"1"_s, u"15/03/2026"_s, u"1"_s, u"0"_s, u"1000"_s, u"VOL"_s}}));
    EXPECT_EQ(form.lines.rows, Rows({{u"1"_s, u"CIMENT 50KG"_s, u"0.00"_s, u"10.00"_s, u"VOL"_s}}));
    validate(u"CIMENT 50KG"_s, QString(), u"13"_s, u"VOL"_s);
    EXPECT_EQ(shown(), std::vector<ShownBox>{error("Cette quantité n'est pas disponible en stock !")});

    // An entry replaced by an exit: the entry is taken back first.
    newRegularisation(env, form);
    validate(u"CIMENT 50KG"_s, u"4"_s, QString());
    EXPECT_EQ(stockOf(u"1"_s, u"1275"_s), Amount::fromUnits(4) + Amount::fromCents(275));
    validate(u"CIMENT 50KG"_s, QString(), u"3"_s);
    EXPECT_EQ(shown(), std::vector<ShownBox>{error("Cette quantité n'est pas disponible en stock !")});
    validate(u"CIMENT 50KG"_s, QString(), u"2.75"_s);
    EXPECT_TRUE(dialogs.shown.empty());
    EXPECT_EQ(stockOf(u"1"_s, u"1275"_s), Amount());
}

// An exit, or a line replaced by a smaller movement, that takes the stock below the minimum warns
// after it is saved.
TEST_F(RegularisationTest, ALineThatTakesTheStockBelowItsMinimumWarns)
{
    exec(DB_PROD, u"insert into fprodmin (CodeProd,QteMin) values (1,1000)"_s); // 12.75 in stock, minimum 10
    validate(u"CIMENT 50KG"_s, QString(), u"2.75"_s); // 10.00: at the minimum
    EXPECT_TRUE(dialogs.shown.empty());
    validate(u"CIMENT 50KG"_s, QString(), u"3"_s); // the line replaced: 9.75
    EXPECT_EQ(shown(), (std::vector<ShownBox>{{u"message"_s, u"Stock minimum"_s,
                                               u"Attention : le stock de « CIMENT 50KG » (9.75) est passé sous le stock minimum (10.00) !"_s}}));
    EXPECT_EQ(stored().size(), 1u);

    newRegularisation(env, form);
    validate(u"CIMENT 50KG"_s, u"2"_s, QString()); // 11.75: an entry never warns
    EXPECT_TRUE(dialogs.shown.empty());
    validate(u"CIMENT 50KG"_s, u"0.25"_s, QString()); // the entry made smaller: 10.00, still not below
    EXPECT_TRUE(dialogs.shown.empty());
    validate(u"CIMENT 50KG"_s, u"0.10"_s, QString()); // 9.85
    EXPECT_EQ(shown().size(), 1u);
}

TEST_F(RegularisationTest, AnUnknownDesignationBecomesAProductSoldByTheUnit)
{
    validate(u"BRIQUE ROUGE"_s, u"100"_s, QString(), u"TROUVE EN DEPOT"_s);
    EXPECT_TRUE(dialogs.shown.empty());
    EXPECT_EQ(rows(DB_PROD, u"select * from fprod where prod='BRIQUE ROUGE'"_s),
              Rows({{u"2"_s, u""_s, u""_s, u"BRIQUE ROUGE"_s, u"U"_s, u"0"_s, u"200"_s, u"400"_s, u"300"_s}}));
    EXPECT_EQ(stored(), Rows({{u"1"_s, TODAY, u"2"_s, u"10000"_s, u"0"_s, u"TROUVE EN DEPOT"_s}}));
}

TEST_F(RegularisationTest, ALineThatCannotBeWrittenLeavesNoProductBehind)
{
    exec(DB_BRS, u"CREATE TRIGGER brs.refuse_line BEFORE INSERT ON fbrs BEGIN SELECT RAISE(ABORT, 'disk full'); END"_s);
    validate(u"BRIQUE ROUGE"_s, u"100"_s, QString());
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_TRUE(dialogs.shown[0].text.startsWith(u"disk full"_s)) << qUtf8Printable(dialogs.shown[0].text);
    EXPECT_EQ(rows(DB_PROD, u"select count(*) from fprod"_s), Rows({{u"1"_s}}));
    EXPECT_TRUE(form.lines.isEmpty());
    EXPECT_EQ(form.product, u"BRIQUE ROUGE"_s); // kept as typed, to try again
}

TEST_F(RegularisationTest, DeletingALineCancellingAndPickingARow)
{
    addProduct(2, u"BRIQUES"_s, u"BRIQUE"_s, u"U"_s, 0, 2500, 3000);
    validate(u"CIMENT 50KG"_s, u"1"_s, QString());
    validate(u"BRIQUE"_s, u"20"_s, QString(), u"RETOUR"_s);

    // A picked row comes back into the fields with its product's stock.
    selectRegularisationListRow(env, form, 1);
    EXPECT_EQ(form.product, u"BRIQUE"_s);
    EXPECT_EQ(form.entered, u"20.00"_s);
    EXPECT_EQ(form.takenOut, u"0.00"_s);
    EXPECT_EQ(form.reason, u"RETOUR"_s);
    EXPECT_EQ(form.stock, u"20"_s);
    deleteRegularisationLine(env, form);
    EXPECT_EQ(rows(DB_BRS, u"select codeProd from fbrs"_s), Rows({{u"1"_s}}));
    EXPECT_EQ(form.lines.rows.size(), 1u);
    EXPECT_EQ(form.product, QString());
    // A designation without a line is ignored.
    form.product = u"BRIQUE"_s;
    deleteRegularisationLine(env, form);
    EXPECT_TRUE(dialogs.shown.empty());

    // Cancelling asks; No keeps the BRS.
    cancelRegularisation(env, form);
    EXPECT_EQ(shown(), std::vector<ShownBox>({{u"yesno"_s, u"Confirmation"_s, u"Etes-vous sûr de vouloir annuler ce brs?"_s}}));
    EXPECT_EQ(stored().size(), 1u);
    dialogs.answers.push_back(Dialogs::Answer::Yes);
    cancelRegularisation(env, form);
    EXPECT_TRUE(stored().empty());
    EXPECT_TRUE(form.lines.isEmpty());
    EXPECT_EQ(form.number, u"1"_s);
}

TEST_F(RegularisationTest, NavigationLoadsEachNumberUpToTheLastProposedOne)
{
    validate(u"CIMENT 50KG"_s, u"1"_s, QString(), u"UN"_s);
    newRegularisation(env, form); // 2, left without lines
    newRegularisation(env, form);
    EXPECT_EQ(form.number, u"2"_s);
    exec(DB_BRS, u"insert into fbrs values(3,'14/03/2026',0,1,0,100,'TROIS')"_s);

    previousRegularisation(env, form);
    EXPECT_EQ(form.number, u"1"_s);
    EXPECT_EQ(form.lines.rows, Rows({{u"1"_s, u"CIMENT 50KG"_s, u"1.00"_s, u"0.00"_s, u"UN"_s}}));
    previousRegularisation(env, form); // nothing below 1
    EXPECT_EQ(form.number, u"1"_s);
    nextRegularisation(env, form);
    EXPECT_EQ(form.number, u"2"_s);
    EXPECT_TRUE(form.lines.isEmpty());
    // Number 3 exists, but F6 never proposed it in this run.
    nextRegularisation(env, form);
    EXPECT_EQ(form.number, u"2"_s);
}

// What a BRS takes out shows wherever the stock is shown: on the delivery tab too.
TEST_F(RegularisationTest, TheDeliveryTabShowsTheStockAfterARegularisation)
{
    validate(u"CIMENT 50KG"_s, QString(), u"10"_s);
    DeliveryForm delivery;
    delivery.product = u"CIMENT 50KG"_s;
    showDeliveryProduct(env, delivery);
    EXPECT_EQ(delivery.stock, u"2"_s);
    form.product = u"CIMENT 50KG"_s;
    showRegularisationProduct(env, form);
    EXPECT_EQ(form.stock, u"2"_s);
}

} // namespace
