/*
 * Maps a NameList to its file, table, column and optional type condition. It then asks the Store
 * for one page of names, in FRENCH order, whose folded letters begin with the typed text. The
 * prefix becomes the half-open range given by frenchPrefixRange, so the filter and the ORDER BY
 * both compare through the FRENCH collation.
 */
#include "store/names.h"

#include "store/french_order.h"
#include "store/store.h"

namespace {

struct NameQuery {
    DbNumber db;
    const char* column;
    const char* table;
    const char* condition; // besides the prefix range; "" for none
};

NameQuery queryOf(NameList list)
{
    switch (list) {
    case NameList::Products: return {DB_PROD, "Prod", "fprod", ""};
    // Clients keep every typecf except 'F' and suppliers every one except 'C'. The condition is
    // pasted after the range as it stands.
    case NameList::Clients: return {DB_CF, "CF", "fCF", " AND typecf<>'F'"};
    case NameList::Suppliers: return {DB_CF, "CF", "fCF", " AND typecf<>'C'"};
    case NameList::ClientsSuppliers: return {DB_CF, "CF", "fCF", ""};
    }
    // Reached only for a value outside the four cases; it falls back to products.
    return {DB_PROD, "Prod", "fprod", ""};
}

} // namespace

QStringList namesStartingWith(Store& store, NameList list, const QString& typed, int skip, int limit)
{
    const NameQuery query = queryOf(list);
    const FrenchPrefixRange range = frenchPrefixRange(typed);
    // The range and the order are both on the FRENCH index of the column.
    const QString sql = QStringLiteral("SELECT %1 FROM %2 WHERE %1 COLLATE FRENCH >= ? AND %1 COLLATE FRENCH < ?%3 "
                                       "ORDER BY %1 COLLATE FRENCH LIMIT ? OFFSET ?")
                            .arg(QLatin1String(query.column), QLatin1String(query.table), QLatin1String(query.condition));
    QStringList names;
    // The values follow the order of the "?": from, before, limit, skip. A failed query gives no
    // rows, so the result is an empty list.
    for (const QStringList& row : store.queryChecked(query.db, sql, {range.from, range.before, limit, skip}).rows)
        names.append(row.value(0));
    return names;
}
