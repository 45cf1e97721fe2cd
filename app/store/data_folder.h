#pragma once
// Creation of a Data folder holding the nineteen database files with their empty tables.
// Used by the makedata tool, the build's staging step and the tests' temporary folders.

#include <QString>
#include <QStringList>

#include "store/store.h"

// The statements that create a file's tables and indexes; empty for the five files that hold
// no table (Um, camion, chauf, mat, obs).
QString schemaSql(DbNumber db);
// The tables of a file, in creation order, those it gained after its first version included.
QStringList schemaTables(DbNumber db);
// The tables every version of the file has: a file without one of them is not that file.
QStringList requiredTables(DbNumber db);
// The tables and the indexes a file gained after its first version ("CREATE TABLE IF NOT
// EXISTS ...", "CREATE INDEX IF NOT EXISTS ..."), each with its name prefixed by `schema` so
// that it goes into that file on a shared connection.
QStringList addedTables(DbNumber db, const QString& schema);
QStringList addedIndexes(DbNumber db, const QString& schema);

// The statements that make a file's running totals (tables kept by triggers from its lines) and
// fill them; empty for a file without them.
QString runningTotalsSql(DbNumber db);
// Gives the file at `path` its running totals if any of them is missing, made anew and filled
// from its lines in one transaction. True when the file has them all; false when they could not
// be made, the file then left as it was (the totals' readers sum the lines instead).
bool addRunningTotals(const QString& path, DbNumber db);

struct DataFolderReport {
    QStringList created;  // relative paths of the files made now
    QStringList existing; // relative paths left untouched because they were already there
    QString error;        // set when a file could not be made; nothing half-made is left
    bool ok() const { return error.isEmpty(); }
};

// Makes FOLDER/Data and every database file that does not exist yet. An existing file is never
// opened for writing nor replaced: it is listed in `existing`.
DataFolderReport createDataFolder(const QString& folder);
