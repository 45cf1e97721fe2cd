/*
 * Implements the purchase order operations over the fbc table of DB_BC, where an order is the set
 * of rows sharing one numdoc. Validating a line writes to the table and then patches the form's
 * list in place. Loading, deleting a line and stepping between numbers rebuild the list from the
 * table. The total is recomputed with an SQL sum, not added up from the list. Clearing comes in
 * two depths: the line being entered, or the whole order except its number and date.
 */
#include "stock/purchase_orders.h"

#include "common/amount.h"
#include "common/env.h"
#include "common/values.h"
#include "master/clients_suppliers.h"
#include "master/records.h"
#include "stock/document_numbers.h"
#include "stock/stock.h"

namespace {

const NumberedTable BC_TABLE{DB_BC, "fbc", &ProgramState::lastNewPurchaseOrderNumber};
const QString ERROR = QStringLiteral("Erreur");
// Orders count by the unit.
const QString ORDER_UNIT = QStringLiteral("U");

void alignColumns(ListView& lines)
{
    setColumnAlignment(lines, BC_CODE, ALIGN_CENTRE);
    setColumnAlignment(lines, BC_UNIT, ALIGN_CENTRE);
    for (int column : {BC_QUANTITY, BC_UNIT_PRICE, BC_AMOUNT}) setColumnAlignment(lines, column, ALIGN_RIGHT);
}

void showNumber(Env& env, PurchaseOrderForm& form, qint64 number)
{
    showDocumentNumber(env, BC_TABLE, form.number, number, [&] { loadPurchaseOrder(env, form); }, [&] { clearPurchaseOrderForm(form); });
}

} // namespace

// Empties only the line being entered and deselects the list (-1). Number, date, supplier, rows
// and total stay.
void clearPurchaseOrderLine(PurchaseOrderForm& form)
{
    form.product.clear();
    form.quantity.clear();
    form.unitPrice.clear();
    form.amount.clear();
    form.productCode.clear();
    form.stock.clear();
    form.lines.selected = -1;
}

void clearPurchaseOrderForm(PurchaseOrderForm& form)
{
    clearPurchaseOrderLine(form);
    form.lines.clear();
    form.supplier.clear();
    form.total.clear();
}

// If no number can be had, the form is left untouched. Otherwise the new number is recorded in
// env.state and focus goes to the supplier.
void newPurchaseOrder(Env& env, PurchaseOrderForm& form)
{
    const std::optional<qint64> number = nextDocumentNumber(env, BC_TABLE);
    if (!number) return;
    clearPurchaseOrderForm(form);
    form.number = QString::number(*number);
    env.state.lastNewPurchaseOrderNumber = *number;
    form.focus = PurchaseOrderField::Supplier;
}

void allocatePurchaseOrderNumber(Env& env, PurchaseOrderForm& form)
{
    if (const std::optional<qint64> number = nextDocumentNumber(env, BC_TABLE)) form.number = QString::number(*number);
}

// Clears first, so a number with no rows shows as an empty form that still carries its number. The
// rows are read in rowid order.
void loadPurchaseOrder(Env& env, PurchaseOrderForm& form)
{
    clearPurchaseOrderForm(form);
    const QueryResult found = env.store.queryChecked(
        DB_BC, QStringLiteral("SELECT * FROM fbc where numdoc=? order by rowid"), {integerValue(form.number)});
    if (found.isEmpty()) return;
    // The order shows the date and supplier of its first line.
    const QDate day = dateFromDateNum(integerValue(found.first(2)));
    // The date number wins when it converts to a valid date. Otherwise the stored date text is
    // shown as is.
    form.date = day.isValid() ? dateText(day) : found.first(1);
    form.supplier = clientSupplierName(env, found.first(3));
    for (const QStringList& row : found.rows)
        form.lines.append({row.value(4), productNameByCode(env, row.value(4)).designation, ORDER_UNIT,
                           formatAmount(storedAmount(row.value(6))), formatAmount(storedAmount(row.value(7))),
                           formatAmount(storedAmount(row.value(8)))});
    alignColumns(form.lines);
    computePurchaseOrderTotal(env, form);
}

void previousPurchaseOrder(Env& env, PurchaseOrderForm& form)
{
    if (const std::optional<qint64> number = numberBefore(form.number)) showNumber(env, form, *number);
}

void nextPurchaseOrder(Env& env, PurchaseOrderForm& form)
{
    if (const std::optional<qint64> number = numberAfter(env, BC_TABLE, form.number)) showNumber(env, form, *number);
}

void computePurchaseOrderTotal(Env& env, PurchaseOrderForm& form)
{
    // Sums the stored amounts of every row of this number. form.total changes only when the sum
    // exists and passes isWithinBound; otherwise it keeps its previous text, which is empty after
    // a load.
    const std::optional<Amount> total =
        env.store.amountScalar(DB_BC, QStringLiteral("SELECT sum(mnt) FROM fbc where numdoc=?"), {integerValue(form.number)});
    if (total && isWithinBound(env.dialogs, *total)) form.total = formatAmount(*total) + QStringLiteral(" ");
}

void validatePurchaseOrderLine(Env& env, PurchaseOrderForm& form)
{
    const std::optional<qint64> number = numberToWrite(env, BC_TABLE, form.number);
    if (!number) return;
    const std::optional<qint64> dateNum = checkedDateNum(env, form.date);
    if (!dateNum) return;
    // Checks run in this order, and the first failure returns before anything is written. Only the
    // supplier, product and unknown-product failures raise their message here.
    if (form.supplier.trimmed().isEmpty()) return env.dialogs.message(ERROR, QStringLiteral("Nom de fournisseur incorrect !"));
    if (form.product.trimmed().isEmpty())
        return env.dialogs.message(ERROR, QStringLiteral("Désignation du produit incorrecte !"));
    // Checked in hundredths: half a unit and a price of 0.50 are figures like any other.
    const std::optional<Amount> quantity = readPositiveAmount(env.dialogs, form.quantity, QStringLiteral("Quantité incorrecte !"));
    if (!quantity) return;
    const std::optional<Amount> unitPrice = readPositiveAmount(env.dialogs, form.unitPrice, QStringLiteral("Prix unitaire incorrect !"));
    if (!unitPrice) return;
    const Amount amount = lineAmount(*quantity, *unitPrice);
    if (!isWithinBound(env.dialogs, amount)) return;
    const ProductLookup lookup = lookUpProduct(env, form.product);
    if (!lookup.ok) return;
    if (!lookup.product) return env.dialogs.message(ERROR, QStringLiteral("Ce produit n'existe pas !"));
    const QString code = lookup.product->code;
    const QueryResult existing =
        env.store.queryChecked(DB_BC, QStringLiteral("SELECT * FROM fbc where numdoc=? and  codeprod=?"), {*number, code});
    if (!existing.ok) return;

    // A supplier created on the fly and the line are written together or not at all.
    Transaction guard(env.store, DB_BC);
    if (!guard.isActive()) return;
    // An empty code ends the operation before commit, so the line is not written either.
    const QString supplier = clientSupplierCodeOrNew(env, form.supplier, RELATION_SUPPLIER);
    if (supplier.isEmpty()) return;
    // Both branches store quantity, price and amount in cents, and the date both as text and as a
    // number. The update also rewrites the date and supplier of the existing row.
    const bool written =
        existing.isEmpty()
            ? env.store.updateChecked(DB_BC,
                                      QStringLiteral("insert into fbc (Numdoc,DateDoc,DateNum,CodeCF,CodeProd,Um,Qte,Pu,Mnt) "
                                                     "values(?,?,?,?,?,?,?,?,?)"),
                                      {*number, form.date, *dateNum, supplier, code, ORDER_UNIT, quantity->cents(),
                                       unitPrice->cents(), amount.cents()})
            : env.store.updateChecked(DB_BC,
                                      QStringLiteral("update fbc set  datedoc=?, datenum=?, codeCF=?, qte=?, pu=?, mnt=?  "
                                                     "where numdoc=? and  codeprod=?"),
                                      {form.date, *dateNum, supplier, quantity->cents(), unitPrice->cents(), amount.cents(),
                                       *number, code});
    if (!written || !guard.commit()) return;

    // The list cell uses the designation as typed, whereas a reload shows the catalogue name for
    // the code.
    const QStringList cells{code, form.product, ORDER_UNIT, formatAmount(*quantity), formatAmount(*unitPrice), formatAmount(amount)};
    const int row = form.lines.findRow(BC_CODE, code);
    if (row >= 0)
        form.lines.rows[static_cast<size_t>(row)] = cells;
    else
        form.lines.append(cells);
    alignColumns(form.lines);
    computePurchaseOrderTotal(env, form);
    clearPurchaseOrderLine(form);
    form.focus = PurchaseOrderField::Product;
}

void deletePurchaseOrderLine(Env& env, PurchaseOrderForm& form)
{
    // The entered line is cleared before the lookup, so it empties even when no product matches.
    // An unknown product skips the delete but still reloads; only a failed delete returns without
    // reloading.
    const QString designation = form.product;
    clearPurchaseOrderLine(form);
    const QString code = productCodeByName(env, designation);
    if (!code.isEmpty()
        && !env.store.updateChecked(DB_BC, QStringLiteral("Delete FROM fbc where numdoc=? and  codeprod=?"),
                                    {integerValue(form.number), code}))
        return;
    loadPurchaseOrder(env, form);
}

void cancelPurchaseOrder(Env& env, PurchaseOrderForm& form)
{
    // Does nothing unless the row check succeeds and finds rows and the user confirms. The form is
    // cleared only when the delete succeeds, and it keeps its number.
    const qint64 number = integerValue(form.number);
    const std::optional<bool> hasRows = documentHasRows(env, BC_TABLE, number);
    if (hasRows && *hasRows
        && env.dialogs.askYesNo(QStringLiteral("Confirmation"),
                                QStringLiteral("Etes-vous sûr de vouloir annuler ce bon de commande?"))
        && env.store.updateChecked(DB_BC, QStringLiteral("delete from fbc where numdoc=?"), {number}))
        clearPurchaseOrderForm(form);
}

void showPurchaseOrderProduct(Env& env, PurchaseOrderForm& form)
{
    const std::optional<ProductRow> product = findProductByName(env, form.product);
    if (!product) return;
    form.productCode = product->code;
    form.unitPrice = formatAmount(storedAmount(product->purchasePrice));
}

void purchaseOrderProductChanged(Env& env, PurchaseOrderForm& form)
{
    // A failed lookup leaves the form as it was. A successful one clears code and stock first, so
    // an unknown name leaves both empty, and stock is filled only when computeStock succeeds.
    const ProductLookup lookup = lookUpProduct(env, form.product);
    if (!lookup.ok) return;
    form.productCode.clear();
    form.stock.clear();
    if (!lookup.product) return;
    form.productCode = lookup.product->code;
    const StockQuantity stock = computeStock(env, lookup.product->code, lookup.product->initialQuantity);
    if (stock.ok) form.stock = stock.display;
}

void selectPurchaseOrderListRow(Env& env, PurchaseOrderForm& form, int row)
{
    // Ignores out-of-range rows, including -1 for no selection. Otherwise it copies the row's
    // figures into the entry fields as displayed text.
    if (row < 0 || row >= form.lines.size()) return;
    form.lines.selected = row;
    const QStringList& cells = form.lines.rows[static_cast<size_t>(row)];
    form.product = cells.value(BC_DESIGNATION);
    form.quantity = cells.value(BC_QUANTITY);
    form.unitPrice = cells.value(BC_UNIT_PRICE);
    form.amount = cells.value(BC_AMOUNT);
    // The code and stock shown are those of the picked product, not of the one typed before.
    purchaseOrderProductChanged(env, form);
}
