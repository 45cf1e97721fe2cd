/*
 * Computes a product's stock from the store and fills the reception and delivery forms' product
 * fields from fprod rows. The four show and changed entry points share showNoteProduct and differ
 * only in the unit price proposed (purchase or sale price) and in whether the unit is set.
 * showNoteProduct keeps in form.current what it wrote into each field, so that a later lookup
 * clears only the values the user left as shown. refillLineFields loads a picked line back the
 * same way, and all lookups by designation go through lookUpProduct, which maps the first matching
 * fprod row onto ProductRow by column position.
 */
#include "stock/stock.h"

#include "common/env.h"
#include "common/values.h"
#include "master/products.h"
#include "stock/receptions_deliveries.h"

#include <utility>

namespace {

// One entry per returned row, taken from column `index`; a row shorter than that gives an empty
// string.
QStringList column(Env& env, DbNumber db, const QString& sql, int index)
{
    QStringList items;
    for (const QStringList& row : env.store.queryChecked(db, sql).rows) items.append(row.value(index));
    return items;
}

// The shared product lookup of the reception and delivery tabs. The unit price proposed is the
// purchase price on receptions, the sale price on deliveries.
void showNoteProduct(Env& env, NoteForm& form, bool proposesPurchasePrice, bool showsUnit)
{
    // A failed query returns before anything is touched, so the fields keep the previous product's
    // values rather than being cleared.
    const ProductLookup lookup = lookUpProduct(env, form.product);
    if (!lookup.ok) return;
    CurrentProduct& shown = form.current;
    // An empty recorded code never counts as the same product, so the first lookup after opening
    // always goes through the clearing and filling below.
    const bool sameProduct = lookup.product && !shown.code.isEmpty() && shown.code == lookup.product->code;
    if (!sameProduct) {
        // Another product, or none: what the previous one put in the fields goes, unless the
        // user changed it since.
        const CurrentProduct previous = std::exchange(shown, {});
        form.stock.clear();
        form.purchasePrice.clear();
        if (!previous.code.isEmpty()) {
            if (form.family == previous.shownFamily) form.family.clear();
            if (form.salePrice == previous.shownSalePrice) form.salePrice.clear();
            if (form.unitPrice == previous.shownUnitPrice) form.unitPrice.clear();
            // A new product typed here would otherwise be created with the previous one's unit.
            if (showsUnit && form.unit == previous.unit) form.unit.clear();
        }
    }
    // A designation with no product stops here, leaving the cleared fields empty.
    if (!lookup.product) return;
    const ProductRow& p = *lookup.product;
    if (!sameProduct) {
        // A newly shown product overwrites family and sale price whatever they held, and records
        // them as shown; its unit price is recorded empty and is filled by the check below.
        shown = {p.code, p.family, p.designation.toUpper(), p.unit.toUpper(), p.initialQuantity, p.purchasePrice,
                 p.retailPrice, p.family, QString(), plainAmountText(storedAmount(p.retailPrice))};
        form.family = shown.shownFamily;
        form.salePrice = shown.shownSalePrice;
    }
    // The same product again (a picked line): only what is empty is filled.
    if (form.family.isEmpty()) form.family = shown.shownFamily = p.family;
    if (form.salePrice.isEmpty()) form.salePrice = shown.shownSalePrice = plainAmountText(storedAmount(p.retailPrice));
    // The unit price is proposed only when blank (spaces count as blank), so a price already typed
    // for this product is kept.
    if (form.unitPrice.trimmed().isEmpty())
        form.unitPrice = shown.shownUnitPrice =
            plainAmountText(storedAmount(proposesPurchasePrice ? p.purchasePrice : p.retailPrice));
    if (showsUnit) form.unit = shown.unit;
    form.purchasePrice = formatAmount(storedAmount(p.purchasePrice));
    // When the stock cannot be computed, the stock field keeps what it had: empty after a product
    // change, the earlier figure for the same product.
    const StockQuantity stock = computeStock(env, p.code, p.initialQuantity);
    if (stock.ok) form.stock = stock.display;
}

// When no product has the picked designation, nothing changes, not even quantity or amount.
// Otherwise the line's unit price is recorded as shown, so a later change of product clears it
// unless the user edited it.
void refillLineFields(Env& env, NoteForm& form, const QString& designation, const QString& quantity,
                      const QString& unitPrice, const QString& amount)
{
    const std::optional<ProductRow> found = findProductByName(env, designation);
    if (!found) return;
    // The picked line's price and family belong to its product: another product replaces them.
    form.current = {found->code, found->family, found->designation, found->unit, found->initialQuantity,
                    found->purchasePrice, found->retailPrice, found->family, unitPrice,
                    plainAmountText(storedAmount(found->retailPrice))};
    form.family = found->family;
    form.salePrice = form.current.shownSalePrice;
    form.product = designation;
    form.quantity = quantity;
    form.unitPrice = unitPrice;
    form.amount = amount;
}

} // namespace

StockQuantity computeStock(Env& env, const QString& code, const QString& initialQuantity)
{
    StockQuantity stock;
    // The running totals when the files have them (one row each), else the sums of the lines.
    const bool totals = env.store.hasRunningTotals();
    const auto sum = [&](DbNumber db, const char* lines, const char* total) {
        return env.store.amountScalar(db, QString::fromLatin1(totals ? total : lines), {code});
    };
    const std::optional<Amount> received =
        sum(DB_BR, "select sum(qte) from fbr where codeprod=?", "select sum(Qte) from fBr_stock_totals where CodeProd=?");
    const std::optional<Amount> delivered =
        sum(DB_BL, "select sum(qte) from fbl where codeprod=?", "select sum(Qte) from fBL_stock_totals where CodeProd=?");
    const std::optional<Amount> entered =
        sum(DB_BRS, "select sum(qe) from fbrs where codeprod=?", "select sum(qe) from fbrs_stock_totals where codeProd=?");
    const std::optional<Amount> taken =
        sum(DB_BRS, "select sum(qs) from fbrs where codeprod=?", "select sum(qs) from fbrs_stock_totals where codeProd=?");
    // Any failed sum returns with ok false and empty texts.
    if (!received || !delivered || !entered || !taken) return stock;
    // The text is the value in hundredths: a stock of -50.00 gives cents -5000, text "-5000",
    // display "-50".
    stock.value = storedAmount(initialQuantity) + *received - *delivered + *entered - *taken;
    // A value out of bound is kept in `value` but ok stays false and the texts stay empty.
    if (!isWithinBound(env.dialogs, stock.value)) return stock;
    stock.text = QString::number(stock.value.cents());
    stock.display = stockDisplayText(stock.text);
    stock.ok = true;
    return stock;
}

QString stockDisplayText(const QString& stockText) { return dropLastTwo(stockText); }

void warnWhenBelowMinimum(Env& env, const ProductRow& product, Amount before, Amount after)
{
    // Only a fall can warn: an invalid `after`, or one equal to or above `before`, returns at
    // once.
    if (!after.isValid() || after >= before) return;
    const std::optional<Amount> minimum = minimumStock(env, product.code);
    // It warns only when the fall crosses the minimum: with a minimum of 10, 12 -> 8 warns, 9 -> 5
    // and 15 -> 11 do not; a missing or invalid minimum never warns.
    if (!minimum || !minimum->isValid() || before < *minimum || after >= *minimum) return;
    env.dialogs.message(QStringLiteral("Stock minimum"),
                        QStringLiteral("Attention : le stock de « %1 » (%2) est passé sous le stock minimum (%3) !")
                            .arg(product.designation, formatAmount(after), formatAmount(*minimum)));
}

QString productCodeByName(Env& env, const QString& designation)
{
    const std::optional<ProductRow> found = findProductByName(env, designation);
    return found ? found->code : QString();
}

ProductName productNameByCode(Env& env, const QString& code)
{
    const QueryResult found = env.store.queryChecked(DB_PROD, QStringLiteral("SELECT * from fprod where codeprod=?"), {code});
    if (found.isEmpty()) return {};
    // Columns 3 and 2 of the first row, the designation and ref positions in ProductRow's order.
    return {found.first(3), found.first(2)};
}

ProductLookup lookUpProduct(Env& env, const QString& designation)
{
    // With limit 1 and no ordering, one of several products sharing a designation is returned. ok
    // copies the query's result, so an empty but successful query means no product.
    const QueryResult found = env.store.queryChecked(DB_PROD, QStringLiteral("SELECT * from fprod where prod=? limit 1"), {designation});
    ProductLookup lookup;
    lookup.ok = found.ok;
    if (found.isEmpty()) return lookup;
    const QStringList& r = found.rows.front();
    lookup.product = ProductRow{r.value(0), r.value(1), r.value(2), r.value(3), r.value(4),
                                r.value(5), r.value(6), r.value(7), r.value(8)};
    return lookup;
}

std::optional<ProductRow> findProductByName(Env& env, const QString& designation)
{
    // Drops ok: a failed lookup and a missing product both give nullopt.
    return lookUpProduct(env, designation).product;
}

QString typedLineAmount(const QString& quantity, const QString& unitPrice)
{
    const TypedAmount q = parseTypedAmount(quantity), p = parseTypedAmount(unitPrice);
    // Empty unless both texts parse as amounts.
    return q.ok() && p.ok() ? formatAmount(lineAmount(q.value, p.value)) : QString();
}

QStringList fillStockJournalFamilyCombo(Env& env)
{
    // Column 0 of each fFam row, in the order given by the FRENCH collation.
    return column(env, DB_FAM, QStringLiteral("SELECT * FROM fFam order by Fam COLLATE FRENCH"), 0);
}

// Receptions propose the purchase price, deliveries the sale price; the show variants leave the
// unit field alone, the changed variants set it.
void showReceptionProduct(Env& env, ReceptionForm& form) { showNoteProduct(env, form, true, false); }

void showDeliveryProduct(Env& env, DeliveryForm& form) { showNoteProduct(env, form, false, false); }

void receptionProductChanged(Env& env, ReceptionForm& form) { showNoteProduct(env, form, true, true); }

void deliveryProductChanged(Env& env, DeliveryForm& form) { showNoteProduct(env, form, false, true); }

void refillReceptionLineFields(Env& env, ReceptionForm& form, const QString& designation, const QString& quantity,
                               const QString& unitPrice, const QString& amount)
{
    refillLineFields(env, form, designation, quantity, unitPrice, amount);
}

void refillDeliveryLineFields(Env& env, DeliveryForm& form, const QString& designation, const QString& quantity,
                              const QString& unitPrice, const QString& amount)
{
    refillLineFields(env, form, designation, quantity, unitPrice, amount);
}
