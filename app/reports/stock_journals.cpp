/*
 * Builds the stock journals. buildStockLines runs one product query, filtered by family, then one
 * grouped pass over each of the reception, delivery and regularisation tables. From these it
 * computes each product's current stock and its values at the purchase and sale prices, reporting
 * progress as it goes. journalLines sorts and filters those lines as the tab's boxes ask. The two
 * show functions then total the chosen value and fill the list, ending with a toned total row. An
 * error or an amount beyond the bound leaves the list cleared.
 */
#include "reports/stock_journals.h"

#include <algorithm>
#include <QHash>

#include "common/env.h"
#include "common/values.h"

namespace {

// What one table moved of each product, by the product code as the table stores it.
using MovedByCode = QHash<QString, QStringList>;

// One grouped pass over a movement table: the sums of every product that appears in it.
std::optional<MovedByCode> sumsByProduct(Env& env, DbNumber db, const char* sql)
{
    // Each row's first cell is the product code and the rest are its sums. The table is grouped by
    // code, so each key is inserted once.
    const QueryResult result = env.store.queryChecked(db, QString::fromLatin1(sql));
    if (!result.ok) return std::nullopt;
    MovedByCode sums;
    sums.reserve(result.size());
    for (const QStringList& row : result.rows) sums.insert(row.value(0), row.mid(1));
    return sums;
}

// The sum `index` of a product in a pass; nothing moved reads as 0.00.
Amount movedOf(const MovedByCode& moved, const QString& code, int index)
{
    // A product absent from the table moved nothing, so it reads as a zero Amount rather than
    // failing.
    const auto found = moved.constFind(code);
    return found == moved.constEnd() ? Amount() : storedAmount(found->value(index));
}

void setProgress(StockJournalForm& form, int value)
{
    // The callback runs only on an actual change, so repeated values do not redraw the bar.
    if (value == form.progress) return;
    form.progress = value;
    if (form.progressChanged) form.progressChanged(value);
}

// The lines in the order the tab's boxes ask for; with none checked, the designation order of
// the products. `value` is the value the journal shows.
void sortLines(std::vector<StockLine>& lines, StockJournalSort sort, Amount StockLine::*value)
{
    // Every sort is stable, so equal keys keep the designation order the product query returned.
    // Value compares through the member pointer, so one comparator serves both journals.
    switch (sort) {
    case StockJournalSort::None: return;
    case StockJournalSort::Code:
        std::stable_sort(lines.begin(), lines.end(), [](const StockLine& a, const StockLine& b) { return a.code < b.code; });
        return;
    case StockJournalSort::Designation:
        std::stable_sort(lines.begin(), lines.end(),
                         [](const StockLine& a, const StockLine& b) { return a.designation < b.designation; });
        return;
    case StockJournalSort::Value:
        std::stable_sort(lines.begin(), lines.end(), [value](const StockLine& a, const StockLine& b) { return a.*value < b.*value; });
        return;
    }
}

// The lines of a journal: built, sorted, and without the stocks of zero and below unless asked.
std::optional<std::vector<StockLine>> journalLines(Env& env, StockJournalForm& form, const QString& family,
                                                   Amount StockLine::*value)
{
    std::optional<std::vector<StockLine>> lines =
        buildStockLines(env, family, [&form](int advance) { setProgress(form, advance); });
    if (!lines) return std::nullopt;
    sortLines(*lines, form.sort, value);
    // Filtering comes after sorting. With belowMinimum, only products that have a minimum and a
    // stock at or under it stay, whatever showZeroStock says. Otherwise, stocks of zero and below
    // are dropped unless showZeroStock is set.
    if (form.belowMinimum)
        std::erase_if(*lines, [](const StockLine& line) { return !line.minimum || line.stock > *line.minimum; });
    else if (!form.showZeroStock)
        std::erase_if(*lines, [](const StockLine& line) { return line.stock <= Amount(); });
    return lines;
}

// The sum of the values listed; not valid beyond the bound (after its message).
std::optional<Amount> totalValue(Env& env, const std::vector<StockLine>& lines, Amount StockLine::*value)
{
    // The total is checked once after summing; isWithinBound shows its own message when the total
    // is out of range.
    Amount total;
    for (const StockLine& line : lines) total += line.*value;
    if (!isWithinBound(env.dialogs, total)) return std::nullopt;
    return total;
}

} // namespace

std::optional<std::vector<StockLine>> buildStockLines(Env& env, const QString& familyFilter, const std::function<void(int)>& progress)
{
    // The progress callback may be empty, so every step goes through this guard.
    const auto advance = [&progress](int value) {
        if (progress) progress(value);
    };
    advance(1);
    const QueryResult products = env.store.queryChecked(
        DB_PROD, QStringLiteral("select p.Codeprod, p.fam, p.Prod, p.Qi, p.Pa, p.Pvd, m.QteMin from fprod p "
                                "left join fprodmin m on m.CodeProd=p.Codeprod where ?='' or p.fam=? order by p.Prod"),
        {familyFilter, familyFilter});
    if (!products.ok) return std::nullopt;
    advance(10);
    // The summary rows (CodeProd 9999) have no quantity: they add nothing to any product.
    const std::optional<MovedByCode> received = sumsByProduct(env, DB_BR, "select CodeProd, sum(Qte) from fBr group by CodeProd");
    if (!received) return std::nullopt;
    advance(30);
    const std::optional<MovedByCode> delivered = sumsByProduct(env, DB_BL, "select CodeProd, sum(Qte) from fBL group by CodeProd");
    if (!delivered) return std::nullopt;
    advance(50);
    const std::optional<MovedByCode> regularised =
        sumsByProduct(env, DB_BRS, "select codeProd, sum(qe), sum(qs) from fbrs group by codeProd");
    if (!regularised) return std::nullopt;
    advance(60);

    std::vector<StockLine> lines;
    lines.reserve(products.rows.size());
    const int count = products.size();
    for (int i = 0; i < count; ++i) {
        const QStringList& row = products.rows[static_cast<size_t>(i)];
        StockLine line;
        line.codeText = row.value(0);
        // codeText keys the movement lookups, since it is the code as stored; code is the integer
        // that the Code sort compares.
        line.code = integerValue(line.codeText);
        line.family = row.value(1);
        line.designation = row.value(2);
        line.initial = storedAmount(row.value(3));
        line.purchasePrice = storedAmount(row.value(4));
        line.salePrice = storedAmount(row.value(5));
        if (!row.value(6).isEmpty()) line.minimum = storedAmount(row.value(6));
        // The regularisation pass holds two sums per product: index 0 is what entered and index 1
        // what was taken out.
        line.received = movedOf(*received, line.codeText, 0);
        line.delivered = movedOf(*delivered, line.codeText, 0);
        line.entered = movedOf(*regularised, line.codeText, 0);
        line.takenOut = movedOf(*regularised, line.codeText, 1);
        // Example: initial 10, received 5, entered 2, delivered 4, taken out 1 gives a stock of
        // 12. Its value is that stock priced at the purchase price, and its sale value that stock
        // priced at the sale price.
        line.stock = line.initial + line.received + line.entered - line.delivered - line.takenOut;
        line.value = lineAmount(line.stock, line.purchasePrice);
        line.saleValue = lineAmount(line.stock, line.salePrice);
        // A figure that is no amount, or beyond the bound, makes every later one invalid.
        if (!line.value.isValid() || !line.saleValue.isValid()) {
            env.dialogs.message(QStringLiteral("Erreur"), AMOUNT_TOO_LARGE);
            return std::nullopt;
        }
        lines.push_back(std::move(line));
        // Progress moves from 60 towards 100 once every 1024 products. Example: with 2048 products
        // it reaches 60 + 40 * 1024 / 2048 = 80 after the 1024th.
        if ((i + 1) % 1024 == 0) advance(60 + 40 * (i + 1) / count);
    }
    advance(STOCK_JOURNAL_PROGRESS_END);
    return lines;
}

void showStockJournalPmp(Env& env, StockJournalForm& form)
{
    form.list.clear();
    setProgress(form, 0);
    const std::optional<std::vector<StockLine>> lines = journalLines(env, form, form.family, &StockLine::value);
    if (!lines) return;
    const std::optional<Amount> total = totalValue(env, *lines, &StockLine::value);
    if (!total) return;

    ListView list;
    for (const StockLine& line : *lines) {
        QStringList row{line.codeText, line.designation, formatAmount(line.initial), formatAmount(line.received),
                        formatAmount(line.entered), formatAmount(line.takenOut), formatAmount(line.delivered),
                        formatAmount(line.stock), formatAmount(line.purchasePrice), formatAmount(line.value)};
        // What brings the stock back to its minimum.
        if (form.belowMinimum) row << formatAmount(*line.minimum - line.stock);
        list.append(row);
    }
    // The row starts with PMP_PRICE empty cells, so the label lands in the price column and the
    // total in the column after it.
    QStringList totalRow(PMP_PRICE);
    totalRow << STOCK_JOURNAL_TOTAL_LABEL << formatAmount(*total);
    list.append(totalRow, PMP_TOTAL_TONE);
    // Only the stock column gets a tone of its own, on every row.
    list.columnTones = {PMP_STOCK_COLUMN_TONE};
    setColumnAlignment(list, PMP_CODE, ALIGN_CENTRE);
    for (int column = PMP_INITIAL; column <= PMP_TO_ORDER; ++column) setColumnAlignment(list, column, ALIGN_RIGHT);
    form.list = std::move(list);
    form.listedFamily = form.family;
    form.listedBelowMinimum = form.belowMinimum;
}

void showStockJournalSalePrice(Env& env, StockJournalForm& form)
{
    form.list.clear();
    setProgress(form, 0);
    // Every family, whatever the other tab filters.
    const std::optional<std::vector<StockLine>> lines = journalLines(env, form, QString(), &StockLine::saleValue);
    if (!lines) return;
    const std::optional<Amount> total = totalValue(env, *lines, &StockLine::saleValue);
    if (!total) return;

    ListView list;
    for (const StockLine& line : *lines)
        list.append({line.codeText, line.designation, formatAmount(line.stock), formatAmount(line.salePrice),
                     formatAmount(line.saleValue)});
    list.append({QString(), QString(), QString(), STOCK_JOURNAL_TOTAL_LABEL, formatAmount(*total)}, PV_TOTAL_TONE);
    setColumnAlignment(list, PV_CODE, ALIGN_CENTRE);
    for (int column = PV_STOCK; column <= PV_VALUE; ++column) setColumnAlignment(list, column, ALIGN_RIGHT);
    form.list = std::move(list);
    // This journal always covers every family, so no family is recorded for it.
    form.listedFamily.clear();
}
