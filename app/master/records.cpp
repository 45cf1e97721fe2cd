#include "master/records.h"

#include <algorithm>

#include "common/env.h"
#include "store/french_order.h"

namespace {

QString selectByKey(const char* table, const char* keyColumn)
{
    return QStringLiteral("SELECT * FROM %1 where %2=?").arg(QLatin1String(table), QLatin1String(keyColumn));
}

// True when `key` (a filterKey) could be found in an amount as the lists show it ("-1 234.50").
bool couldBeInAmount(const QString& key)
{
    return std::all_of(key.begin(), key.end(), [](QChar c) { return c.isDigit() || c == u' ' || c == u'.' || c == u'-'; });
}

} // namespace

void refuse(Env& env, const QString& text) { env.dialogs.message(QStringLiteral("Erreur"), text); }

bool deleteRecord(Env& env, const RecordDeletion& rules, const QString& code)
{
    Store& store = env.store;
    const QueryResult record = store.queryChecked(rules.db, selectByKey(rules.table, rules.keyColumn), {code});
    if (!record.ok) return false;
    if (record.isEmpty()) {
        env.dialogs.message(QStringLiteral("Erreur inattendue"), rules.notFoundText);
        return false;
    }
    for (const RecordUse& use : rules.uses) {
        const QueryResult found = store.queryChecked(use.db, selectByKey(use.table, rules.keyColumn), {code});
        // A search that failed cannot prove the record unused.
        if (!found.ok) return false;
        if (!found.isEmpty()) {
            env.dialogs.message(rules.usedTitle, use.sentence + found.first(0));
            return false;
        }
    }
    if (env.dialogs.askYesNoCancel(rules.confirmTitle, rules.confirmText) != Dialogs::Answer::Yes) return false;
    Transaction guard(store, rules.db);
    std::vector<const char*> tables{rules.table};
    tables.insert(tables.end(), rules.companions.begin(), rules.companions.end());
    for (const char* table : tables)
        if (!store.updateChecked(rules.db, QStringLiteral("Delete from %1 where %2=?").arg(QLatin1String(table), QLatin1String(rules.keyColumn)),
                                 {code}))
            return false;
    return guard.commit();
}

bool fetchListPage(Env& env, DbNumber db, const ListQuery& query, const QString& filter,
                   QStringList (*listRow)(const QStringList&), ListView& list, bool& complete, int rows)
{
    // The filter runs in the query, so that the pages are those of the rows that hold it. It
    // reads the table straight through and sorts the rows found: walking the order's index
    // instead finds a common text at once but costs three times as much for a rare one, every
    // row being fetched through the index (at 100 000 products, 80 ms against 0.6 to 230 ms).
    const QString key = filterKey(filter);
    QString sql = QStringLiteral("SELECT * FROM %1").arg(QLatin1String(query.table));
    QVariantList args;
    if (!key.isEmpty()) {
        sql += QStringLiteral(" NOT INDEXED WHERE %1(?, %2)").arg(QLatin1String(FRENCH_CONTAINS), QLatin1String(query.textColumns));
        args.append(key);
        // The amounts only for a text that could be in one (every row would pay for it).
        if (couldBeInAmount(key)) {
            sql += QStringLiteral(" OR AMOUNT_CONTAINS(?, %1)").arg(QLatin1String(query.amountColumns));
            args.append(key);
        }
    }
    sql += QStringLiteral(" order by ") + query.orderBy + QStringLiteral(" LIMIT ? OFFSET ?");
    const QueryResult page = env.store.queryChecked(db, sql, args + QVariantList{rows, list.size()});
    for (const QStringList& record : page.rows) list.append(listRow(record));
    complete = rows == REST_OF_LIST || page.size() < rows;
    return page.ok;
}

void showSavedRecord(ListView& list, const QStringList& row, bool listComplete, const ListOrder& before,
                     const QString& filter)
{
    list.removeFirst(0, row.value(0));
    if (!rowMatchesFilter(row, filter)) {
        list.selected = -1;
        return;
    }
    const auto place = std::upper_bound(list.rows.begin(), list.rows.end(), row, before);
    if (place == list.rows.end() && !listComplete) {
        list.selected = -1;
        return;
    }
    const int at = static_cast<int>(place - list.rows.begin());
    list.rows.insert(place, row);
    if (at < static_cast<int>(list.tones.size())) list.tones.insert(list.tones.begin() + at, RowTone{});
    list.selected = at;
}

void offerInBox(QStringList& items, const QString& item)
{
    const auto place = std::lower_bound(items.begin(), items.end(), item,
                                        [](const QString& a, const QString& b) { return compareFrench(a, b) < 0; });
    if (place == items.end() || *place != item) items.insert(place, item);
}
