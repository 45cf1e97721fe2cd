#pragma once
// What the product and client-supplier tables share: the refusal box, a saved record's place
// in the list, and the deletion (the record must exist, must not be used by any document, and
// the user must answer Yes).

#include <functional>
#include <vector>
#include <QString>

#include "common/list_view.h"
#include "store/store.h"

struct Env;

// A document table where the record may be used; the sentence is followed by the document
// number (column 0 of the first row found).
struct RecordUse {
    DbNumber db;
    const char* table;
    QString sentence;
};

struct RecordDeletion {
    DbNumber db;
    const char* table;
    const char* keyColumn; // the code column, in the record's table and in the document tables
    QString notFoundText;  // shown under "Erreur inattendue"
    QString usedTitle;
    std::vector<RecordUse> uses; // searched in this order
    QString confirmTitle;
    QString confirmText;
    // Tables of the same file keyed by the same code that hold more of the record: deleted with it.
    std::vector<const char*> companions = {};
};

// Refuses what the user typed: the "Erreur" box with the reason.
void refuse(Env& env, const QString& text);

// Checks, asks and deletes (with its companion rows, in one transaction); true when the record
// was deleted.
bool deleteRecord(Env& env, const RecordDeletion& rules, const QString& code);

// A table's list holds the first records of the table in the list's order, fetched a page at a
// time as the user scrolls down: opening it and saving a record cost the same at 200 and at
// 100 000 records.
inline constexpr int TABLE_LIST_PAGE = 200;

// What a table's list shows: every column of `table` in the order `orderBy`. The filter
// searches the cells: the columns shown as they are stored (`textColumns`, "codeprod, prod")
// and the amounts (`amountColumns`, "pa, pvd"), searched as the list shows them.
struct ListQuery {
    const char* table;
    const char* textColumns;
    const char* amountColumns;
    QString orderBy;
};

// `rows` for the rest of the table in one query (an export wants all of it: page after page
// would walk the index again from the start for each).
inline constexpr int REST_OF_LIST = -1;

// Appends to the list the next page of the query (`rows` of them), only the rows that hold
// `filter` (the text typed in the list's filter field; empty for every row), each row as
// `listRow` shows it; `complete` tells whether the table has no more. False when the query failed.
bool fetchListPage(Env& env, DbNumber db, const ListQuery& query, const QString& filter,
                   QStringList (*listRow)(const QStringList&), ListView& list, bool& complete, int rows = TABLE_LIST_PAGE);

// True when list row `a` comes before list row `b` in the list's order.
using ListOrder = std::function<bool(const QStringList& a, const QStringList& b)>;

// Shows a saved record (column 0 holds the code) at its place in the list's order, its old row
// gone, and selects it. A record whose place is beyond the rows fetched so far is left to the
// next fetch, so the list stays the table's first records; one that no longer holds the list's
// `filter` leaves the list.
void showSavedRecord(ListView& list, const QStringList& row, bool listComplete, const ListOrder& before,
                     const QString& filter);

// A family just saved is offered by its box at once, in French order.
void offerInBox(QStringList& items, const QString& item);
