// Backups and restores: names, the list, the checked copy in the dated folder, the restore that
// the program uses at once, and the failures that leave the data and earlier backups as they were.
#include <functional>

#include <sqlite3.h>

#include <QFileInfo>

#include "common/values.h"
#include "stock/stock.h"
#include "treasury/balances.h"
#include "utilities/backups.h"
#include "utilities/data_copies.h"
#include "utilities_fixture.h"

using namespace Qt::StringLiterals;

namespace {

// Expected text of the success box after a backup; the trailing space is part of the compared
// string, so EXPECT_EQ fails if the message loses it.
const QString DONE = u"Sauvegarde terminée ! "_s;

// Seeds one product and one client-supplier, then lists the backups once, so every test starts
// with a form that reflects an empty backups folder.
class BackupTest : public UtilitiesFixture {
protected:
    BackupTest()
    {
        // The day set here names the folder that backupDatabase writes and the folder where a
        // restore keeps the replaced data; the tests look for both by that name.
        form.today = clock.day; // 14/03/2026
        addProduct(1, u"CIMENTERIE"_s, u"CIMENT 50KG"_s, u"SAC"_s, 1000, 85000, 98000);
        addClientSupplier(1, u"SARL ATLAS"_s, 0, u"F"_s);
        listBackups(env, form);
    }
    // ASSERT_TRUE inside this void helper returns only from the helper, so the calling test goes
    // on even if the folder could not be made.
    void makeFolder(const QString& name) { ASSERT_TRUE(QDir().mkpath(QDir(backups()).filePath(name))); }
    // Takes the first column of each row of form.backups, the folder name, in the order the list
    // shows them.
    QStringList listed() const
    {
        QStringList names;
        for (const QStringList& row : form.backups.rows) names.append(row.value(0));
        return names;
    }
    // Picks a backup in the restore list and answers the question.
    void restore(const QString& name, Dialogs::Answer answer)
    {
        // indexOf gives -1 for a name that is not in the list, so the folder must be listed before
        // it can be chosen.
        chooseBackupFolder(form, static_cast<int>(listed().indexOf(name)));
        // The answer is queued before restoreBackup because the confirmation question is asked
        // inside that call.
        dialogs.answers.push_back(answer);
        restoreBackup(env, form);
    }
    // Reception lines of fBr in insertion order, read the same way before and after a restore so
    // the rows can be compared.
    Rows receptions() { return rows(DB_BR, u"select Numdoc, CodeProd, Qte from fBr order by rowid"_s); }

    // Shared by every step of a test: listBackups fills its rows and warnings, and
    // chooseBackupFolder sets chosenFolder and canRestore.
    BackupForm form;
};

TEST(BackupNames, DayMonthAndYearWithinTheirBounds)
{
    // A backup folder name is a two-digit day, a two-digit month and a four-digit year; the copy
    // made before an initialisation uses a two-digit year, which is why the six-character case
    // below is refused.
    EXPECT_EQ(backupFolderName(QDate(2025, 1, 7)), u"07012025"_s);
    EXPECT_EQ(initialisationCopyName(QDate(2025, 1, 7)), u"070125"_s);
    const struct {
        const char* name;
        bool valid;
    } cases[] = {
        {"07012025", true},  {"31122016", true}, {"01012026", true},
        {"07132025", false}, // month 13
        {"00012025", false}, {"32012025", false}, {"07002025", false},
        {"01012015", false}, // before 2016
        {"01012027", false}, // after this year
        {"070125", false},   // the copy made before an initialisation
        {"ab012025", false}, {"07-12025", false}, {"avant-restauration-14032026", false}, {"", false},
    };
    // The second argument is the current year and the upper bound on the year in the name; the
    // cases put the lower bound at 2016 and also refuse day or month 0, day 32, month 13,
    // non-digits and wrong lengths.
    for (const auto& c : cases) EXPECT_EQ(isBackupFolderName(QString::fromUtf8(c.name), 2026), c.valid) << c.name;
}

TEST_F(BackupTest, TheListHoldsTheValidFoldersNewestFirstAndTheWarningsWhileItIsNotEmpty)
{
    EXPECT_TRUE(form.backups.isEmpty());
    EXPECT_TRUE(form.warning1.isEmpty());
    EXPECT_TRUE(form.warning2.isEmpty());
    // Valid names mixed with a month 13, a year out of range and a six-character name; only the
    // first three should be listed.
    for (const char* name : {"01022024", "15012025", "31122023", "07132025", "01012015", "01012027", "140326"})
        makeFolder(QString::fromLatin1(name));
    // The name is valid, so this checks that only folders are listed.
    QFile file(QDir(backups()).filePath(u"02022024"_s)); // a file, not a folder
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    listBackups(env, form);
    // The order follows the encoded date, not the text: sorted as text in descending order, the
    // 31122023 folder would come first.
    EXPECT_EQ(listed(), (QStringList{u"15012025"_s, u"01022024"_s, u"31122023"_s}));
    EXPECT_EQ(form.warning1, u"ATTENTION, VOUS ALLEZ SUPPRIMER LA BASE ACTUELLE, ELLE SERA REMPLACEE PAR CELLE QUE VOUS ALLEZ RESTAURER."_s);
    EXPECT_EQ(form.warning2, u"IL EST RECOMMANDE DE FAIRE D'ABORD UNE SAUVEGARDE AVANT DE LANCER LA RESTAURATION."_s);
}

TEST_F(BackupTest, TheFirstBackupMakesTheFolderOfTheDayWithACheckedCopyAndIsListedAtOnce)
{
    // Called without listing first: the form's list is expected to be refreshed by the backup
    // itself.
    backupDatabase(env, form);
    EXPECT_EQ(dialogs.takeShown(), std::vector<ShownBox>{box("Terminé", DONE)});
    const QString day = QDir(backups()).filePath(u"14032026"_s);
    // A temporary folder used while writing would show up here if it were left behind.
    EXPECT_EQ(entries(backups()), QStringList{u"14032026"_s}); // nothing half-made left beside it
    EXPECT_EQ(entries(day).size(), 19);                        // the lock file stays out
    EXPECT_FALSE(entries(day).contains(u"varkel.lock"_s));
    // checkDataCopy returns an empty string when the copy passes its checks, and the reason
    // otherwise.
    EXPECT_EQ(checkDataCopy(day), QString());
    EXPECT_EQ(listed(), QStringList{u"14032026"_s});
    // The warnings appear as soon as the list holds a folder.
    EXPECT_FALSE(form.warning1.isEmpty());
}

TEST_F(BackupTest, ASecondBackupOfTheDayReplacesTheFirstOnceComplete)
{
    backupDatabase(env, form);
    addProduct(2, u"CIMENTERIE"_s, u"CIMENT 25KG"_s, u"SAC"_s, 0, 45000, 52000);
    // The second backup must replace the first: exactly one dated folder remains.
    backupDatabase(env, form);
    EXPECT_EQ(entries(backups()), QStringList{u"14032026"_s});
    // The copy holds the second product.
    QTemporaryDir other;
    // The backup is moved into a folder named Data under a temporary directory, and that directory
    // is the one given to openDatabases.
    ASSERT_TRUE(QDir().rename(QDir(backups()).filePath(u"14032026"_s), QDir(other.path()).filePath(u"Data"_s)));
    // A separate Store that shares only the dialogs, so reading the copy leaves the fixture's
    // databases alone.
    Store copy(dialogs);
    ASSERT_EQ(copy.openDatabases(other.path()), QString());
    // The :: picks the free rows function that takes a store, rather than the fixture's own rows,
    // which reads the live data.
    EXPECT_EQ(::rows(copy, DB_PROD, u"select Codeprod from fprod order by Codeprod"_s), (Rows{{u"1"_s}, {u"2"_s}}));
}

TEST_F(BackupTest, ABackupThatCannotBeWrittenSaysWhyAndLeavesTheEarlierBackupIntact)
{
    backupDatabase(env, form);
    // Clears the success box so that the next takeShown holds only the failure.
    dialogs.takeShown();
    const QString day = QDir(backups()).filePath(u"14032026"_s);
    const QStringList before = entries(day);
    addProduct(2, u"CIMENTERIE"_s, u"CIMENT 25KG"_s, u"SAC"_s, 0, 45000, 52000);
    const Rows data = everything();
    {
        // The simulated full disk lasts only for this block, so the checks below run on a writable
        // disk.
        FullDisk full;
        backupDatabase(env, form);
    }
    const std::vector<ShownBox> shown = dialogs.takeShown();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].title, u"Erreur"_s);
    // Only the prefix is checked because the reason after it depends on the step that failed.
    EXPECT_TRUE(shown[0].text.startsWith(u"La sauvegarde a échoué : "_s)) << shown[0].text.toStdString();
    EXPECT_EQ(entries(backups()), QStringList{u"14032026"_s});
    // The earlier backup keeps the same files and still passes its check, so the new copy never
    // replaced it.
    EXPECT_EQ(entries(day), before);
    EXPECT_EQ(checkDataCopy(day), QString());
    EXPECT_EQ(everything(), data);
}

TEST_F(BackupTest, ABackupFolderThatCannotBeMadeSaysWhy)
{
    // A file at the backups path makes the folder impossible to create or to write into.
    QFile blocker(backups()); // a file where the folder should be
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    backupDatabase(env, form);
    const std::vector<ShownBox> shown = dialogs.takeShown();
    ASSERT_EQ(shown.size(), 1u);
    // Either message is accepted, depending on which step meets the file first.
    EXPECT_TRUE(shown[0].text.startsWith(u"La sauvegarde a échoué : impossible d'écrire dans le dossier "_s)
                || shown[0].text.startsWith(u"La sauvegarde a échoué : impossible de créer le dossier "_s))
        << shown[0].text.toStdString();
}

TEST_F(BackupTest, RestoreIsRefusedUntilAFolderIsChosenAndNoChangesNothing)
{
    EXPECT_FALSE(form.canRestore);
    // With no folder chosen, the only effect is the error box.
    restoreBackup(env, form);
    EXPECT_EQ(dialogs.takeShown(), std::vector<ShownBox>{box("Erreur", u"Sélectionnez le dossier à restaurer ! "_s)});

    makeFolder(u"15012025"_s);
    // A folder with an invalid name, which must not be listed and must not be removed either.
    makeFolder(u"07132025"_s);
    listBackups(env, form);
    // The list holds one valid row, so row 5 does not exist and nothing is chosen.
    chooseBackupFolder(form, 5); // no such row
    EXPECT_FALSE(form.canRestore);
    const Rows data = everything();
    restore(u"15012025"_s, Dialogs::Answer::No);
    EXPECT_TRUE(form.canRestore);
    EXPECT_EQ(form.chosenFolder, u"15012025"_s);
    // Only the yes/no question was shown: after No there is neither a success box nor an error
    // box.
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].kind, u"yesno"_s);
    EXPECT_EQ(dialogs.shown[0].title, u"ATTENTION !"_s);
    EXPECT_EQ(everything(), data);
    // Refusing leaves the backups folder as it was, with no folder made for the replaced data.
    EXPECT_EQ(entries(backups()), (QStringList{u"07132025"_s, u"15012025"_s}));
}

// A reception saved before the backup is back after the restore and one saved after it is
// gone, in what the operations read next, without starting the program again.
TEST_F(BackupTest, ARestorePutsTheBackupInPlaceAndTheOperationsUseItAtOnce)
{
    // The tax rate in this row is the value expected in env.params after the restore, while the
    // update below changes it in the live data.
    exec(DB_PARAM, u"insert into FParam values ('1','2','19','1','ESPECE','ESPECE','ESPECE')"_s);
    ReceptionForm reception;
    newReception(env, reception);
    reception.partner = u"SARL ATLAS"_s;
    typeLine(reception, u"CIMENT 50KG"_s, u"10"_s, u"850"_s);
    validateReceptionLine(env, reception);
    // The backup holds reception 1 with its line.
    backupDatabase(env, form);

    // The queued Yes answers the confirmation asked by cancelReception.
    dialogs.answers.push_back(Dialogs::Answer::Yes);
    cancelReception(env, reception);
    ASSERT_TRUE(receptions().empty());
    exec(DB_PARAM, u"update FParam set TauxTva='7'"_s);
    addNote(u"fBr"_s, 2, 1, 1, 500, 4000, 0, u"A TERME"_s);
    // Set to a value that the restore is expected to bring back to 0.
    env.state.lastNewReceptionNumber = 2;
    dialogs.takeShown();

    restore(u"14032026"_s, Dialogs::Answer::Yes);
    const std::vector<ShownBox> shown = dialogs.takeShown();
    // The confirmation question first, then the success box.
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[1], box("Terminé", u"La base de données a été restaurée avec succès ! \nLes données remplacées sont "
                                       "gardées dans le dossier sauvegardes/avant-restauration-14032026."_s));
    // Read from the restored files: the cancelled reception is back and note 2, added after the
    // backup, is gone.
    EXPECT_EQ(receptions(), (Rows{{u"1"_s, u"1"_s, u"1000"_s}, {u"1"_s, u"9999"_s, QString()}}));
    ReceptionForm shownAgain;
    shownAgain.number = u"1"_s;
    // Loaded through the normal operation, which already reads the restored files.
    loadReception(env, shownAgain);
    EXPECT_EQ(shownAgain.partner, u"SARL ATLAS"_s);
    EXPECT_EQ(shownAgain.lines.size(), 1);
    EXPECT_EQ(env.params.tauxTva, u"19"_s); // the parameters of the restored files
    EXPECT_EQ(env.state.lastNewReceptionNumber, 0);

    // The replaced data is kept aside, and never offered for a restore.
    const QString kept = QDir(backups()).filePath(u"avant-restauration-14032026"_s);
    EXPECT_EQ(checkDataCopy(kept), QString());
    // The folder of replaced data has an invalid name, so it is never offered for a restore.
    EXPECT_EQ(listed(), QStringList{u"14032026"_s});
    EXPECT_EQ(entries(backups()), (QStringList{u"14032026"_s, u"avant-restauration-14032026"_s}));
    // The live Data folder again holds the 19 database files, and no staging folder is left beside
    // it.
    EXPECT_EQ(entries(path(u"Data"_s)).filter(u".db"_s).size(), 19);
    EXPECT_EQ(entries(folder()), (QStringList{u"Data"_s, u"sauvegardes"_s}));
}

TEST_F(BackupTest, ABackupMadeBeforeTheRunningTotalsGetsThemFromItsLinesWhenRestored)
{
    addNote(u"fBr"_s, 1, 1, 1, 500, 4000, 0, u"A TERME"_s);
    backupDatabase(env, form);
    // The br.db copy inside the dated folder is edited directly.
    const QString copied = QDir(backups()).filePath(u"14032026/br.db"_s);
    ASSERT_TRUE(QFileInfo::exists(copied));
    sqlite3* older = nullptr;
    ASSERT_EQ(sqlite3_open(qUtf8Printable(copied), &older), SQLITE_OK);
    // Removes the totals tables and their triggers, so the copy lacks the running totals that the
    // restore has to rebuild.
    EXPECT_EQ(sqlite3_exec(older, "DROP TRIGGER fBr_totals_insert; DROP TRIGGER fBr_totals_update; DROP TRIGGER fBr_totals_delete; "
                                  "DROP TABLE fBr_stock_totals; DROP TABLE fBr_account_totals;", nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(older);
    // Added after the backup, so its 700 units and 6000 cents must not count once the restore is
    // done.
    addNote(u"fBr"_s, 2, 1, 1, 700, 6000, 0, u"A TERME"_s);

    restore(u"14032026"_s, Dialogs::Answer::Yes);
    EXPECT_TRUE(store.hasRunningTotals());
    EXPECT_EQ(computeStock(env, u"1"_s, u"0"_s).text, u"500"_s);
    // Rebuilt from the lines of note 1 alone: stock 500 and a balance of -4000 cents.
    EXPECT_EQ(computeBalanceOfCode(env, u"1"_s, u"0"_s), Amount::fromCents(-4000));
}

// An empty file passes SQLite's integrity check: the tables it lacks stop it all the same.
TEST_F(BackupTest, ABackupWithAMissingDamagedOrEmptyFileIsNotRestoredAndTheDataStaysAsItWas)
{
    {
        Transaction products(store, DB_PROD);
        // The 200 products go into one transaction, and the test stops if the commit fails.
        for (int i = 0; i < 200; ++i) addProduct(10 + i, u"FAMILLE"_s, u"PRODUIT %1"_s.arg(i), u"U"_s, 100, 100, 200);
        ASSERT_TRUE(products.commit());
    }
    const struct {
        QString folder;
        std::function<void(const QString&)> spoil;
        QString reason;
    } cases[] = {
        {u"13032026"_s, [](const QString& copy) { QFile::remove(copy + u"/bank.db"_s); }, u"le fichier bank.db manque"_s},
        {u"12032026"_s, [](const QString& copy) { damage(copy + u"/prod.db"_s); }, u"le fichier prod.db est endommagé"_s},
        {u"11032026"_s, [](const QString& copy) { QFile(copy + u"/CF.db"_s).resize(0); },
         u"le fichier CF.db est endommagé (table fCF manquante)"_s},
    };
    // Each pass backs up the current day, renames that folder to the case's name and spoils it, so
    // the next pass writes a fresh day folder.
    for (const auto& c : cases) {
        backupDatabase(env, form);
        const QString copy = QDir(backups()).filePath(c.folder);
        ASSERT_TRUE(QDir().rename(QDir(backups()).filePath(u"14032026"_s), copy));
        c.spoil(copy);
    }
    // Listed again so that the three spoiled folders can be chosen.
    listBackups(env, form);
    // Added after every backup, so any restore that went through would change the compared data.
    addProduct(300, u"FAMILLE"_s, u"APRES"_s, u"U"_s, 100, 100, 200);
    const Rows data = everything();
    dialogs.takeShown();

    for (const auto& c : cases) {
        restore(c.folder, Dialogs::Answer::Yes);
        const std::vector<ShownBox> shown = dialogs.takeShown();
        // The confirmation, then the error; there is no success box.
        ASSERT_EQ(shown.size(), 2u) << c.folder.toStdString();
        EXPECT_EQ(shown[1].title, u"Erreur"_s);
        EXPECT_TRUE(shown[1].text.startsWith(u"La restauration a échoué : la sauvegarde %1 ne peut pas être restaurée, %2"_s
                                                 .arg(c.folder, c.reason)))
            << shown[1].text.toStdString();
        EXPECT_TRUE(shown[1].text.endsWith(u". Vos données sont restées telles qu'elles étaient."_s));
    }
    EXPECT_EQ(everything(), data);
    EXPECT_EQ(entries(backups()), (QStringList{u"11032026"_s, u"12032026"_s, u"13032026"_s})); // no copy of the data was needed
    // No staging folder and no folder of replaced data remain.
    EXPECT_EQ(entries(folder()), (QStringList{u"Data"_s, u"sauvegardes"_s}));
}

// Once the files are being swapped, a failure puts every one of them back and the program goes
// on with the data it had: a staged file gone before its turn (a move that fails), or one that
// is no database (the data cannot be opened).
TEST_F(BackupTest, ARestoreThatFailsWhileSwappingTheFilesPutsEveryFileBack)
{
    backupDatabase(env, form);
    addProduct(2, u"CIMENTERIE"_s, u"CIMENT 25KG"_s, u"SAC"_s, 0, 45000, 52000);
    const Rows data = everything();
    // The Data file names, compared after each failed swap.
    const QStringList dataFiles = entries(path(u"Data"_s));
    const struct {
        const char* name;
        std::function<void(const QString&)> spoil;
        QString failure;
    } cases[] = {
        {"a staged file gone", [](const QString& staged) { QFile::remove(staged + u"/Param.db"_s); },
         u"impossible de déplacer "_s},
        {"a staged file that is no database",
         [](const QString& staged) {
             QFile file(staged + u"/Param.db"_s);
             ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
             file.write(QByteArray(4096, 'x'));
         },
         u"ouverture de Data/Param.db impossible"_s},
    };
    for (const auto& c : cases) {
        // Staging copies the backup into a folder whose name holds .restauration-; an empty
        // failure() means the staging succeeded.
        StagedData restored(store, QDir(backups()).filePath(u"14032026"_s));
        ASSERT_EQ(restored.failure(), QString()) << c.name;
        const QStringList staging = entries(folder()).filter(u".restauration-"_s);
        ASSERT_EQ(staging.size(), 1) << c.name;
        // The staged copy is spoiled between staging and putInPlace, so the failure happens during
        // the swap itself.
        c.spoil(path(staging[0]));
        // Where the replaced data would be kept; it must not exist after a failure.
        const QString kept = QDir(backups()).filePath(u"gardees"_s);

        const QString failure = restored.putInPlace(store, kept);

        EXPECT_TRUE(failure.startsWith(c.failure)) << c.name << ": " << failure.toStdString();
        // The store is open again, with the data it had before the swap.
        EXPECT_TRUE(store.isOpen()) << c.name;
        EXPECT_EQ(everything(), data) << c.name;
        EXPECT_EQ(entries(path(u"Data"_s)), dataFiles) << c.name;
        EXPECT_FALSE(QFileInfo::exists(kept)) << c.name;
    }
}

} // namespace
