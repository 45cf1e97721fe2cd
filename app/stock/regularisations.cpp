/*
 * Keeps manual stock regularisations in the fbrs table. Each validated line is written at once
 * under the shown number, one row per product per document, and the form's list mirrors those
 * rows. Validation checks the number, date, designation, quantities and reason, and checks the
 * stock for an exit. An unknown designation becomes a new product inside the same transaction as
 * its line, then the row is inserted or updated and the list follows. Navigation goes through the
 * shared document-number helpers, which either reload the lines or clear the form.
 */
#include "stock/regularisations.h"

#include "common/amount.h"
#include "common/env.h"
#include "common/values.h"
#include "master/products.h"
#include "master/records.h"
#include "stock/document_numbers.h"
#include "stock/stock.h"

namespace {

// Ties the database, the table name and the state field newRegularisation sets to the last number
// it issued.
const NumberedTable BRS_TABLE{DB_BRS, "fbrs", &ProgramState::lastNewRegularisationNumber};
const QString ERROR = QStringLiteral("Erreur");
const QString WRONG_QUANTITIES = QStringLiteral("Quantités incorrectes !");

// A product created from a BRS: no family, sold by the unit, placeholder prices 2.00 (purchase),
// 4.00 (retail) and 3.00 (wholesale) until the product table corrects them.
const Amount NEW_PRODUCT_PURCHASE_PRICE = Amount::fromUnits(2);
const Amount NEW_PRODUCT_RETAIL_PRICE = Amount::fromUnits(4);
const Amount NEW_PRODUCT_WHOLESALE_PRICE = Amount::fromUnits(3);

// Reapplied after each list rebuild or change: codes centred, both quantity columns right-aligned.
void alignColumns(ListView& lines)
{
    setColumnAlignment(lines, BRS_CODE, ALIGN_CENTRE);
    setColumnAlignment(lines, BRS_ENTERED, ALIGN_RIGHT);
    setColumnAlignment(lines, BRS_TAKEN_OUT, ALIGN_RIGHT);
}

// Both callbacks act on this same form; showDocumentNumber decides whether the lines are reloaded
// or the form is emptied.
void showNumber(Env& env, RegularisationForm& form, qint64 number)
{
    showDocumentNumber(env, BRS_TABLE, form.number, number, [&] { loadRegularisation(env, form); }, [&] { clearRegularisationForm(form); });
}

} // namespace

// A text that does not parse, 0.00 and a negative quantity all give false.
bool hasEnteredQuantity(const QString& entered)
{
    const TypedAmount quantity = parseTypedAmount(entered);
    return quantity.ok() && quantity.value > Amount();
}

void clearRegularisationLine(RegularisationForm& form)
{
    form.product.clear();
    form.entered.clear();
    form.takenOut.clear();
    form.reason.clear();
    form.stock.clear();
    // No list row stays picked once the line is emptied.
    form.lines.selected = -1;
}

void clearRegularisationForm(RegularisationForm& form)
{
    clearRegularisationLine(form);
    form.lines.clear();
}

void newRegularisation(Env& env, RegularisationForm& form)
{
    // When no number can be issued the form is left exactly as it was.
    const std::optional<qint64> number = nextDocumentNumber(env, BRS_TABLE);
    if (!number) return;
    clearRegularisationForm(form);
    form.number = QString::number(*number);
    env.state.lastNewRegularisationNumber = *number;
    form.focus = RegularisationField::Product;
}

void allocateRegularisationNumber(Env& env, RegularisationForm& form)
{
    // Only the number changes: the lines and the fields already shown stay.
    if (const std::optional<qint64> number = nextDocumentNumber(env, BRS_TABLE)) form.number = QString::number(*number);
}

void loadRegularisation(Env& env, RegularisationForm& form)
{
    clearRegularisationForm(form);
    // Lines come back in rowid order, the order they were written, so an updated line keeps its
    // place. The designation is read from the product table, not from fbrs, and the quantities
    // stored in hundredths are formatted back to amounts.
    const QueryResult found = env.store.queryChecked(
        DB_BRS, QStringLiteral("SELECT codeProd,qe,qs,obs FROM fbrs where numdoc=? order by rowid"), {integerValue(form.number)});
    for (const QStringList& row : found.rows)
        form.lines.append({row[0], productNameByCode(env, row[0]).designation, formatAmount(storedAmount(row[1])),
                           formatAmount(storedAmount(row[2])), row[3]});
    alignColumns(form.lines);
}

void previousRegularisation(Env& env, RegularisationForm& form)
{
    // The previous number is worked out from the shown text alone; the next one is checked against
    // the table.
    if (const std::optional<qint64> number = numberBefore(form.number)) showNumber(env, form, *number);
}

void nextRegularisation(Env& env, RegularisationForm& form)
{
    if (const std::optional<qint64> number = numberAfter(env, BRS_TABLE, form.number)) showNumber(env, form, *number);
}

void validateRegularisationLine(Env& env, RegularisationForm& form)
{
    const std::optional<qint64> number = numberToWrite(env, BRS_TABLE, form.number);
    if (!number) return;
    const std::optional<qint64> dateNum = checkedDateNum(env, form.date);
    if (!dateNum) return;
    if (form.product.trimmed().isEmpty())
        return env.dialogs.message(ERROR, QStringLiteral("Désignation du produit incorrecte !"));
    // Checked in hundredths: half a kilo found or lost is a quantity.
    // An empty field is no quantity; a negative one would be the other movement in disguise.
    const std::optional<Amount> entered = readOptionalAmount(env.dialogs, form.entered, WRONG_QUANTITIES);
    if (!entered) return;
    const std::optional<Amount> takenOut = readOptionalAmount(env.dialogs, form.takenOut, WRONG_QUANTITIES);
    if (!takenOut) return;
    // Exactly one movement must be above zero: entered 3.00 with an empty exit passes, 2.00 and
    // 1.00 together fail, and two empty fields fail.
    if ((*entered > Amount()) == (*takenOut > Amount())) return env.dialogs.message(ERROR, WRONG_QUANTITIES);
    if (form.reason.trimmed().isEmpty()) return env.dialogs.message(ERROR, QStringLiteral("Indiquez le motif ! (observations)"));

    // A failed lookup stops here; a lookup that finds nothing leaves product empty, and the
    // designation becomes a new product further down.
    const ProductLookup lookup = lookUpProduct(env, form.product);
    if (!lookup.ok) return;
    const std::optional<ProductRow>& product = lookup.product;
    // Starts as a successful empty result, so an unknown product always takes the insert path.
    QueryResult existing{true, {}};
    if (product) {
        // An existing line for this product in this BRS is replaced rather than duplicated.
        existing = env.store.queryChecked(DB_BRS, QStringLiteral("SELECT qe,qs FROM fbrs where numdoc=? and  codeprod=?"),
                                          {*number, product->code});
        if (!existing.ok) return;
    }
    // The stock as it is, in hundredths (not the whole units shown), and as the line leaves it,
    // what the line being replaced had moved given back: 12.50 can be taken out of 12.75.
    Amount stockBefore, stockAfter;
    if (product) {
        const StockQuantity stock = computeStock(env, product->code, product->initialQuantity);
        if (!stock.ok) return;
        stockBefore = stock.value;
        stockAfter = stock.value + *entered - *takenOut;
        // Worked case: stock 12.75 with this BRS's line having taken out 2.00, and the new line
        // taking out 14.50, gives 12.75 + 0 - 14.50 - 0 + 2.00 = 0.25, so it is allowed.
        if (!existing.isEmpty()) stockAfter = stockAfter - existing.amount(0, 0) + existing.amount(0, 1);
    }
    // An unknown product can only be entered, never taken out; an entry skips the stock check.
    if (*takenOut > Amount() && (!product || stockAfter < Amount()))
        return env.dialogs.message(ERROR, QStringLiteral("Cette quantité n'est pas disponible en stock !"));

    // The product created on the fly and the line are written together or not at all.
    Transaction guard(env.store, DB_BRS);
    if (!guard.isActive()) return;
    QString code = product ? product->code : QString();
    // The new product has no family, unit U and the placeholder prices. An empty code stops here
    // before any line is written, with the guard never committed.
    if (!product) {
        code = createProductFromDocument(env, QString(), form.product, QStringLiteral("U"), NEW_PRODUCT_PURCHASE_PRICE,
                                         NEW_PRODUCT_RETAIL_PRICE, NEW_PRODUCT_WHOLESALE_PRICE);
        if (code.isEmpty()) return;
    }
    // Insert for a new line, update for a replaced one; the update also rewrites the date, so the
    // line takes the date shown when it is validated. Quantities are stored in hundredths.
    const bool written =
        existing.isEmpty()
            ? env.store.updateChecked(DB_BRS,
                                      QStringLiteral("insert into fbrs (Numdoc,DateDoc,DateNum,codeProd,qe,qs,obs) "
                                                     "values(?,?,?,?,?,?,?)"),
                                      {*number, form.date, *dateNum, code, entered->cents(), takenOut->cents(), form.reason})
            : env.store.updateChecked(DB_BRS,
                                      QStringLiteral("update fbrs set  datedoc=?, datenum=?, qe=?, qs=?, obs=?  "
                                                     "where numdoc=? and  codeprod=?"),
                                      {form.date, *dateNum, entered->cents(), takenOut->cents(), form.reason, *number, code});
    // The list changes only after the commit, so a failed write leaves it as it was.
    if (!written || !guard.commit()) return;

    const QStringList cells{code, form.product, formatAmount(*entered), formatAmount(*takenOut), form.reason};
    // Finding the row by code replaces the line in place, matching the one-row-per-product rule of
    // the table.
    const int row = form.lines.findRow(BRS_CODE, code);
    if (row >= 0)
        form.lines.rows[static_cast<size_t>(row)] = cells;
    else
        form.lines.append(cells);
    alignColumns(form.lines);
    clearRegularisationLine(form);
    form.focus = RegularisationField::Product;
    // The minimum-stock warning uses the stock before and after this line; a product created here
    // gets no warning.
    if (product) warnWhenBelowMinimum(env, *product, stockBefore, stockAfter);
}

void deleteRegularisationLine(Env& env, RegularisationForm& form)
{
    // The line removed is chosen by the designation in the product box, not by the picked list
    // row; an unknown designation or a product without a row in this BRS does nothing.
    const QString code = productCodeByName(env, form.product);
    if (code.isEmpty()) return;
    const qint64 number = integerValue(form.number);
    const QueryResult found =
        env.store.queryChecked(DB_BRS, QStringLiteral("Select * FROM fbrs where numdoc=? and  codeprod=?"), {number, code});
    if (found.isEmpty()) return;
    if (!env.store.updateChecked(DB_BRS, QStringLiteral("Delete FROM fbrs where numdoc=? and  codeprod=?"), {number, code}))
        return;
    // One row per product, so removing the first match removes the line.
    form.lines.removeFirst(BRS_CODE, code);
    clearRegularisationLine(form);
}

void cancelRegularisation(Env& env, RegularisationForm& form)
{
    const qint64 number = integerValue(form.number);
    // A failed check (no value), an empty document or a refusal leaves everything; otherwise all
    // rows of the number go and the form is emptied, the number staying.
    const std::optional<bool> hasRows = documentHasRows(env, BRS_TABLE, number);
    if (hasRows && *hasRows
        && env.dialogs.askYesNo(QStringLiteral("Confirmation"), QStringLiteral("Etes-vous sûr de vouloir annuler ce brs?"))
        && env.store.updateChecked(DB_BRS, QStringLiteral("delete from fbrs where numdoc=?"), {number}))
        clearRegularisationForm(form);
}

void showRegularisationProduct(Env& env, RegularisationForm& form)
{
    const ProductLookup lookup = lookUpProduct(env, form.product);
    if (!lookup.ok) return;
    // The stock is cleared only after a successful lookup: an unknown product shows no stock,
    // while a failed lookup leaves the previous stock shown.
    form.stock.clear();
    if (!lookup.product) return;
    const StockQuantity stock = computeStock(env, lookup.product->code, lookup.product->initialQuantity);
    if (stock.ok) form.stock = stock.display;
}

void selectRegularisationListRow(Env& env, RegularisationForm& form, int row)
{
    // Out-of-range rows, -1 included, are ignored.
    if (row < 0 || row >= form.lines.size()) return;
    form.lines.selected = row;
    const QStringList& cells = form.lines.rows[static_cast<size_t>(row)];
    // The cells come back as formatted text, which validation parses again when the line is
    // validated anew.
    form.product = cells.value(BRS_DESIGNATION);
    form.entered = cells.value(BRS_ENTERED);
    form.takenOut = cells.value(BRS_TAKEN_OUT);
    form.reason = cells.value(BRS_REASON);
    showRegularisationProduct(env, form);
}
