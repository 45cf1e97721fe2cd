// The running totals of the stock and of the balances: kept by the files themselves whatever
// writes the lines, made at opening for a folder without them, and set aside only to empty a
// whole table.
#include <sqlite3.h>

#include "data_fixture.h"
#include "stock/stock.h"
#include "treasury/balances.h"

namespace {

// Each test starts from a fresh folder whose files keep running totals through their own triggers.
class RunningTotalsTest : public DataFixture {
protected:
    // A product received, delivered and regularised, and a client with a delivery, a reception
    // and payments both ways: lines, summary rows and NULLs the sums leave out.
    void addMovements()
    {
        // Client 1, with 1000 in Si and typecf X.
        exec(DB_CF, QStringLiteral("insert into fCF (CodeCF,CF,Si,typecf) values (1,'CLIENT',1000,'X')"));
        // Product 7 receives 1500, and the line with a NULL quantity adds nothing. The 9999 line
        // is a summary that takes 20000-5000-100 = 14900 from the balance.
        exec(DB_BR, QStringLiteral("insert into fBr (Numdoc,CodeCF,CodeProd,Qte,ht,ver,remise) values "
                                   "(1,1,7,1500,0,0,0),(1,1,7,NULL,0,0,0),(1,1,9999,0,20000,5000,100)"));
        // Of the two summary lines only the 30000-1000 one counts, because the line whose ver is
        // NULL is left out of the sum.
        exec(DB_BL, QStringLiteral("insert into fBL (Numdoc,CodeCF,CodeProd,Qte,ht,ver,remise) values "
                                   "(1,1,7,400,0,0,0),(1,1,9999,0,90000,NULL,0),(2,1,9999,0,30000,1000,0)"));
        // Product 7 gains 200 in qe and loses 50 in qs. The NULL on each line is left out.
        exec(DB_BRS, QStringLiteral("insert into fbrs (Numdoc,codeProd,qe,qs) values (1,7,200,NULL),(2,7,NULL,50)"));
        // The 2500 receipt counts and the NULL one does not.
        exec(DB_VER, QStringLiteral("insert into fVerR (numdoc,CodeCF,Mnt) values (1,1,2500),(2,1,NULL)"));
        exec(DB_VER, QStringLiteral("insert into fVerE (numdoc,CodeCF,Mnt) values (1,1,700)"));
    }
    // 1500 - 400 + 200 - 50 hundredths, and 1000 + (30000-1000) - (20000-5000-100) - 2500 + 700.
    void expectFigures()
    {
        EXPECT_EQ(computeStock(env, QStringLiteral("7"), QStringLiteral("0")).text, QStringLiteral("1250"));
        EXPECT_EQ(computeBalanceOfCode(env, QStringLiteral("1"), QStringLiteral("1000")), Amount::fromCents(13300));
    }
    void reopen()
    {
        store.closeAll();
        ASSERT_TRUE(store.openDatabases(folder()).isEmpty());
    }
    // Runs statements straight on one file, as another program would.
    void execOnFile(const char* file, const char* sql)
    {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(qUtf8Printable(folder() + QStringLiteral("/Data/") + QLatin1String(file)), &db), SQLITE_OK);
        char* message = nullptr;
        // On failure, SQLite's error message is printed beside the test failure.
        EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, &message), SQLITE_OK) << message;
        sqlite3_free(message);
        sqlite3_close(db);
    }
    // The names, sorted, of every table and trigger whose name contains "totals" in one attached
    // schema.
    QStringList objectsOf(DbNumber db, const QString& schema)
    {
        QStringList names;
        for (const QStringList& row : rows(db, QStringLiteral("select name from %1.sqlite_master where name like '%totals%' order by name").arg(schema)))
            names.append(row[0]);
        return names;
    }
};

} // namespace

TEST_F(RunningTotalsTest, TheFiguresReadFromTheTotalsEqualTheSumsAfterLineEditsAndDeletes)
{
    addMovements();
    expectFigures();
    // The sums leave NULLs out; the totals follow a moved line, a changed amount and a deletion.
    exec(DB_BR, QStringLiteral("update fBr set CodeProd=8, Qte=1600 where CodeProd=7 and Qte=1500"));
    // ver goes from 1000 to 2000, so this delivery now adds 28000 instead of 29000.
    exec(DB_BL, QStringLiteral("update fBL set ver=2000 where Numdoc=2 and CodeProd=9999"));
    exec(DB_BRS, QStringLiteral("delete from fbrs where Numdoc=1"));
    // The 2500 receipt moves to client 2, so client 1 ends at 13300 - 1000 + 2500 = 14800.
    exec(DB_VER, QStringLiteral("update fVerR set CodeCF=2 where numdoc=1"));
    EXPECT_EQ(computeStock(env, QStringLiteral("7"), QStringLiteral("0")).text, QStringLiteral("-450"));
    EXPECT_EQ(computeStock(env, QStringLiteral("8"), QStringLiteral("0")).text, QStringLiteral("1600"));
    EXPECT_EQ(computeBalanceOfCode(env, QStringLiteral("1"), QStringLiteral("1000")), Amount::fromCents(14800));
    EXPECT_TRUE(dialogs.shown.empty());
}

TEST_F(RunningTotalsTest, AFolderWithoutThemOrWithPartOfThemGetsThemRightAtOpening)
{
    struct Case {
        const char* what;
        const char* file;
        const char* sql;
    };
    // The first case removes every totals object of br.db. The second drops one trigger and then
    // writes a receipt that the totals never see.
    const Case cases[] = {
        {"made before them", "br.db",
         "DROP TRIGGER fBr_totals_insert; DROP TRIGGER fBr_totals_update; DROP TRIGGER fBr_totals_delete; "
         "DROP TABLE fBr_stock_totals; DROP TABLE fBr_account_totals;"},
        {"a trigger dropped, then lines written unseen", "ver.db",
         "DROP TRIGGER fVerR_totals_insert; INSERT INTO fVerR (numdoc,CodeCF,Mnt) values (3,1,1000)"},
    };
    addMovements();
    for (const Case& c : cases) {
        // The Store is closed first so that the file is changed behind it, as another program
        // would change it.
        store.closeAll();
        execOnFile(c.file, c.sql);
        ASSERT_TRUE(store.openDatabases(folder()).isEmpty()) << c.what;
        EXPECT_TRUE(store.hasRunningTotals()) << c.what;
        // After reopening, every total must again equal the sums of its lines.
        EXPECT_EQ(runningTotalsMismatches(store), QStringList()) << c.what;
    }
    EXPECT_EQ(objectsOf(DB_BR, QStringLiteral("br")),
              (QStringList{QStringLiteral("fBr_account_totals"), QStringLiteral("fBr_stock_totals"), QStringLiteral("fBr_totals_delete"), QStringLiteral("fBr_totals_insert"),
                           QStringLiteral("fBr_totals_update")}));
    // The 1000 receipt written unseen now counts: 13300 - 1000 = 12300.
    EXPECT_EQ(computeBalanceOfCode(env, QStringLiteral("1"), QStringLiteral("1000")), Amount::fromCents(12300));
}

TEST_F(RunningTotalsTest, WhenTheyCannotBeMadeTheFolderStillOpensAndTheLinesAreSummed)
{
    addMovements();
    store.closeAll();
    // A view by the totals' name: they can be neither found nor made.
    execOnFile("brs.db", "DROP TRIGGER fbrs_totals_insert; DROP TABLE fbrs_stock_totals; "
                         "CREATE VIEW fbrs_stock_totals AS SELECT 7 AS codeProd, 0 AS qe, 999999 AS qs");
    ASSERT_TRUE(store.openDatabases(folder()).isEmpty());
    // One file without totals turns them off for the whole store, and the figures below must then
    // come from summing the lines.
    EXPECT_FALSE(store.hasRunningTotals());
    expectFigures();
}

TEST_F(RunningTotalsTest, EmptyingATableEmptiesItsTotalsAndKeepsTheTriggersOrUndoesAllOnRollback)
{
    addMovements();
    {
        // The empty is never committed, so leaving this block must undo it, along with its totals.
        Transaction undone(store, DB_BR);
        ASSERT_TRUE(store.emptyTable(DB_BR, QStringLiteral("fBr")));
        // Inside the transaction, the totals are emptied together with their table.
        EXPECT_TRUE(rows(DB_BR, QStringLiteral("select * from fBr_stock_totals")).empty());
    }
    expectFigures();
    {
        Transaction done(store, DB_BR);
        ASSERT_TRUE(store.emptyTable(DB_BR, QStringLiteral("fBr")));
        ASSERT_TRUE(store.emptyTable(DB_VER, QStringLiteral("fVerR")));
        ASSERT_TRUE(done.commit());
    }
    EXPECT_TRUE(rows(DB_BR, QStringLiteral("select * from fBr_stock_totals union all select * from fBr_account_totals")).empty());
    // Counting ver's totals objects after the empty shows that its triggers were kept.
    EXPECT_EQ(objectsOf(DB_VER, QStringLiteral("ver")).size(), 8);
    // The triggers are back: new lines count at once.
    exec(DB_BR, QStringLiteral("insert into fBr (Numdoc,CodeCF,CodeProd,Qte) values (5,1,7,100)"));
    exec(DB_VER, QStringLiteral("insert into fVerR (numdoc,CodeCF,Mnt) values (5,1,300)"));
    // Only the new 100 is left in fBr, so 100 - 400 + 200 - 50 = -150.
    EXPECT_EQ(computeStock(env, QStringLiteral("7"), QStringLiteral("0")).text, QStringLiteral("-150"));
    // fBr and fVerR lost their earlier lines. What is left is fBL's 30000-1000, the fVerE 700 and
    // the new 300 receipt.
    EXPECT_EQ(computeBalanceOfCode(env, QStringLiteral("1"), QStringLiteral("0")), Amount::fromCents(29000 + 700 - 300));
}
