/*
 * Reads each database file's schema script from the Qt resources and splits it at the "-- Running
 * totals" marker. The part above the marker holds the tables and indexes: regular expressions pick
 * out the first-version tables and the later additions from it. The part below holds the totals
 * tables and triggers derived from the lines. createDataFolder runs the whole script into each
 * missing file, through a ".partial" file that is renamed at the end. addRunningTotals compares an
 * existing file's sqlite_master with that part and rebuilds every totals object in one transaction
 * when one is missing.
 */
#include "store/data_folder.h"

#include <sqlite3.h>

#include <algorithm>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include "store/french_order.h"

QString schemaSql(DbNumber db)
{
    // For example "prod.db" has the base name "prod", so its script is the resource
    // ":/schema/prod.sql".
    const QString base = QFileInfo(QString::fromLatin1(databaseFile(db).fileName)).baseName();
    QFile file(QStringLiteral(":/schema/") + base + QStringLiteral(".sql"));
    // A file with no script resource gets an empty string; createDataFolder then runs only "BEGIN;
    // COMMIT;" and makes a file with no table.
    if (!file.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(file.readAll());
}

namespace {

// Where a schema file's running totals start: what follows is derived from the tables above it.
const QString RUNNING_TOTALS = QStringLiteral("-- Running totals");

// The tables and indexes of a file, without its running totals.
QString tablesSql(DbNumber db)
{
    const QString sql = schemaSql(db);
    // Without the marker, indexOf gives -1 and left(-1) keeps the whole script.
    return sql.left(sql.indexOf(RUNNING_TOTALS));
}

// The tables of a file; with `addedToo` false, only those of its first version.
QStringList tablesOf(DbNumber db, bool addedToo)
{
    QStringList tables;
    // Group 1 tells versions apart: a table created without "IF NOT EXISTS" is counted as
    // first-version, one created with it as added later.
    static const QRegularExpression createTable(QStringLiteral("CREATE TABLE (IF NOT EXISTS )?(\\w+)"));
    for (auto it = createTable.globalMatch(tablesSql(db)); it.hasNext();) {
        const QRegularExpressionMatch found = it.next();
        if (addedToo || !found.hasCaptured(1)) tables.append(found.captured(2));
    }
    return tables;
}

// The statements "CREATE <kind> IF NOT EXISTS" of a file, aimed at `schema`.
QStringList additions(DbNumber db, const QString& kind, const QString& schema)
{
    QStringList statements;
    const QString head = QStringLiteral("CREATE %1 IF NOT EXISTS ").arg(kind);
    // Each match takes the text up to the first semicolon after the head.
    const QRegularExpression added(QRegularExpression::escape(head) + QStringLiteral("([^;]+);"));
    for (auto it = added.globalMatch(tablesSql(db)); it.hasNext();)
        statements.append(head + schema + u'.' + it.next().captured(1));
    return statements;
}

} // namespace

QStringList schemaTables(DbNumber db) { return tablesOf(db, true); }

QStringList requiredTables(DbNumber db) { return tablesOf(db, false); }

QStringList addedTables(DbNumber db, const QString& schema) { return additions(db, QStringLiteral("TABLE"), schema); }

QStringList addedIndexes(DbNumber db, const QString& schema) { return additions(db, QStringLiteral("INDEX"), schema); }

QString runningTotalsSql(DbNumber db)
{
    const QString sql = schemaSql(db);
    const qsizetype start = sql.indexOf(RUNNING_TOTALS);
    // The result starts at the marker line itself, which SQL reads as a comment.
    return start < 0 ? QString() : sql.mid(start);
}

bool addRunningTotals(const QString& path, DbNumber number)
{
    const QString sql = runningTotalsSql(number);
    // A file with no running totals counts as having them all.
    if (sql.isEmpty()) return true;
    QStringList objects, drops;
    static const QRegularExpression created(QStringLiteral("CREATE (TABLE|TRIGGER) (\\w+)"));
    for (auto it = created.globalMatch(sql); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        // The entries read as "table X" or "trigger X", the lowercase form the sqlite_master query
        // below returns, so the two lists compare as plain strings.
        objects.append(match.captured(1).toLower() + u' ' + match.captured(2));
        // The drops go before the script so that recreating an object that is already there does
        // not fail with "already exists".
        drops.append(QStringLiteral("DROP %1 IF EXISTS %2;").arg(match.captured(1), match.captured(2)));
    }
    sqlite3* db = nullptr;
    bool complete = false;
    // Without SQLITE_OPEN_CREATE a missing file fails to open, and the result stays false.
    if (sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK) {
        sqlite3_busy_timeout(db, 5000);
        sqlite3_stmt* statement = nullptr;
        QStringList found;
        if (sqlite3_prepare_v2(db, "select type || ' ' || name from sqlite_master", -1, &statement, nullptr) == SQLITE_OK)
            while (sqlite3_step(statement) == SQLITE_ROW)
                found.append(QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0))));
        sqlite3_finalize(statement);
        complete = std::all_of(objects.cbegin(), objects.cend(), [&](const QString& object) { return found.contains(object); });
        // When the listing returned no row, nothing is written.
        if (!complete && !found.isEmpty()) {
            // Whatever part of them is there (an interrupted attempt, a trigger dropped by hand)
            // cannot be trusted: all of them are made anew from the lines, or none.
            const QString script = QStringLiteral("BEGIN; ") + drops.join(u' ') + sql + QStringLiteral("\nCOMMIT;");
            complete = sqlite3_exec(db, script.toUtf8().constData(), nullptr, nullptr, nullptr) == SQLITE_OK;
            // sqlite3_exec stops at the first failing statement with the BEGIN still open, so the
            // partial work is undone here.
            if (!complete) sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
        }
    }
    // Called in every case: SQLite can hand back a handle even when opening fails, and a null
    // handle is a no-op.
    sqlite3_close_v2(db);
    return complete;
}

namespace {

// Builds the file under a temporary name and renames it at the end, so that an interrupted
// run leaves no half-made database behind.
QString createDatabaseFile(const QString& path, const QString& sql)
{
    const QString partial = path + QStringLiteral(".partial");
    // A leftover from an interrupted run is removed so that the script starts on an empty file.
    QFile::remove(partial);
    sqlite3* db = nullptr;
    QString error;
    if (sqlite3_open_v2(partial.toUtf8().constData(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK) {
        error = QString::fromUtf8(sqlite3_errmsg(db));
    } else if (!registerFrenchCollation(db)) {
        error = QString::fromUtf8(sqlite3_errmsg(db));
    } else {
        const QString script = QStringLiteral("BEGIN; ") + sql + QStringLiteral("\nCOMMIT;");
        char* message = nullptr;
        if (sqlite3_exec(db, script.toUtf8().constData(), nullptr, nullptr, &message) != SQLITE_OK) {
            error = QString::fromUtf8(message);
            sqlite3_free(message);
        }
    }
    sqlite3_close_v2(db);
    // QFile::rename does not overwrite: if a file appeared at `path` in the meantime, the rename
    // fails instead of replacing it.
    if (error.isEmpty() && !QFile::rename(partial, path)) error = QStringLiteral("cannot rename ") + partial;
    if (!error.isEmpty()) QFile::remove(partial);
    return error;
}

} // namespace

DataFolderReport createDataFolder(const QString& folder)
{
    DataFolderReport report;
    QDir dir(folder);
    // mkpath also succeeds when Data already exists.
    if (!dir.mkpath(QStringLiteral("Data"))) {
        report.error = QStringLiteral("cannot create ") + dir.absoluteFilePath(QStringLiteral("Data"));
        return report;
    }
    // Files are made in databaseFiles order. The first failure stops the loop, and the files made
    // before it stay listed in `created`.
    for (const DatabaseFile& file : databaseFiles()) {
        const QString path = dir.absoluteFilePath(QStringLiteral("Data/") + QString::fromLatin1(file.fileName));
        if (QFileInfo::exists(path)) {
            report.existing.append(relativePath(file.number));
            continue;
        }
        const QString error = createDatabaseFile(path, schemaSql(file.number));
        if (!error.isEmpty()) {
            report.error = relativePath(file.number) + QStringLiteral(": ") + error;
            return report;
        }
        report.created.append(relativePath(file.number));
    }
    return report;
}
