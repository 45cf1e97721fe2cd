#include "store/data_folder.h"

#include <sqlite3.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include "store/french_order.h"

QString schemaSql(DbNumber db)
{
    const QString base = QFileInfo(QString::fromLatin1(databaseFile(db).fileName)).baseName();
    QFile file(QStringLiteral(":/schema/") + base + QStringLiteral(".sql"));
    if (!file.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(file.readAll());
}

namespace {

// The tables of a file; with `addedToo` false, only those of its first version.
QStringList tablesOf(DbNumber db, bool addedToo)
{
    QStringList tables;
    static const QRegularExpression createTable(QStringLiteral("CREATE TABLE (IF NOT EXISTS )?(\\w+)"));
    for (auto it = createTable.globalMatch(schemaSql(db)); it.hasNext();) {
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
    const QRegularExpression added(QRegularExpression::escape(head) + QStringLiteral("([^;]+);"));
    for (auto it = added.globalMatch(schemaSql(db)); it.hasNext();)
        statements.append(head + schema + u'.' + it.next().captured(1));
    return statements;
}

} // namespace

QStringList schemaTables(DbNumber db) { return tablesOf(db, true); }

QStringList requiredTables(DbNumber db) { return tablesOf(db, false); }

QStringList addedTables(DbNumber db, const QString& schema) { return additions(db, QStringLiteral("TABLE"), schema); }

QStringList addedIndexes(DbNumber db, const QString& schema) { return additions(db, QStringLiteral("INDEX"), schema); }

namespace {

// Builds the file under a temporary name and renames it at the end, so that an interrupted
// run leaves no half-made database behind.
QString createDatabaseFile(const QString& path, const QString& sql)
{
    const QString partial = path + QStringLiteral(".partial");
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
    if (error.isEmpty() && !QFile::rename(partial, path)) error = QStringLiteral("cannot rename ") + partial;
    if (!error.isEmpty()) QFile::remove(partial);
    return error;
}

} // namespace

DataFolderReport createDataFolder(const QString& folder)
{
    DataFolderReport report;
    QDir dir(folder);
    if (!dir.mkpath(QStringLiteral("Data"))) {
        report.error = QStringLiteral("cannot create ") + dir.absoluteFilePath(QStringLiteral("Data"));
        return report;
    }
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
