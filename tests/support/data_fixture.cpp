/*
 * Gives each test a fresh Data folder in a temporary directory, built with createDataFolder and
 * opened in a Store that reports errors to recording dialogs. The free rows function and the exec
 * member run checked statements and turn any failure into a test failure. After each test,
 * TearDown compares every running-total table with the sums of its line table, while the Store is
 * still open; the destructor closes it afterwards. The Env's exitProcess is replaced so that an
 * exit only records its code.
 */
#include "data_fixture.h"

#include "store/data_folder.h"

Rows rows(Store& store, DbNumber db, const QString& sql, const QVariantList& args)
{
    // The failure is only recorded, not fatal, so the caller still gets result.rows, which may be
    // empty, and the test goes on.
    const QueryResult result = store.queryChecked(db, sql, args);
    EXPECT_TRUE(result.ok) << qUtf8Printable(sql);
    return result.rows;
}

DataFixture::DataFixture()
{
    // With this, code that ends the program leaves the test running, and the code can be checked
    // in exitCodes.
    env.exitProcess = [this](int code) { exitCodes.push_back(code); };
    const DataFolderReport report = createDataFolder(dir.path());
    EXPECT_TRUE(report.ok()) << qUtf8Printable(report.error);
    // openDatabases returns the name of the file it could not open, so an empty string means the
    // whole set is open.
    const QString failed = store.openDatabases(dir.path());
    EXPECT_TRUE(failed.isEmpty()) << qUtf8Printable(failed);
}

DataFixture::~DataFixture() { store.closeAll(); }

void DataFixture::TearDown()
{
    // Tests that leave the Store closed, after a refused opening for example, or a Store without
    // running totals skip the comparison.
    if (store.isOpen() && store.hasRunningTotals()) EXPECT_EQ(runningTotalsMismatches(store), QStringList());
}

QStringList runningTotalsMismatches(Store& store)
{
    struct Kept {
        DbNumber db;
        const char* total;   // table.column of the running total
        const char* key;     // its code column, the same in the lines
        const char* lines;   // the line table
        const char* summed;  // what the program's sums add up
    };
    // Each entry pairs a total column with the column (or expression, as "ht-ver-remise") that the
    // program sums from the line table. fbrs_stock_totals appears twice, once for qe and once for
    // qs.
    static const Kept KEPT[] = {
        {DB_BR, "fBr_stock_totals.Qte", "CodeProd", "fBr", "Qte"},
        {DB_BR, "fBr_account_totals.Amount", "CodeCF", "fBr", "ht-ver-remise"},
        {DB_BL, "fBL_stock_totals.Qte", "CodeProd", "fBL", "Qte"},
        {DB_BL, "fBL_account_totals.Amount", "CodeCF", "fBL", "ht-ver-remise"},
        {DB_BRS, "fbrs_stock_totals.qe", "codeProd", "fbrs", "qe"},
        {DB_BRS, "fbrs_stock_totals.qs", "codeProd", "fbrs", "qs"},
        {DB_VER, "fVerR_totals.Mnt", "CodeCF", "fVerR", "Mnt"},
        {DB_VER, "fVerE_totals.Mnt", "CodeCF", "fVerE", "Mnt"},
    };
    QStringList mismatches;
    for (const Kept& kept : KEPT) {
        // "fBr_stock_totals.Qte" splits into the table fBr_stock_totals and the column Qte.
        const QString table = QString::fromLatin1(kept.total).section(u'.', 0, 0);
        const QString column = QString::fromLatin1(kept.total).section(u'.', 1);
        // Every code, in the lines or in the totals, with the line sum beside the total.
        const QString sql = QStringLiteral("select coalesce(s.k, t.%2) || ': ' || coalesce(s.v, 0) || ' <> ' || coalesce(t.%3, 0) "
                                           "from (select %2 k, sum(%5) v from %4 where %2 is not null group by %2) s "
                                           "full join %1 t on t.%2 = s.k where coalesce(s.v, 0) <> coalesce(t.%3, 0)")
                                .arg(table, QString::fromLatin1(kept.key), column, QString::fromLatin1(kept.lines),
                                     QString::fromLatin1(kept.summed));
        // The full join also lists codes with lines but no total row, and total rows with no
        // lines; a missing side counts as 0, so an absent total only matters when the lines add up
        // to something. For example, lines of product 3 with Qte 2 and 3 against a total of 4 give
        // "fBr_stock_totals.Qte 3: 5 <> 4".
        for (const QStringList& row : rows(store, kept.db, sql)) mismatches.append(QString::fromLatin1(kept.total) + u' ' + row[0]);
    }
    return mismatches;
}

void DataFixture::exec(DbNumber db, const QString& sql, const QVariantList& args)
{
    // ASSERT leaves only this helper on failure; the calling test goes on, with the failing
    // statement in the message.
    ASSERT_TRUE(store.updateChecked(db, sql, args)) << qUtf8Printable(sql);
}
