/*
 * Builds a product's stock card. It starts from the stock on the eve of the period: the initial
 * quantity plus every movement dated before the start. It then merges the period's receptions,
 * deliveries and regularisations from their three tables into one list in date order, keeping a
 * running balance, and ends with a totals row. The tab's list is replaced only once the period,
 * the product and every query have succeeded. printedMovementText then rebuilds, from that list's
 * cells, the text the printout shows for each row.
 */
#include "reports/stock_card.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "common/amount.h"
#include "common/env.h"
#include "common/period.h"
#include "common/values.h"
#include "stock/stock.h"

namespace {

const QString ERROR_TITLE = QStringLiteral("Erreur");

// One row of any movement table, normalised. dateNum orders the merge and date is the text shown;
// a reception fills only in, a delivery only out, and a regularisation either or both.
struct StockMovement {
    QString date;
    qint64 dateNum = 0;
    QString kind; // "BR", "BL" or "BRS"
    QString number;
    QString label;
    Amount in, out;
};

// A movement table as the card reads it: the product's rows of a period, each with its date,
// number, client-supplier name (or an empty text) and quantities in and out, in date order.
struct MovementSource {
    DbNumber db;
    const char* kind;
    const char* rows;
};

// Through the (product, date) indexes; a client-supplier found through its code index, the first
// row of a code, "inconnu" when none.
const MovementSource SOURCES[] = {
    {DB_BR, "BR",
     "select d.Numdoc, d.DateDoc, d.DateNum, ifnull(c.CF, ?), d.Qte, 0 from fBr d "
     "left join fCF c on c.rowid = (select rowid from fCF where CodeCF = d.CodeCF limit 1) "
     "where d.CodeProd = ? and d.DateNum >= ? and d.DateNum <= ? order by d.DateNum, d.rowid"},
    {DB_BL, "BL",
     "select d.Numdoc, d.DateDoc, d.DateNum, ifnull(c.CF, ?), 0, d.Qte from fBL d "
     "left join fCF c on c.rowid = (select rowid from fCF where CodeCF = d.CodeCF limit 1) "
     "where d.CodeProd = ? and d.DateNum >= ? and d.DateNum <= ? order by d.DateNum, d.rowid"},
    {DB_BRS, "BRS",
     "select Numdoc, DateDoc, DateNum, ?, qe, qs from fbrs "
     "where codeProd = ? and DateNum >= ? and DateNum <= ? order by DateNum, rowid"},
};

// The row's name is dropped for a regularisation, which has no client or supplier: its query
// returns UNKNOWN_NAME in that column.
QString movementLabel(const QString& kind, const QString& name)
{
    if (kind == u"BR") return QStringLiteral("Réception  ( ") + name + QStringLiteral(" )");
    if (kind == u"BL") return QStringLiteral("Vente (Livraison)  ( ") + name + QStringLiteral(" )");
    return QStringLiteral("Régul. stock BRS");
}

// The product's stock on the eve of `start`: its initial quantity (whatever the period) and every
// movement dated before.
std::optional<Amount> openingStock(Env& env, const QString& code, const QString& initialQuantity, qint64 start)
{
    // Three summed queries run over every row dated strictly before start. Example: initial 10,
    // received 5, regularised in 2 and out 1, delivered 4 give an opening of 10 + 5 + 2 - 4 - 1 =
    // 12.
    const QueryResult received =
        env.store.queryChecked(DB_BR, QStringLiteral("select sum(Qte) from fBr where CodeProd=? and DateNum<?"), {code, start});
    const QueryResult delivered =
        env.store.queryChecked(DB_BL, QStringLiteral("select sum(Qte) from fBL where CodeProd=? and DateNum<?"), {code, start});
    const QueryResult regularised = env.store.queryChecked(
        DB_BRS, QStringLiteral("select sum(qe), sum(qs) from fbrs where codeProd=? and DateNum<?"), {code, start});
    if (!received.ok || !delivered.ok || !regularised.ok) return std::nullopt;
    const Amount opening = storedAmount(initialQuantity) + received.amount(0, 0) + regularised.amount(0, 0)
                           - delivered.amount(0, 0) - regularised.amount(0, 1);
    if (!isWithinBound(env.dialogs, opening)) return std::nullopt;
    return opening;
}

// The product's movements of the period; those of one day in the order receptions, deliveries,
// regularisations.
std::optional<std::vector<StockMovement>> movementsOf(Env& env, const QString& code, const Period& period)
{
    std::vector<StockMovement> movements;
    for (const MovementSource& source : SOURCES) {
        const QString kind = QString::fromLatin1(source.kind);
        const QueryResult rows =
            env.store.queryChecked(source.db, QString::fromLatin1(source.rows), {UNKNOWN_NAME, code, period.start, period.end});
        if (!rows.ok) return std::nullopt;
        for (const QStringList& row : rows.rows)
            movements.push_back({row.value(1), integerValue(row.value(2)), kind, row.value(0), movementLabel(kind, row.value(3)),
                                 storedAmount(row.value(4)), storedAmount(row.value(5))});
    }
    // A stable sort keeps each day's rows in the order they were appended. That order is the
    // SOURCES order, then each query's own DateNum, rowid order. So on one day a BR comes before a
    // BL, and that BL before a BRS.
    std::stable_sort(movements.begin(), movements.end(),
                     [](const StockMovement& a, const StockMovement& b) { return a.dateNum < b.dateNum; });
    return movements;
}

} // namespace

void showStockCard(Env& env, StockCardForm& form)
{
    form.list.clear();
    const std::optional<Period> period = checkPeriod(env.dialogs, form.from, form.to, PeriodMessages::Plain);
    if (!period) return;
    const ProductLookup lookup = lookUpProduct(env, form.product);
    if (!lookup.ok) return;
    if (!lookup.product) return env.dialogs.message(ERROR_TITLE, QStringLiteral("Ce produit n'existe pas dans la table !"));
    const QString code = lookup.product->code;

    const std::optional<Amount> opening = openingStock(env, code, lookup.product->initialQuantity, period->start);
    if (!opening) return;
    const std::optional<std::vector<StockMovement>> movements = movementsOf(env, code, *period);
    if (!movements) return;

    ListView list;
    // The opening row carries only its label and the opening stock, in the balance column.
    list.append({QString(), QString(), QString(), CARD_OPENING_LABEL, QString(), QString(), formatAmount(*opening)});
    Amount balance = *opening, totalIn, totalOut;
    for (const StockMovement& movement : *movements) {
        // Each row shows the stock after its own movement. Example: opening 12, a BR of 5 shows
        // 17, then a BL of 3 shows 14.
        balance += movement.in - movement.out;
        totalIn += movement.in;
        totalOut += movement.out;
        list.append({movement.date, movement.kind, movement.number, movement.label, formatAmount(movement.in),
                     formatAmount(movement.out), formatAmount(balance)});
    }
    // A quantity that is no amount, or figures beyond the bound, show nothing rather than a
    // wrong balance.
    if (!balance.isValid() || !totalIn.isValid() || !totalOut.isValid())
        return env.dialogs.message(ERROR_TITLE, AMOUNT_TOO_LARGE);
    list.append({QString(), QString(), QString(), CARD_TOTALS_LABEL, formatAmount(totalIn), formatAmount(totalOut),
                 formatAmount(balance)});

    // Every row but the last gets a tone: even indexes, starting with the opening row, get
    // CARD_ODD_ROW_TONE and odd ones CARD_EVEN_ROW_TONE. The totals row, appended last, takes
    // CARD_TOTALS_TONE, so tones stays one per row.
    for (int row = 0; row + 1 < list.size(); ++row) list.tones.push_back(row % 2 == 0 ? CARD_ODD_ROW_TONE : CARD_EVEN_ROW_TONE);
    list.tones.push_back(CARD_TOTALS_TONE);
    for (int column = CARD_DATE; column <= CARD_LABEL; ++column) setColumnAlignment(list, column, ALIGN_CENTRE);
    for (int column = CARD_IN; column <= CARD_BALANCE; ++column) setColumnAlignment(list, column, ALIGN_RIGHT);
    form.list = std::move(list);
    // The printout reads these listed fields rather than the pickers. The dates come from the
    // checked period, not from the form's own text.
    form.listedProduct = form.product;
    form.listedFrom = period->from;
    form.listedTo = period->to;
}

QString printedMovementText(const QStringList& row)
{
    // The opening and totals rows are built with an empty date, so they print their label alone.
    if (row.value(CARD_DATE).isEmpty()) return row.value(CARD_LABEL);
    return row.value(CARD_LABEL) + u' ' + row.value(CARD_KIND) + QStringLiteral(" N°") + row.value(CARD_NUMBER);
}
