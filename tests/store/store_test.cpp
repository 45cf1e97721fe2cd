// The Store: opening in order, the checked statements, bound values and the transaction guard.
#include <chrono>
#include <thread>

#include <sqlite3.h>

#include <QDir>
#include <QFile>

#include "data_fixture.h"
#include "store/data_folder.h"
#include "utilities/data_copies.h"

using StoreTest = DataFixture;

// Text full of quotes, a semicolon, a "--" and accented capitals is passed as a bound value on
// both the insert and the lookup. Reading it back equal shows that the Store sends bound values as
// data and never pastes them into the statement.
TEST_F(StoreTest, AnyTextIsStoredAndReadBackUnchanged)
{
    const QString awkward = QStringLiteral("L'ÉTOILE \"DU\" SUD; -- À ÇA; DROP TABLE fCF");
    exec(DB_CF, QStringLiteral("insert into fCF (CodeCF,CF,Si,typecf) values (?,?,?,?)"), {7, awkward, QStringLiteral("0"), QStringLiteral("C")});
    EXPECT_EQ(rows(DB_CF, QStringLiteral("select CF from fCF where CF=?"), {awkward}), Rows{{awkward}});
    // dialogs.shown records each box the Store shows, so an empty list means neither statement
    // reported an error.
    EXPECT_TRUE(dialogs.shown.empty());
}

TEST_F(StoreTest, WholeNumberColumnsCompareAndSumAsNumbers)
{
    // Four lines for product 3 in document 10 get Qte as text. With the line below, the sum is
    // 1250 + 50 + 0 + 0 + 5 = 1305.
    for (const char* qte : {"1250", "050", "00", ""})
        exec(DB_BR, QStringLiteral("insert into fBr (Numdoc,CodeProd,Qte) values (?,?,?)"), {QStringLiteral("10"), QStringLiteral("3"), QString::fromLatin1(qte)});
    // Document 9 is inserted after document 10, so max(numdoc) gives "10" only if numdoc compares
    // as a number; compared as text, "9" would come out ahead of "10".
    exec(DB_BR, QStringLiteral("insert into fBr (Numdoc,CodeProd,Qte) values (?,?,?)"), {QStringLiteral("9"), QStringLiteral("3"), QStringLiteral("5")});
    EXPECT_EQ(store.scalar(DB_BR, QStringLiteral("SELECT max(numdoc) FROM fBr")), QStringLiteral("10"));
    // "050" and "00" become numbers; the empty text counts as zero (and makes the sum real).
    EXPECT_EQ(store.scalar(DB_BR, QStringLiteral("select sum(qte) from fbr where codeprod=?"), {QStringLiteral("3")}), QStringLiteral("1305.0"));
    // A max over no rows is SQL NULL, which scalar hands back as an empty QString, not "0".
    EXPECT_EQ(store.scalar(DB_BR, QStringLiteral("SELECT max(numdoc) FROM fBr where numdoc=?"), {QStringLiteral("11")}), QString());
}

TEST_F(StoreTest, AFailingStatementShowsTheErrorBoxWithTheStatement)
{
    const QString sql = QStringLiteral("SELECT * FROM nowhere where x=?");
    // The table does not exist, so queryChecked reports the failure in its result rather than by
    // exception. ok is false and there are no rows.
    const QueryResult result = store.queryChecked(DB_BC, sql, {1});
    EXPECT_FALSE(result.ok);
    EXPECT_TRUE(result.isEmpty());
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].title, QStringLiteral("Erreur"));
    // The box text is SQLite's own message, four spaces, the "Db=" tag, " query$= " and the
    // statement exactly as given, with its "?" left in.
    EXPECT_EQ(dialogs.shown[0].text, QStringLiteral("no such table: nowhere    Db=21 query$= ") + sql);

    // fprod is reachable through DB_PROD (see the next test) but not through DB_PARAM's
    // connection. updateChecked returns false and reports the same way as queryChecked.
    EXPECT_FALSE(store.updateChecked(DB_PARAM, QStringLiteral("Delete FROM fprod")));
    EXPECT_EQ(dialogs.shown.back().text, QStringLiteral("no such table: fprod    Db=30 query$= Delete FROM fprod"));
}

TEST_F(StoreTest, AGuardedOperationThatFailsLeavesEveryAttachedFileAsItWas)
{
    // This row is committed before the guard, so after the rollback fprod must still hold 'AVANT'.
    exec(DB_PROD, QStringLiteral("insert into fprod (Codeprod,Prod) values (1,'AVANT')"));
    {
        // The rest of this block relies on a begun transaction; if it had not begun, each write
        // below would be committed on its own.
        Transaction guard(store, DB_PROD);
        ASSERT_TRUE(guard.isActive());
        exec(DB_PROD, QStringLiteral("update fprod set Prod='APRES'"));
        // DB_FAM, DB_BL and DB_CF are written while DB_PROD's guard is open, and the checks below
        // find all of them undone, so one guard spans all these files.
        exec(DB_FAM, QStringLiteral("insert into ffam (fam) values ('NOUVELLE')"));
        exec(DB_BL, QStringLiteral("insert into fBL (Numdoc,CodeProd) values (1,1)"));
        // A nested guard is a savepoint: its own rollback keeps the outer writes.
        {
            Transaction inner(store, DB_CF);
            exec(DB_CF, QStringLiteral("insert into fCF (CodeCF,CF) values (1,'X')"));
        }
        // A failing statement inside the guard only returns false and shows its box; it does not
        // end the guard, and the block goes on to its end.
        EXPECT_FALSE(store.updateChecked(DB_BR, QStringLiteral("insert into fBr (nosuchcolumn) values (1)")));
        // the guard goes out of scope without commit
    }
    store.closeAll();
    // Closing and reopening makes the checks read what reached the files, not what the open
    // connection still holds. An empty result from openDatabases means every file opened.
    ASSERT_TRUE(store.openDatabases(folder()).isEmpty());
    EXPECT_EQ(rows(DB_PROD, QStringLiteral("select Prod from fprod")), Rows{{QStringLiteral("AVANT")}});
    EXPECT_TRUE(rows(DB_FAM, QStringLiteral("select * from ffam")).empty());
    EXPECT_TRUE(rows(DB_BL, QStringLiteral("select * from fBL")).empty());
    // The fBL running-total tables are empty as well, so whatever filled them for the fBL line was
    // undone together with the line.
    EXPECT_TRUE(rows(DB_BL, QStringLiteral("select * from fBL_stock_totals union all select * from fBL_account_totals")).empty());
    // The inner guard's fCF row is gone too, because the outer guard never committed.
    EXPECT_TRUE(rows(DB_CF, QStringLiteral("select * from fCF")).empty());
}

TEST_F(StoreTest, ACommittedOperationReachesEveryFile)
{
    {
        Transaction guard(store, DB_FAM);
        exec(DB_FAM, QStringLiteral("insert into ffam (fam) values ('A')"));
        exec(DB_BC, QStringLiteral("insert into fbc (Numdoc) values (4)"));
        // commit returns true only when the whole transaction reached the files; the reopened
        // Store then finds both rows.
        ASSERT_TRUE(guard.commit());
    }
    store.closeAll();
    ASSERT_TRUE(store.openDatabases(folder()).isEmpty());
    EXPECT_EQ(rows(DB_FAM, QStringLiteral("select fam from ffam")), Rows{{QStringLiteral("A")}});
    // Numdoc comes back as "4" because rows gives every column as text.
    EXPECT_EQ(rows(DB_BC, QStringLiteral("select Numdoc from fbc")), Rows{{QStringLiteral("4")}});
}

TEST_F(StoreTest, OpeningStopsAtTheFirstMissingFileAndCreatesNothing)
{
    store.closeAll();
    const QString data = folder() + QStringLiteral("/Data/");
    // Both Um.db and bc.db are removed, yet only Um.db is reported, so opening goes through the
    // files in a fixed order with Um.db before bc.db.
    ASSERT_TRUE(QFile::remove(data + QStringLiteral("Um.db")));
    ASSERT_TRUE(QFile::remove(data + QStringLiteral("bc.db")));
    // The reported name is relative to the folder and uses the platform's separators, so the
    // expected text goes through toNativeSeparators as well.
    EXPECT_EQ(store.openDatabases(folder()), QDir::toNativeSeparators(QStringLiteral("Data/Um.db")));
    EXPECT_FALSE(store.isOpen());
    // The refused open leaves the Store closed and creates no empty Um.db in place of the missing
    // one.
    EXPECT_FALSE(QFile::exists(data + QStringLiteral("Um.db")));

    ASSERT_TRUE(createDataFolder(folder()).ok()); // puts back Um.db and bc.db only
    ASSERT_TRUE(QFile::remove(data + QStringLiteral("bc.db")));
    // An attached file is opened with mode=rw: a missing one is reported, not created.
    EXPECT_EQ(store.openDatabases(folder()), QDir::toNativeSeparators(QStringLiteral("Data/bc.db")));
    // The failed open did not create the attached file either.
    EXPECT_FALSE(QFile::exists(data + QStringLiteral("bc.db")));
}

// A file that is there but unusable is refused at opening, and the message says which and why,
// whether it has a connection of its own or is attached to the documents' one.
TEST_F(StoreTest, AFileThatIsNotADatabaseOrLacksATableIsRefusedWithTheReason)
{
    // The reason always starts with a space, since openFailure appends it straight after "
    // impossible!".
    const QString notADatabase = QStringLiteral(" Ce fichier n'est pas une base de données.");
    const struct {
        DbNumber db;
        const char* file;
        const char* dropTable; // nullptr: the file is overwritten with bytes that are no database
        QString reason;
    } cases[] = {
        {DB_CAISSE, "caisse.db", nullptr, notADatabase},
        {DB_BR, "br.db", nullptr, notADatabase},
        {DB_BL, "bl.db", "bl.fBL", QStringLiteral(" La table fBL manque dans ce fichier.")},
        {DB_VER, "ver.db", "ver.fVerE", QStringLiteral(" La table fVerE manque dans ce fichier.")},
        {DB_PARAM, "Param.db", "FParam", QStringLiteral(" La table FParam manque dans ce fichier.")},
    };
    // Each pass refuses exactly one file and then restores it, so every case meets a folder where
    // only that file is wrong.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        store.closeAll();
        const QString name = QString::fromLatin1(c.file);
        const QString path = folder() + QStringLiteral("/Data/") + name;
        const QString kept = path + QStringLiteral(".kept");
        // The intact file is copied aside before it is damaged; the rename at the end of the pass
        // puts it back.
        ASSERT_TRUE(QFile::copy(path, kept));
        if (c.dropTable) {
            // Dropping a table needs the set open. The schema-qualified names ("bl.fBL",
            // "ver.fVerE") reach tables of files attached to another connection, while FParam is
            // reached through DB_PARAM's own connection.
            ASSERT_TRUE(store.openDatabases(folder()).isEmpty());
            ASSERT_TRUE(store.updateChecked(c.db, QStringLiteral("DROP TABLE ") + QString::fromLatin1(c.dropTable)));
            store.closeAll();
        } else {
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            // 4096 'z' bytes carry no SQLite header, so the file exists but cannot be read as a
            // database.
            file.write(QByteArray(4096, 'z'));
        }
        const QString shown = QDir::toNativeSeparators(QStringLiteral("Data/") + name);
        EXPECT_EQ(store.openDatabases(folder()), shown);
        EXPECT_FALSE(store.isOpen());
        // The full message is "Ouverture ", the shown path, " impossible!" and the reason.
        EXPECT_EQ(store.openFailure(), QStringLiteral("Ouverture ") + shown + QStringLiteral(" impossible!") + c.reason);
        ASSERT_TRUE(QFile::remove(path) && QFile::rename(kept, path));
    }
    EXPECT_TRUE(store.openDatabases(folder()).isEmpty());
    // A successful open clears the message left by the last refused one.
    EXPECT_TRUE(store.openFailure().isEmpty());
}

// A folder made before the minimum stocks existed lacks their table: it is still a Data folder,
// its copies pass the check, and opening it adds the table; a file that cannot take the table
// is refused.
TEST_F(StoreTest, AFolderWithoutALaterTableOpensAndGetsIt)
{
    const QString prod = folder() + QStringLiteral("/Data/prod.db");
    // Dropping the table through the open Store stands for a file written before fprodmin existed.
    ASSERT_TRUE(store.updateChecked(DB_PROD, QStringLiteral("DROP TABLE fprodmin")));
    store.closeAll();
    // checkDatabaseFile accepts the file without fprodmin (an empty string means no complaint), so
    // copies made from such a folder still pass.
    EXPECT_EQ(checkDatabaseFile(prod, DB_PROD), QString());

    ASSERT_EQ(store.openDatabases(folder()), QString());
    // The insert succeeds only because opening created fprodmin again.
    EXPECT_TRUE(store.updateChecked(DB_PROD, QStringLiteral("insert into fprodmin (CodeProd,QteMin) values (1,500)")));
    EXPECT_EQ(rows(DB_PROD, QStringLiteral("select CodeProd,QteMin from fprodmin")), (Rows{{"1", "500"}}));

    // An index already holds the table's name: the table cannot be made, the file is refused.
    ASSERT_TRUE(store.updateChecked(DB_PROD, QStringLiteral("DROP TABLE fprodmin")));
    // An index named fprodmin takes the table's name, so the CREATE TABLE run at opening fails and
    // the open is refused with the reason below.
    ASSERT_TRUE(store.updateChecked(DB_PROD, QStringLiteral("CREATE INDEX fprodmin ON fprod (Pa)")));
    store.closeAll();
    EXPECT_EQ(store.openDatabases(folder()), QDir::toNativeSeparators(QStringLiteral("Data/prod.db")));
    // Only the end of the message is fixed here; the streamed text prints the whole message if the
    // check fails.
    EXPECT_TRUE(store.openFailure().endsWith(QStringLiteral(" Ce fichier ne peut pas être modifié."))) << qUtf8Printable(store.openFailure());
}

// Another program reading a file for a moment (a backup, a second look at the data) makes a save
// wait for it rather than fail at once.
TEST_F(StoreTest, ASaveWaitsForAShortReadOfAnotherConnection)
{
    sqlite3* reader = nullptr;
    const QByteArray path = QDir(folder()).filePath(QStringLiteral("Data/br.db")).toUtf8();
    // The reader is a separate SQLite connection to br.db, outside the Store, as another program
    // would have.
    ASSERT_EQ(sqlite3_open_v2(path.constData(), &reader, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
    // Inside an explicit transaction the SELECT keeps the reader's read open until COMMIT, so
    // br.db stays read by another connection for about 300 ms.
    ASSERT_EQ(sqlite3_exec(reader, "BEGIN; SELECT count(*) FROM fBr;", nullptr, nullptr, nullptr), SQLITE_OK);
    // The handle is captured by value and closed only after join, so the thread never works on a
    // closed connection.
    std::thread release([reader] {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        sqlite3_exec(reader, "COMMIT", nullptr, nullptr, nullptr);
    });
    {
        Transaction guard(store, DB_BR);
        EXPECT_TRUE(store.updateChecked(DB_BR, QStringLiteral("insert into fBr (Numdoc) values (1)")));
        // The save must get past the reader's open read: it passes only if the Store waits instead
        // of failing at once, which the empty box list then confirms.
        EXPECT_TRUE(guard.commit());
    }
    release.join();
    sqlite3_close_v2(reader);
    EXPECT_TRUE(dialogs.shown.empty());
    // The row the guard committed is the only one in fBr.
    EXPECT_EQ(store.scalar(DB_BR, QStringLiteral("select count(*) from fBr")), QStringLiteral("1"));
}

TEST_F(StoreTest, APreparedStatementRunsWithEachSetOfValues)
{
    PreparedStatement insert = store.prepare(DB_FAM, QStringLiteral("insert into ffam (fam) values (?)"));
    ASSERT_TRUE(insert.isValid());
    // The statement is prepared once and run with each value; the embedded double quotes go in as
    // data because they are bound.
    for (const char* family : {"A", "B \"C\""}) EXPECT_TRUE(insert.run({QString::fromUtf8(family)}));
    EXPECT_EQ(rows(DB_FAM, QStringLiteral("select fam from ffam order by fam")),
              Rows({{QStringLiteral("A")}, {QStringLiteral("B \"C\"")}}));
    EXPECT_TRUE(dialogs.shown.empty());

    // The trigger is created in the "fam" schema and aborts any insert of 'X' with the message
    // 'refused'.
    exec(DB_FAM, QStringLiteral("CREATE TRIGGER fam.refuse BEFORE INSERT ON ffam WHEN NEW.fam='X' BEGIN SELECT RAISE(ABORT, 'refused'); END"));
    EXPECT_FALSE(insert.run({QStringLiteral("X")}));
    ASSERT_EQ(dialogs.shown.size(), 1u);
    // The box carries the RAISE message and the statement text as prepared, with "?" and not the
    // value bound.
    EXPECT_EQ(dialogs.shown[0].text, QStringLiteral("refused    Db=1 query$= insert into ffam (fam) values (?)"));

    PreparedStatement broken = store.prepare(DB_FAM, QStringLiteral("insert into nowhere values (?)"));
    EXPECT_FALSE(broken.isValid());
    EXPECT_FALSE(broken.run({1}));
    // Between preparing and running the broken statement, exactly one more box appears. run on an
    // invalid statement returns false.
    EXPECT_EQ(dialogs.shown.size(), 2u);
}
