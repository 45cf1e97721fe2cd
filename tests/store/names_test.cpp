// French order of names, in C++ and in the engine, and the prefix search the name boxes and
// search lists use.
#include <algorithm>
#include <random>


#include "common/values.h"
#include "data_fixture.h"
#include "store/data_folder.h"
#include "store/french_order.h"
#include "store/names.h"

namespace {

// In French dictionary order: accents and case aside, the plain letter first between equals.
const QStringList FRENCH_ORDER{
    QStringLiteral("5 LITRES"),     QStringLiteral("CABLE"),   QStringLiteral("CÂBLE"),  QStringLiteral("CÂBLE 2"),
    QStringLiteral("CIMENT"),       QStringLiteral("COTE"),    QStringLiteral("CÔTE"),   QStringLiteral("ÉCROU"),
    QStringLiteral("ÉLECTRICITÉ"),  QStringLiteral("ENDUIT"),  QStringLiteral("ÉVIER"),  QStringLiteral("FER"),
    QStringLiteral("OEIL"),         QStringLiteral("ŒILLET"),  QStringLiteral("OUTIL"),  QStringLiteral("zinc"),
    QStringLiteral("ZINC BLANC")};

// Gives each name test a store on a fresh Data folder and a quick way to add product names.
class NamesTest : public DataFixture {
protected:
    // Codes are taken from the row count, so on an empty fprod the names get codes 1, 2, 3… in the
    // order given.
    void addProducts(const QStringList& designations)
    {
        Transaction together(store, DB_PROD); // one write to the disk, not one per name
        for (const QString& designation : designations)
            exec(DB_PROD, QStringLiteral("insert into fprod (Codeprod,Prod) values ((select count(*)+1 from fprod),?)"),
                 {designation});
        ASSERT_TRUE(together.commit());
    }
};

TEST(FrenchOrder, AccentsSortWithTheirLetterAndNoTwoNamesAreEqual)
{
    QStringList shuffled = FRENCH_ORDER;
    // A fixed seed makes the shuffle the same on every run.
    std::shuffle(shuffled.begin(), shuffled.end(), std::mt19937(7));
    std::sort(shuffled.begin(), shuffled.end(), [](const QString& a, const QString& b) { return compareFrench(a, b) < 0; });
    // Only a comparison that puts each plain letter before its accented form, such as CABLE before
    // CÂBLE, OEIL before ŒILLET and zinc before ZINC BLANC, gives back the list unchanged.
    EXPECT_EQ(shuffled, FRENCH_ORDER);
    EXPECT_EQ(compareFrench(QStringLiteral("CÔTE"), QStringLiteral("CÔTE")), 0);
    // The two names differ only in case, yet they do not compare equal, so no two different names
    // tie.
    EXPECT_NE(compareFrench(QStringLiteral("CÔTE"), QStringLiteral("côte")), 0);
    // The key upper-cases, strips accents and writes Œ as OE, while keeping apostrophes and
    // spaces.
    EXPECT_EQ(frenchKey(QStringLiteral("Œuvre à l'étal")), QStringLiteral("OEUVRE A L'ETAL"));
}

TEST_F(NamesTest, TheEngineOrdersAsTheProgramDoesThroughTheIndex)
{
    QStringList shuffled = FRENCH_ORDER;
    std::shuffle(shuffled.begin(), shuffled.end(), std::mt19937(3));
    // The names are inserted shuffled so that insertion order cannot produce the expected order.
    addProducts(shuffled);
    // An empty prefix matches every name, so all 17 must come back in French order.
    EXPECT_EQ(namesStartingWith(store, NameList::Products, {}, 0, 100), FRENCH_ORDER);
    // The range and the order come from the FRENCH index, never from a sort of the whole table.
    const Rows plan = rows(DB_PROD, QStringLiteral("EXPLAIN QUERY PLAN SELECT Prod FROM fprod WHERE Prod COLLATE FRENCH >= ? "
                                                   "AND Prod COLLATE FRENCH < ? ORDER BY Prod COLLATE FRENCH LIMIT 50"),
                           {QStringLiteral("A"), QStringLiteral("B")});
    ASSERT_FALSE(plan.empty());
    // The detail column of the plan's last row must name the French index on Prod.
    EXPECT_TRUE(plan.back().last().contains(QStringLiteral("fprod_name_fr"))) << qUtf8Printable(plan.back().last());
    // The engine reports a TEMP B-TREE when it sorts rows itself, so its absence shows the order
    // comes from the index.
    EXPECT_FALSE(plan.back().last().contains(QStringLiteral("TEMP B-TREE")));
}

TEST_F(NamesTest, APrefixFindsNamesWhateverTheirAccentsAndCase)
{
    // The names are inserted already in order. The cases show that a prefix ignores accents and
    // case: "câ" also finds CABLE, and "Z" finds zinc.
    addProducts(FRENCH_ORDER);
    const struct {
        const char* typed;
        QStringList found;
    } cases[] = {
        {"C", {"CABLE", "CÂBLE", "CÂBLE 2", "CIMENT", "COTE", "CÔTE"}},
        {"câ", {"CABLE", "CÂBLE", "CÂBLE 2"}},
        {"ELEC", {"ÉLECTRICITÉ"}},
        {"ÉV", {"ÉVIER"}},
        {"OE", {"OEIL", "ŒILLET"}},
        {"Z", {"zinc", "ZINC BLANC"}},
        {"ZINC B", {"ZINC BLANC"}},
        {"X", {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(namesStartingWith(store, NameList::Products, QString::fromUtf8(c.typed)), c.found) << c.typed;
}

TEST_F(NamesTest, NamesComeAPageAtATimeAndOnlyOfTheirKind)
{
    QStringList many;
    // Three-digit numbers with leading zeros, such as "PRODUIT 007", make text order the same as
    // numeric order.
    for (int i = 0; i < 120; ++i) many.append(QStringLiteral("PRODUIT %1").arg(i, 3, 10, QLatin1Char('0')));
    addProducts(many);
    const QStringList first = namesStartingWith(store, NameList::Products, QStringLiteral("PRO"));
    // This assumes NAME_PAGE is below the 120 names, so the first page is full.
    ASSERT_EQ(first.size(), NAME_PAGE);
    EXPECT_EQ(first.front(), QStringLiteral("PRODUIT 000"));
    // Starting at 100 gives the last 20 names, PRODUIT 100 to PRODUIT 119.
    EXPECT_EQ(namesStartingWith(store, NameList::Products, QStringLiteral("PRO"), 100), many.mid(100));

    // typecf is C, F or X. The expected lists show that X counts as both a client and a supplier.
    for (const auto& [code, name, relation] : {std::tuple{1, "ÉMIR", "C"}, std::tuple{2, "EL BAHIA", "F"}, std::tuple{3, "EDEN", "X"}})
        exec(DB_CF, QStringLiteral("insert into fCF (CodeCF,CF,typecf) values (?,?,?)"), {code, QString::fromUtf8(name), relation});
    // EDEN comes before ÉMIR because D sorts before M once the accent is set aside.
    EXPECT_EQ(namesStartingWith(store, NameList::Clients, QStringLiteral("E")), (QStringList{"EDEN", "ÉMIR"}));
    EXPECT_EQ(namesStartingWith(store, NameList::Suppliers, QStringLiteral("E")), (QStringList{"EDEN", "EL BAHIA"}));
    EXPECT_EQ(namesStartingWith(store, NameList::ClientsSuppliers, QStringLiteral("E")), (QStringList{"EDEN", "EL BAHIA", "ÉMIR"}));
}

TEST_F(NamesTest, AFolderMadeBeforeTheAddedIndexesGetsThemWhenOpened)
{
    // Dropping the added indexes makes the folder look like one made before they existed. CF and
    // BL are reached through their schema names cf and bl.
    for (const char* index : {"fprod_name_fr", "fprod_family_fr"}) exec(DB_PROD, QStringLiteral("DROP INDEX %1").arg(QLatin1String(index)));
    exec(DB_CF, QStringLiteral("DROP INDEX cf.fCF_name_fr"));
    exec(DB_BL, QStringLiteral("DROP INDEX bl.fBL_card")); // the stock card's, added later still
    store.closeAll();
    // An empty message means the folder opened, and opening must have made the dropped indexes
    // again.
    ASSERT_EQ(store.openDatabases(folder()), QString());
    EXPECT_EQ(rows(DB_PROD, QStringLiteral("select name from main.sqlite_master where name like '%_fr' order by name")),
              (Rows{{"fprod_family_fr"}, {"fprod_name_fr"}}));
    EXPECT_EQ(rows(DB_CF, QStringLiteral("select name from cf.sqlite_master where name like '%_fr'")), (Rows{{"fCF_name_fr"}}));
    EXPECT_EQ(rows(DB_BL, QStringLiteral("select name from bl.sqlite_master where name='fBL_card'")), (Rows{{"fBL_card"}}));
}

} // namespace

namespace {

// typed is what the user enters, cell is a shown value, and found is whether the filter must
// match.
struct FilterCase {
    const char* typed;
    const char* cell;
    bool found;
};

// What a list's filter finds, accents, case and the thousands of amounts aside.
const FilterCase FILTER_CASES[] = {
    {"electricite", "ÉLECTRICITÉ", true},
    {"ÉLEC", "electricite", true},
    {"côté", "COTE", true},
    {"oeil", "ŒILLET", true},
    {"œuf", "OEUF", true},
    {"l'eau", "L’EAU DE JAVEL", true},
    {"l’eau", "L'EAU DE JAVEL", true},
    {"l eau", "L'EAU DE JAVEL", false},
    {"  ciment ", "SAC DE CIMENT", true},
    {"ciment gris", "CIMENT BLANC", false},
    {"1234", "1 234.50", true},
    {"1 234,5", "1234.50", true}, // the decimal comma as the point shown
    {"2,", "2, 3", true},
    {"234.5", "12 234.50", true},
    {"-3", "-3.00", true},
    {"zinc", "ZIN C", false},
    {"", "", true},
    {"a", "", false},
};

} // namespace

TEST_F(NamesTest, TheFilterFindsTheTypedTextAlikeInTheProgramAndInTheEngine)
{
    for (const FilterCase& test : FILTER_CASES) {
        const QString typed = QString::fromUtf8(test.typed), cell = QString::fromUtf8(test.cell);
        // The cell sits after an "X" so that the row has several cells, as in the SQL call below.
        EXPECT_EQ(rowMatchesFilter(QStringList{QStringLiteral("X"), cell}, typed), test.found) << test.typed << " in " << test.cell;
        // The engine receives filterKey of the typed text, not the raw text, and its 1 or 0 comes
        // back as text.
        const Rows engine = rows(DB_PROD, QStringLiteral("select FRENCH_CONTAINS(?, 'X', ?)"), {filterKey(typed), cell});
        EXPECT_EQ(engine.at(0).at(0), test.found ? QStringLiteral("1") : QStringLiteral("0")) << test.typed << " in " << test.cell;
    }
    // A match never spans two cells; an amount is searched as the list shows it.
    EXPECT_FALSE(rowMatchesFilter(QStringList{QStringLiteral("AB"), QStringLiteral("CD")}, u"BC"));
    // The engine also keeps each cell apart, so "BC" is not found across "AB" and "CD".
    EXPECT_EQ(rows(DB_PROD, QStringLiteral("select FRENCH_CONTAINS('BC', 'AB', 'CD')")), (Rows{{QStringLiteral("0")}}));
    // Each of the 35 amount and text pairs must match the same way in the shown text and in the
    // engine, which reads the raw cents.
    for (const qint64 cents : {0LL, 5LL, 99LL, -123450LL, 100000000LL})
        for (const char* typed : {"0.0", "0,05", "1234", "-1 234,5", "1 000 000", ".99", "99"}) {
            const bool shown = rowMatchesFilter(QStringList{formatAmount(cents)}, QString::fromUtf8(typed));
            const Rows engine = rows(DB_PROD, QStringLiteral("select AMOUNT_CONTAINS(?, ?)"), {filterKey(QString::fromUtf8(typed)), cents});
            EXPECT_EQ(engine.at(0).at(0), shown ? QStringLiteral("1") : QStringLiteral("0")) << typed << " in " << cents;
        }
    // -123450 cents is -1234.50. Typed with a space and a decimal comma, "-1 234,5" still finds
    // it.
    EXPECT_TRUE(rowMatchesFilter(QStringList{formatAmount(-123450)}, u"-1 234,5"));
}
