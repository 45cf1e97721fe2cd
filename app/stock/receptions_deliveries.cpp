/*
 * Keeps reception notes (goods in from a supplier) and delivery notes (goods out to a client) in
 * one set of shared routines, each given the NoteRules of its kind. A document is the rows of one
 * table that share a numdoc: one row per line, numbered in frais, plus one summary row (codeprod
 * '9999') holding totals, payment, discount, truck, driver and the old and new balance. Every
 * change to lines is written inside a transaction on a copy of the form, then totals are
 * recomputed and the summary rewritten before the commit. The form is replaced by the copy only
 * once the commit succeeds. The public functions bind the shared routines to receptionRules or
 * deliveryRules, and two operation tables group them for the screens.
 */
#include "stock/receptions_deliveries.h"

#include <optional>

#include "common/env.h"
#include "common/values.h"
#include "master/clients_suppliers.h"
#include "master/products.h"
#include "stock/document_numbers.h"
#include "stock/stock.h"
#include "treasury/balances.h"

namespace {

// What tells a reception from a delivery.
struct NoteRules {
    // The document's database, table name and the ProgramState member that records the last number
    // handed out by newNote.
    NumberedTable numbered;
    // Passed to clientSupplierCodeOrNew when the typed partner name has to be created.
    QString relation;     // letter of a partner created from the document
    // Sign applied to the movement in computeTotals and reversed in showPartnerBalance: +1 adds
    // the movement to the old balance, -1 subtracts it.
    int balanceDirection; // a delivery adds to the client's balance, a reception takes from the supplier's
    // Shown when the partner box is empty at validation or save.
    QString partnerMessage;
    // Asked by cancelNote before the whole document is deleted.
    QString cancelQuestion;
    // Receptions bring goods in: an unknown designation becomes a product and the line sets the
    // product's prices. Deliveries take goods out: the product must exist and be in stock.
    bool receivesGoods;
    // Member of LoadedParameters read by newNote as the payment mode of a fresh document.
    QString LoadedParameters::*defaultPaymentMode;
};

// Built once on first use; the F relation, direction -1, receivesGoods set and the modepBr default
// make it a supplier-side document.
const NoteRules& receptionRules()
{
    static const NoteRules rules{{DB_BR, "fBr", &ProgramState::lastNewReceptionNumber},
                                 QStringLiteral("F"),
                                 -1,
                                 QStringLiteral("Nom de fournisseur incorrect !"),
                                 QStringLiteral("Etes-vous sûr de vouloir annuler cette réception ?"),
                                 true,
                                 &LoadedParameters::modepBr};
    return rules;
}

// Client side: the C relation, direction +1, no goods received (the stock check applies) and the
// modepBl default.
const NoteRules& deliveryRules()
{
    static const NoteRules rules{{DB_BL, "fBL", &ProgramState::lastNewDeliveryNumber},
                                 QStringLiteral("C"),
                                 1,
                                 QStringLiteral("Nom de client incorrect !"),
                                 QStringLiteral("Etes-vous sûr de vouloir annuler cette livraison ?"),
                                 false,
                                 &LoadedParameters::modepBl};
    return rules;
}

// Title of every message box raised here for a refused entry.
const QString ERROR = QStringLiteral("Erreur");
// Shared refusal text for discount and payment amounts in computeTotals.
const QString WRONG_AMOUNT = QStringLiteral("Montant incorrect !");

// The statement text with the document's table in it (the table name is ours, never typed).
QString sql(const NoteRules& r, const char* statement) { return QString::fromLatin1(statement).arg(QLatin1String(r.numbered.name)); }

// Nineteen placeholders in the order of the column list; insertLine and saveSummary pass their
// values in this same order, so a column added here must be added to both value lists.
const char* const INSERT_ROW =
    "insert into %1 (numdoc,DateDoc,DateNum,CodeCF,CodeProd,Um,Qte,Pu,Mnt,ht,frais,remise,ttc,modep,camion,chauf,"
    "ver,lastsolde,newsolde) values(?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)";

// One document line as written to the table; the code stays empty until validateLine finds or
// creates the product.
struct LineRow {
    QString code, unit;
    Amount quantity, unitPrice, amount;
};

// Writes a line row: amounts go in as cents, the line number goes into frais and the driver into
// chauf. ht, remise, ttc, ver and both balances are written as 0 because only the summary row
// carries them. Returns whether updateChecked succeeded.
bool insertLine(Env& env, const NoteRules& r, qint64 number, const QString& date, qint64 dateNum, const QString& partnerCode,
                const LineRow& line, qint64 lineNumber, const QString& driver)
{
    return env.store.updateChecked(r.numbered.db, sql(r, INSERT_ROW),
                                   {number, date, dateNum, partnerCode, line.code, line.unit, line.quantity.cents(),
                                    line.unitPrice.cents(), line.amount.cents(), 0, lineNumber, 0, 0, QString(), QString(),
                                    driver, 0, 0, 0});
}

// Re-applied after every rebuild of the list: line number and unit centred, figures right-aligned.
void alignColumns(ListView& lines)
{
    setColumnAlignment(lines, COL_LINE, ALIGN_CENTRE);
    setColumnAlignment(lines, COL_UNIT, ALIGN_CENTRE);
    for (int c : {COL_QUANTITY, COL_UNIT_PRICE, COL_AMOUNT}) setColumnAlignment(lines, c, ALIGN_RIGHT);
}

// Empties only the line being entered; the document and its list stay.
void clearLine(NoteForm& form)
{
    // With no line number, the next validateLine adds a new line instead of rewriting a picked
    // one.
    form.lineNumber.clear();
    form.family.clear();
    form.product.clear();
    form.quantity.clear();
    form.unitPrice.clear();
    form.amount.clear();
    form.stock.clear();
    form.purchasePrice.clear();
    form.salePrice.clear();
    // Also forgets the current product details held for the entry.
    form.current = {};
    // -1 leaves no list row picked.
    form.lines.selected = -1;
}

// Empties the document but keeps its number, date and payment mode.
void clearForm(NoteForm& form)
{
    clearLine(form);
    form.lines.clear();
    form.partner.clear();
    form.totalHt.clear();
    form.payment.clear();
    form.discount.clear();
    form.truck.clear();
    form.driver.clear();
    form.oldBalance.clear();
    form.newBalance.clear();
    // Set to "0" directly because the list was just emptied.
    form.lineCount = QStringLiteral("0");
    form.totals = {};
    form.selectedLineQuantity = {};
    // No payment counts as filled in by the program any more, so the next computation treats
    // VERSEMENT afresh.
    form.filledPayment.clear();
}

// Shown count follows the list rows, not the stored rows.
void updateLineCount(NoteForm& form) { form.lineCount = QString::number(form.lines.size()); }

// Cash, cheque and transfer are paid now; any other option is treated as on credit, so its payment
// is not filled in.
bool isPaidNow(const NoteForm& form)
{
    return form.option == PaymentOption::Espece || form.option == PaymentOption::Cheque
        || form.option == PaymentOption::Virement;
}

// TOTAL HT from the lines stored, then payment, discount and the new balance. False, after its
// message, when a statement failed, a typed amount is refused or a figure leaves the bound.
bool computeTotals(Env& env, const NoteRules& r, NoteForm& form)
{
    // Sums mnt over every row of the document; the summary row is written with mnt 0, so it adds
    // nothing to the total.
    const std::optional<Amount> totalHt =
        env.store.amountScalar(r.numbered.db, sql(r, "SELECT sum(mnt) FROM %1 where numdoc=?"), {integerValue(form.number)});
    if (!totalHt) return false;
    // A document paid now whose VERSEMENT is empty or still what the program put there is paid
    // in full, however its lines change; a payment the user typed is kept as typed.
    const bool follows =
        isPaidNow(form) && (form.payment.trimmed().isEmpty() || form.payment == form.filledPayment);
    // A refused text raises WRONG_AMOUNT and stops before any form field changes.
    const std::optional<Amount> discount = readOptionalAmount(env.dialogs, form.discount, WRONG_AMOUNT);
    if (!discount) return false;
    // When the payment follows, it takes TOTAL HT exactly, so a paid-now document shows no debt.
    const std::optional<Amount> payment = follows ? totalHt : readOptionalAmount(env.dialogs, form.payment, WRONG_AMOUNT);
    if (!payment) return false;
    // An old balance that does not parse counts as zero instead of being refused.
    const TypedAmount oldBalance = parseTypedAmount(form.oldBalance);
    NoteTotals t;
    t.totalHt = *totalHt;
    t.payment = *payment;
    t.discount = *discount;
    t.oldBalance = oldBalance.ok() ? oldBalance.value : Amount();
    // Example: TOTAL HT 50.00, payment 20.00 and discount 5.00 give a movement of 25.00.
    const Amount movement = t.totalHt - t.payment - t.discount;
    // With an old balance of 100.00 this gives 125.00 on a delivery and 75.00 on a reception.
    t.newBalance = r.balanceDirection > 0 ? t.oldBalance + movement : t.oldBalance - movement;
    // Checked before anything is written to the form, so a refusal leaves the old figures on
    // screen.
    if (!isWithinBound(env.dialogs, t.newBalance)) return false;
    form.totals = t;
    form.totalHt = formatAmount(t.totalHt);
    form.payment = formatAmount(t.payment);
    // Remembers the exact text put in VERSEMENT, so the next computation can tell it from a typed
    // payment.
    form.filledPayment = follows ? form.payment : QString();
    form.discount = formatAmount(t.discount);
    form.newBalance = formatAmount(t.newBalance);
    // The picked line's quantity no longer applies once totals are recomputed.
    form.selectedLineQuantity = {};
    return true;
}

// Writes the summary row from the last totals computation (a document without rows gets none)
// and carries the date and partner to every row. False when something was refused or failed.
bool saveSummary(Env& env, const NoteRules& r, NoteForm& form)
{
    // Forgets the picked line's quantity even if the save is refused.
    form.selectedLineQuantity = {};
    const qint64 number = integerValue(form.number);
    // No value means the check failed; false means an empty document, which is left without a
    // summary and counts as saved.
    const std::optional<bool> hasRows = documentHasRows(env, r.numbered, number);
    if (!hasRows) return false;
    if (!*hasRows) return true;
    // The date is checked and turned into its numeric form before any write.
    const std::optional<qint64> dateNum = checkedDateNum(env, form.date);
    if (!dateNum) return false;
    if (form.partner.isEmpty()) {
        env.dialogs.message(ERROR, r.partnerMessage);
        return false;
    }
    const NoteTotals& t = form.totals;
    // A payment without a mode would count neither in the cash nor in the bank.
    if (!t.payment.isZero() && form.paymentMode.trimmed().isEmpty()) {
        env.dialogs.message(ERROR, QStringLiteral("Indiquez le mode de payement !"));
        return false;
    }
    // Net of discount; stored in ttc and bound-checked on its own because it is not one of the
    // computed totals.
    const Amount net = t.totalHt - t.discount;
    if (!isWithinBound(env.dialogs, net)) return false;
    // Every early return below leaves this transaction uncommitted.
    Transaction guard(env.store, r.numbered.db);
    if (!guard.isActive()) return false;
    // Finds the partner's code or creates the partner with this kind's relation letter; an empty
    // code means failure.
    const QString code = clientSupplierCodeOrNew(env, form.partner, r.relation);
    if (code.isEmpty()) return false;
    // Decides between inserting a first summary row and updating the existing one.
    const QueryResult summary =
        env.store.queryChecked(r.numbered.db, sql(r, "SELECT * FROM %1 where numdoc=? and  codeprod='9999'"), {number});
    if (!summary.ok) return false;
    // Truck and driver are written at every save, so the document reloads as last typed.
    const bool saved =
        summary.isEmpty()
            ? env.store.updateChecked(r.numbered.db, sql(r, INSERT_ROW),
                                      {number, form.date, *dateNum, code, SUMMARY_CODE, QString(), QVariant(), QVariant(),
                                       0, t.totalHt.cents(), 99, t.discount.cents(), net.cents(), form.paymentMode,
                                       form.truck, form.driver, t.payment.cents(), t.oldBalance.cents(),
                                       t.newBalance.cents()})
            : env.store.updateChecked(r.numbered.db,
                                      sql(r, "update %1 set  datedoc=?, datenum=?, codeCF=?, ht=?, remise=?, ttc=?, "
                                             "modep=?, camion=?, chauf=?, ver=?, lastsolde=?, newsolde=? "
                                             "where numdoc=? And  codeprod='9999'"),
                                      {form.date, *dateNum, code, t.totalHt.cents(), t.discount.cents(), net.cents(),
                                       form.paymentMode, form.truck, form.driver, t.payment.cents(),
                                       t.oldBalance.cents(), t.newBalance.cents(), number});
    if (!saved) return false;
    // Carries the date and partner onto every row of the document, lines included, so all rows
    // agree after a change.
    if (!env.store.updateChecked(r.numbered.db, sql(r, "update %1 set datedoc=?, datenum=?, codeCF=? where numdoc=?"),
                                 {form.date, *dateNum, code, number}))
        return false;
    // The save counts only if the commit succeeds.
    return guard.commit();
}

void newNote(Env& env, const NoteRules& r, NoteForm& form)
{
    // The number is taken first, so if it cannot be had the form stays as it was.
    const std::optional<qint64> number = nextDocumentNumber(env, r.numbered);
    if (!number) return;
    clearForm(form);
    form.number = QString::number(*number);
    // Records the last number handed out in ProgramState, through the rule's member pointer.
    env.state.*r.numbered.lastNewNumber = *number;
    form.date = dateText(env.clock.today());
    form.paymentMode = env.params.*r.defaultPaymentMode;
    // The payment option follows the default mode, so isPaidNow applies from the first line.
    form.option = optionOfMode(form.paymentMode, false);
    // Input starts in the partner box.
    form.focus = NoteField::Partner;
}

void loadNote(Env& env, const NoteRules& r, NoteForm& form)
{
    // Cleared first, so a number with no rows shows an empty document that keeps its number, date
    // and mode.
    clearForm(form);
    // Ordered by frais, so list rows come in line-number order. Columns follow INSERT_ROW: numdoc
    // 0, DateDoc 1, DateNum 2, CodeCF 3, CodeProd 4, and so on up to newsolde 18.
    const QueryResult rows = env.store.queryChecked(r.numbered.db, sql(r, "SELECT * FROM %1 where numdoc=? order by numdoc,frais"),
                                                    {integerValue(form.number)});
    for (const QStringList& row : rows.rows) {
        const auto amountAt = [&row](int column) { return storedAmount(row.value(column)); };
        if (row.value(4) == SUMMARY_CODE) {
            // Prefers the numeric date and falls back on the stored date text when it gives no
            // valid day.
            const QDate day = dateFromDateNum(integerValue(row.value(2)));
            form.date = day.isValid() ? dateText(day) : row.value(1);
            form.partner = clientSupplierName(env, row.value(3));
            // Reads ht, ver, remise, lastsolde and newsolde, in that order, into the totals.
            form.totals = {amountAt(9), amountAt(16), amountAt(11), amountAt(17), amountAt(18)};
            form.totalHt = formatAmount(form.totals.totalHt);
            form.discount = formatAmount(form.totals.discount);
            form.payment = formatAmount(form.totals.payment);
            form.oldBalance = formatAmount(form.totals.oldBalance);
            form.newBalance = formatAmount(form.totals.newBalance);
            form.paymentMode = row.value(13);
            form.truck = row.value(14);
            form.driver = row.value(15);
        } else {
            // List row: the line number from frais, the designation looked up from the product
            // code, the unit, then quantity, unit price and amount.
            form.lines.append({row.value(10), productNameByCode(env, row.value(4)).designation, row.value(5),
                               formatAmount(amountAt(6)), formatAmount(amountAt(7)), formatAmount(amountAt(8))});
        }
    }
    alignColumns(form.lines);
    // Rebuilt from the stored mode, with true where newNote passes false.
    form.option = optionOfMode(form.paymentMode, true);
    // A document paid in full goes on being paid in full when lines change.
    if (isPaidNow(form) && form.totals.payment == form.totals.totalHt) form.filledPayment = form.payment;
    // The list was rebuilt by loadNote, so the shown count is refreshed from it.
    updateLineCount(form);
}

// numberBefore gives nothing when there is no earlier number. showDocumentNumber receives loading
// and clearing as callbacks.
void previousNote(Env& env, const NoteRules& r, NoteForm& form)
{
    if (const std::optional<qint64> number = numberBefore(form.number))
        showDocumentNumber(env, r.numbered, form.number, *number, [&] { loadNote(env, r, form); }, [&] { clearForm(form); });
}

void nextNote(Env& env, const NoteRules& r, NoteForm& form)
{
    // Like previousNote, but the following number is looked up through the document's table.
    if (const std::optional<qint64> number = numberAfter(env, r.numbered, form.number))
        showDocumentNumber(env, r.numbered, form.number, *number, [&] { loadNote(env, r, form); }, [&] { clearForm(form); });
}

// All input is checked in order (unit price, number, date, partner, designation, quantity, sale
// price), then the amount's bound, the product and the picked line. Each refusal returns before
// anything is written.
void validateLine(Env& env, const NoteRules& r, NoteForm& form)
{
    const QString wrongPrice = QStringLiteral("Prix unitaire incorrect !");
    const std::optional<Amount> unitPrice = readTypedAmount(env.dialogs, form.unitPrice, wrongPrice);
    if (!unitPrice) return;
    // Negative prices are refused; a zero price is accepted.
    if (*unitPrice < Amount()) return env.dialogs.message(ERROR, wrongPrice);
    // Gives the number this line is written under; no value stops the validation.
    const std::optional<qint64> number = numberToWrite(env, r.numbered, form.number);
    if (!number) return;
    const std::optional<qint64> dateNum = checkedDateNum(env, form.date);
    if (!dateNum) return;
    if (form.partner.isEmpty()) return env.dialogs.message(ERROR, r.partnerMessage);
    if (form.product.isEmpty()) return env.dialogs.message(ERROR, QStringLiteral("Désignation du produit incorrecte !"));
    // Checked in hundredths, so that half a kilo is a quantity.
    const QString wrongQuantity = QStringLiteral("Quantité incorrecte !");
    const std::optional<Amount> quantity = readTypedAmount(env.dialogs, form.quantity, wrongQuantity);
    if (!quantity) return;
    // Zero and negative quantities are refused.
    if (*quantity <= Amount()) return env.dialogs.message(ERROR, wrongQuantity);
    // A line with no unit is stored with "U".
    if (form.unit.isEmpty()) form.unit = QStringLiteral("U");
    // The sale price becomes the product's sale prices on a reception (empty: zero).
    Amount salePrice;
    if (r.receivesGoods && !form.salePrice.trimmed().isEmpty()) {
        const QString wrongSalePrice = QStringLiteral("Prix de vente incorrect !");
        const std::optional<Amount> typed = readTypedAmount(env.dialogs, form.salePrice, wrongSalePrice);
        if (!typed) return;
        if (*typed < Amount()) return env.dialogs.message(ERROR, wrongSalePrice);
        salePrice = *typed;
    }
    // The amount is derived by lineAmount and bound-checked before the product lookup.
    LineRow line{QString(), form.unit, *quantity, *unitPrice, lineAmount(*quantity, *unitPrice)};
    if (!isWithinBound(env.dialogs, line.amount)) return;
    // lookup.ok false means the lookup failed; an empty product means no product has this
    // designation.
    const ProductLookup lookup = lookUpProduct(env, form.product);
    if (!lookup.ok) return;
    const std::optional<ProductRow>& product = lookup.product;

    // The line being modified (picked from the list) or the next one.
    const qint64 pickedLine = integerValue(form.lineNumber);
    // Starts as a successful empty result, so a new line goes down the insert branch without a
    // query.
    QueryResult existing{true, {}};
    if (pickedLine > 0) {
        existing = env.store.queryChecked(r.numbered.db, sql(r, "SELECT * FROM %1 where numdoc=? and  frais=?"), {*number, pickedLine});
        if (!existing.ok) return;
    }
    // Every check comes before the first write: a refused line creates nothing.
    Amount stockBefore, stockAfter; // a delivered product's stock, before and after the line
    if (!r.receivesGoods) {
        if (!product) return env.dialogs.message(ERROR, QStringLiteral("Ce produit n'existe pas !"));
        const StockQuantity stock = computeStock(env, product->code, product->initialQuantity);
        if (!stock.ok) return;
        // A modified line gives its own quantity back first, as long as it stays on the same product.
        const bool sameLine = !existing.isEmpty() && existing.first(4) == product->code;
        // Example: stock 10, picked line stored with 4 on the same product, new quantity 12:
        // available is 14, the line is accepted and stockAfter becomes 10 + 4 - 12 = 2.
        const Amount available = stock.value + (sameLine ? form.selectedLineQuantity : Amount());
        if (available < *quantity) return env.dialogs.message(ERROR, QStringLiteral("Cette quantité n'est pas disponible !"));
        stockBefore = stock.value;
        stockAfter = stock.value + (sameLine ? existing.amount(0, 6) : Amount()) - *quantity;
    }

    // Every change goes to this copy; form is replaced only after the commit, so a failure leaves
    // the screen as it was.
    NoteForm updated = form;
    Transaction guard(env.store, r.numbered.db);
    if (!guard.isActive()) return;
    const QString partner = clientSupplierCodeOrNew(env, form.partner, r.relation);
    if (partner.isEmpty()) return;
    // An existing product gives its code; on a reception an unknown one is created just below.
    line.code = product ? product->code : QString();
    if (r.receivesGoods) {
        if (!product) {
            // The new product gets the unit price as purchase price and the sale price for both
            // sale prices.
            line.code = createProductFromDocument(env, form.family, form.product, form.unit, *unitPrice, salePrice, salePrice);
            if (line.code.isEmpty()) return;
        }
        // On every reception line the product's purchase price and both sale prices are
        // overwritten with this line's figures.
        if (!env.store.updateChecked(DB_PROD, QStringLiteral("update fprod set pa=?,pvd=?,pvg=? where codeprod=?"),
                                     {unitPrice->cents(), salePrice.cents(), salePrice.cents(), line.code}))
            return;
    }
    // The line-number cell stays empty here; the insert branch fills it in, and the modify branch
    // copies only the columns after it.
    const QStringList cells{QString(), form.product, form.unit, formatAmount(line.quantity), formatAmount(line.unitPrice),
                            formatAmount(line.amount)};
    // A picked line is rewritten in place and keeps its frais number.
    if (!existing.isEmpty()) {
        if (!env.store.updateChecked(r.numbered.db,
                                     sql(r, "update %1 set  datedoc=?, datenum=?, codeCF=?, codeprod=?, um=?, qte=?, "
                                            "pu=?, mnt=?, Chauf=?  where numdoc=? and  frais=?"),
                                     {form.date, *dateNum, partner, line.code, line.unit, line.quantity.cents(),
                                      line.unitPrice.cents(), line.amount.cents(), form.driver, *number, pickedLine}))
            return;
        // If the list does not hold that line number, the row is updated in the table but the list
        // stays unchanged.
        const int row = updated.lines.findRow(COL_LINE, QString::number(pickedLine));
        if (row >= 0)
            for (int c = COL_DESIGNATION; c <= COL_AMOUNT; ++c) updated.lines.rows[row][c] = cells[c];
    } else {
        // A new line follows the last one stored, even when the list does not show the document.
        const std::optional<qint64> lastLine = env.store.integerScalar(
            r.numbered.db, sql(r, "SELECT max(frais) FROM %1 where numdoc=? and codeprod<>'9999'"), {*number});
        if (!lastLine) return;
        if (!insertLine(env, r, *number, form.date, *dateNum, partner, line, *lastLine + 1, form.driver)) return;
        QStringList added = cells;
        added[COL_LINE] = QString::number(*lastLine + 1);
        updated.lines.append(added);
    }
    alignColumns(updated.lines);
    // The family typed with the line is added when new, inside the same transaction.
    if (!addFamilyIfNew(env, form.family)) return;
    // Totals are summed inside the transaction, so they include the line just written; then the
    // summary is rewritten and the whole change committed.
    if (!computeTotals(env, r, updated) || !saveSummary(env, r, updated) || !guard.commit()) return;
    form = updated;
    clearLine(form);
    form.selectedLineQuantity = {};
    form.focus = NoteField::Product;
    updateLineCount(form);
    // Only deliveries warn, after the commit, with the stock before and after the line; product is
    // set, since a delivery needs an existing product.
    if (!r.receivesGoods) warnWhenBelowMinimum(env, *product, stockBefore, stockAfter);
}

// Deletes the picked line and renumbers the others 1..n; the last line takes the document with it.
void deleteLine(Env& env, const NoteRules& r, NoteForm& form)
{
    // The line fields are emptied even when the deletion is refused below.
    form.selectedLineQuantity = {};
    const qint64 picked = integerValue(form.lineNumber);
    form.family.clear();
    form.product.clear();
    form.quantity.clear();
    form.unitPrice.clear();
    form.amount.clear();
    // Without a picked line there is nothing to delete.
    if (picked <= 0) return env.dialogs.message(ERROR, QStringLiteral("Sélectionnez la ligne à supprimer !"));
    const qint64 number = integerValue(form.number);
    const QueryResult found = env.store.queryChecked(r.numbered.db, sql(r, "select * FROM %1 where numdoc=? and  frais=?"), {number, picked});
    if (!found.ok) return;
    if (found.isEmpty())
        return env.dialogs.message(QStringLiteral("Erreur inattendue"), QStringLiteral("La ligne à supprimer n'a pas pu être localisée !"));

    // Changes go to a copy, as in validateLine, and reach the form only after the commit.
    NoteForm updated = form;
    Transaction guard(env.store, r.numbered.db);
    if (!guard.isActive()) return;
    if (!env.store.updateChecked(r.numbered.db, sql(r, "Delete FROM %1 where numdoc=? and  frais=?"), {number, picked})) return;
    // Removes the first list row with that line number.
    updated.lines.removeFirst(COL_LINE, QString::number(picked));
    // The remaining lines, in their order, renumbered 1..n where they stand.
    const QueryResult lines =
        env.store.queryChecked(r.numbered.db, sql(r, "select rowid FROM %1 where codeprod<>'9999' And numdoc=? order by frais"), {number});
    if (!lines.ok) return;
    // When no line remains the summary row goes too, and the form is emptied but keeps its number.
    if (lines.isEmpty()) {
        if (!env.store.updateChecked(r.numbered.db, sql(r, "Delete FROM %1 where numdoc=?"), {number})) return;
        clearForm(updated);
    } else {
        for (int i = 0; i < lines.size(); ++i)
            if (!env.store.updateChecked(r.numbered.db, sql(r, "update %1 set frais=? where rowid=?"), {i + 1, lines.cell(i, 0)}))
                return;
        // The list is renumbered by position, matching the table because both are in frais order.
        for (int i = 0; i < updated.lines.size(); ++i) updated.lines.rows[i][COL_LINE] = QString::number(i + 1);
        // Totals and summary are recomputed from the remaining lines before the commit.
        if (!computeTotals(env, r, updated) || !saveSummary(env, r, updated)) return;
    }
    if (!guard.commit()) return;
    form = updated;
    clearLine(form);
    form.selectedLineQuantity = {};
    updateLineCount(form);
}

void cancelNote(Env& env, const NoteRules& r, NoteForm& form)
{
    form.selectedLineQuantity = {};
    const qint64 number = integerValue(form.number);
    // No value (a failed check) or no rows: nothing is asked or deleted.
    const std::optional<bool> hasRows = documentHasRows(env, r.numbered, number);
    // Deletes every row of the number, summary included, only after a yes, and clears the form
    // only if the delete succeeded.
    if (hasRows && *hasRows && env.dialogs.askYesNo(QStringLiteral("Confirmation"), r.cancelQuestion)
        && env.store.updateChecked(r.numbered.db, sql(r, "delete from %1 where numdoc=?"), {number}))
        clearForm(form);
    // The shown count is refreshed whatever happened.
    updateLineCount(form);
}

// "Ancien solde": the partner's balance without this document's own effect, so that choosing
// the partner again on a saved document does not count it twice. A name not yet in fCF has
// no movement: 0.00.
void showPartnerBalance(Env& env, const NoteRules& r, NoteForm& form)
{
    if (form.partner.isEmpty()) {
        form.oldBalance.clear();
        return;
    }
    // The partner's balance over all documents, this one included when it is saved.
    const ClientSupplierBalance balance = computeClientSupplierBalance(env, form.partner);
    if (!balance.ok) return;
    Amount before = balance.balance;
    if (balance.found) {
        // This document's effect as written in its summary, ht - ver - remise, looked up only
        // under the partner's own code.
        const std::optional<Amount> ownEffect = env.store.amountScalar(
            r.numbered.db, sql(r, "SELECT ht-ver-remise FROM %1 where numdoc=? and codeprod='9999' and codeCF=?"),
            {integerValue(form.number), balance.code});
        if (!ownEffect) return;
        // Example: a delivery client at 500.00, with this document adding 30.00, shows 470.00; on
        // a reception the effect is added back.
        before = r.balanceDirection > 0 ? before - *ownEffect : before + *ownEffect;
    }
    // A balance beyond the bound leaves the old text shown.
    if (isWithinBound(env.dialogs, before)) form.oldBalance = formatAmount(before);
}

// Sets the option and its mode text, then recomputes; the result of computeTotals is not used.
void setPaymentOption(Env& env, const NoteRules& r, NoteForm& form, PaymentOption option)
{
    form.option = option;
    form.paymentMode = paymentModeText(option);
    // The payment is the program's again: the total for a payment now, nothing on credit.
    form.payment.clear();
    form.filledPayment.clear();
    computeTotals(env, r, form);
}

// The picked row's texts become the line being entered; returns them (none for a row that
// is not there).
QStringList selectListRow(const NoteRules& r, NoteForm& form, int row)
{
    // An index outside the list changes nothing and returns no cells.
    if (row < 0 || row >= form.lines.size()) return {};
    form.lines.selected = row;
    const QStringList cells = form.lines.rows[row];
    form.lineNumber = cells.value(COL_LINE);
    form.unit = cells.value(COL_UNIT);
    const TypedAmount quantity = parseTypedAmount(cells.value(COL_QUANTITY));
    // Only deliveries keep the picked quantity, which validateLine gives back to stock; a quantity
    // that does not parse counts as zero.
    if (!r.receivesGoods) form.selectedLineQuantity = quantity.ok() ? quantity.value : Amount();
    return cells;
}

// The payment mode, VERSEMENT or REMISE on screen are not those of the stored summary.
bool hasUnsavedSummary(Env& env, const NoteRules& r, const NoteForm& form)
{
    // Reads only the stored mode, payment and discount of the summary row.
    const QueryResult summary = env.store.queryChecked(
        r.numbered.db, sql(r, "SELECT modep,ver,remise FROM %1 where numdoc=? and codeprod='9999'"), {integerValue(form.number)});
    // A document with no summary row has nothing unsaved.
    if (summary.isEmpty()) return false;
    // An empty box counts as 0, so an empty VERSEMENT matches a stored 0.00; text that does not
    // parse always counts as a difference.
    const auto differs = [](const QString& shown, Amount stored) {
        const TypedAmount typed = parseTypedAmount(shown.trimmed().isEmpty() ? QStringLiteral("0") : shown);
        return !typed.ok() || typed.value != stored;
    };
    return summary.first(0) != form.paymentMode || differs(form.payment, summary.amount(0, 1))
        || differs(form.discount, summary.amount(0, 2));
}

} // namespace

// Each public function below binds one shared routine to the reception rules.
void newReception(Env& env, ReceptionForm& form) { newNote(env, receptionRules(), form); }
void allocateReceptionNumber(Env& env, ReceptionForm& form)
{
    // Only takes a number: unlike newNote it neither clears the form nor records the number in
    // ProgramState.
    if (const auto number = nextDocumentNumber(env, receptionRules().numbered)) form.number = QString::number(*number);
}
void loadReception(Env& env, ReceptionForm& form) { loadNote(env, receptionRules(), form); }
void previousReception(Env& env, ReceptionForm& form) { previousNote(env, receptionRules(), form); }
void nextReception(Env& env, ReceptionForm& form) { nextNote(env, receptionRules(), form); }
void validateReceptionLine(Env& env, ReceptionForm& form) { validateLine(env, receptionRules(), form); }
void deleteReceptionLine(Env& env, ReceptionForm& form) { deleteLine(env, receptionRules(), form); }
void cancelReception(Env& env, ReceptionForm& form) { cancelNote(env, receptionRules(), form); }
void computeReceptionTotals(Env& env, ReceptionForm& form) { computeTotals(env, receptionRules(), form); }
void saveReceptionSummary(Env& env, ReceptionForm& form) { saveSummary(env, receptionRules(), form); }
void clearReceptionForm(ReceptionForm& form) { clearForm(form); }
void clearReceptionLine(ReceptionForm& form) { clearLine(form); }
bool receptionHasUnsavedSummary(Env& env, const ReceptionForm& form) { return hasUnsavedSummary(env, receptionRules(), form); }
void showReceptionSupplierBalance(Env& env, ReceptionForm& form) { showPartnerBalance(env, receptionRules(), form); }
void setReceptionPaymentOption(Env& env, ReceptionForm& form, PaymentOption option)
{
    setPaymentOption(env, receptionRules(), form, option);
}
// The picked row's texts refill the entry fields, then the product details are shown again.
void selectReceptionListRow(Env& env, ReceptionForm& form, int row)
{
    const QStringList cells = selectListRow(receptionRules(), form, row);
    if (cells.isEmpty()) return;
    refillReceptionLineFields(env, form, cells[COL_DESIGNATION], cells[COL_QUANTITY], cells[COL_UNIT_PRICE], cells[COL_AMOUNT]);
    showReceptionProduct(env, form);
}

// The same set again, bound to the delivery rules.
void newDelivery(Env& env, DeliveryForm& form) { newNote(env, deliveryRules(), form); }
void allocateDeliveryNumber(Env& env, DeliveryForm& form)
{
    // Takes a number only, as allocateReceptionNumber does.
    if (const auto number = nextDocumentNumber(env, deliveryRules().numbered)) form.number = QString::number(*number);
}
void loadDelivery(Env& env, DeliveryForm& form) { loadNote(env, deliveryRules(), form); }
void previousDelivery(Env& env, DeliveryForm& form) { previousNote(env, deliveryRules(), form); }
void nextDelivery(Env& env, DeliveryForm& form) { nextNote(env, deliveryRules(), form); }
void validateDeliveryLine(Env& env, DeliveryForm& form) { validateLine(env, deliveryRules(), form); }
void deleteDeliveryLine(Env& env, DeliveryForm& form) { deleteLine(env, deliveryRules(), form); }
void cancelDelivery(Env& env, DeliveryForm& form) { cancelNote(env, deliveryRules(), form); }
void computeDeliveryTotals(Env& env, DeliveryForm& form) { computeTotals(env, deliveryRules(), form); }
void saveDeliverySummary(Env& env, DeliveryForm& form) { saveSummary(env, deliveryRules(), form); }
void clearDeliveryForm(DeliveryForm& form) { clearForm(form); }
void clearDeliveryLine(DeliveryForm& form) { clearLine(form); }
bool deliveryHasUnsavedSummary(Env& env, const DeliveryForm& form) { return hasUnsavedSummary(env, deliveryRules(), form); }
void showDeliveryClientBalance(Env& env, DeliveryForm& form) { showPartnerBalance(env, deliveryRules(), form); }
void setDeliveryPaymentOption(Env& env, DeliveryForm& form, PaymentOption option)
{
    setPaymentOption(env, deliveryRules(), form, option);
}
// Same as selectReceptionListRow, through the delivery versions.
void selectDeliveryListRow(Env& env, DeliveryForm& form, int row)
{
    const QStringList cells = selectListRow(deliveryRules(), form, row);
    if (cells.isEmpty()) return;
    refillDeliveryLineFields(env, form, cells[COL_DESIGNATION], cells[COL_QUANTITY], cells[COL_UNIT_PRICE], cells[COL_AMOUNT]);
    showDeliveryProduct(env, form);
}

// Positional: the entries must stay in the order of NoteOperations' members. NameList::Suppliers
// gives the names offered for the partner box.
const NoteOperations<ReceptionForm> RECEPTION_OPERATIONS{
    newReception,          loadReception,       previousReception,      nextReception,
    validateReceptionLine, deleteReceptionLine, cancelReception,        computeReceptionTotals,
    saveReceptionSummary,  showReceptionSupplierBalance, showReceptionProduct, receptionProductChanged,
    clearReceptionLine,    selectReceptionListRow, setReceptionPaymentOption, NameList::Suppliers,
    receptionHasUnsavedSummary};

// Same layout for deliveries, offering the client names.
const NoteOperations<DeliveryForm> DELIVERY_OPERATIONS{
    newDelivery,          loadDelivery,       previousDelivery,      nextDelivery,
    validateDeliveryLine, deleteDeliveryLine, cancelDelivery,        computeDeliveryTotals,
    saveDeliverySummary,  showDeliveryClientBalance, showDeliveryProduct, deliveryProductChanged,
    clearDeliveryLine,    selectDeliveryListRow, setDeliveryPaymentOption, NameList::Clients,
    deliveryHasUnsavedSummary};
