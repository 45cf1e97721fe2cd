/*
 * Runs the sales invoice and proforma tabs against their tables, facv and facp, which share one
 * layout: each document number holds one row per product plus a summary row (codeprod 9999) with
 * the header, totals and payment mode. Every operation edits an InvoiceForm, and each group of
 * writes runs inside runGuarded, which restores the form when any step fails. validateLine,
 * deleteLine and takeDeliveryIntoInvoice change the lines first, then call saveDocument, which
 * recomputes the totals from the stored lines and rewrites the summary row. "Nouveau" records the
 * number it proposed in ProgramState, which bounds forward navigation.
 */
#include "stock/invoices.h"

#include <optional>

#include "common/amount_in_words.h"
#include "common/env.h"
#include "common/values.h"
#include "master/clients_suppliers.h"
#include "stock/stock.h"
#include "store/names.h"

namespace {

// The stamp is 1 % of HT plus VAT, never above 2500; invoiceTotals shows worked figures.
const Amount STAMP_CAP = Amount::fromUnits(2500);
const Amount STAMP_RATE = Amount::fromUnits(1); // 1 %

const QString ERROR_TITLE = QStringLiteral("Erreur");

// What differs between the two kinds of document.
struct DocumentTable {
    const char* table;
    DbNumber db;
    qint64 ProgramState::*lastNewNumber;
};

const DocumentTable& tableOf(InvoiceKind kind)
{
    // Each kind keeps its own last "Nouveau" number, so navigating invoices never reaches a number
    // proposed for proformas.
    static const DocumentTable invoice{"facv", DB_FACV, &ProgramState::lastNewInvoiceNumber};
    static const DocumentTable proforma{"facp", DB_FACP, &ProgramState::lastNewProformaNumber};
    return kind == InvoiceKind::Invoice ? invoice : proforma;
}

// A statement on the form's document table, written with "%1" for facv or facp.
QString onTable(const InvoiceForm& form, const char* sql)
{
    // Only %1 is replaced; the ? placeholders stay for the bound arguments, in their order.
    return QString::fromLatin1(sql).arg(QString::fromLatin1(tableOf(form.kind).table));
}

QueryResult queryDocument(Env& env, const InvoiceForm& form, const char* sql, const QVariantList& args)
{
    return env.store.queryChecked(tableOf(form.kind).db, onTable(form, sql), args);
}

bool updateDocument(Env& env, const InvoiceForm& form, const char* sql, const QVariantList& args)
{
    return env.store.updateChecked(tableOf(form.kind).db, onTable(form, sql), args);
}

void refuse(Env& env, const QString& text) { env.dialogs.message(ERROR_TITLE, text); }

QString shownTotal(Amount amount) { return formatAmount(amount) + QStringLiteral("  "); }

// The document number the form shows (checked by checkNumber before anything is written).
qint64 numberOf(const InvoiceForm& form) { return integerValue(form.number); }

// Runs the writes of one operation in one transaction. When a write fails (its "Erreur" box is
// already shown), a later check refuses, or the commit fails, the tables and the form go back
// to what they were before: nothing is left half-written.
template <typename Writes>
bool runGuarded(Env& env, InvoiceForm& form, Writes writes)
{
    // The copy is taken before the transaction, so a failure also undoes list rows, entry fields
    // and focus that the writes changed.
    const InvoiceForm formBefore = form;
    Transaction guard(env.store, tableOf(form.kind).db);
    // Short-circuit order matters: writes never run without an active transaction, and commit is
    // tried only when every write returned true.
    if (guard.isActive() && writes() && guard.commit()) return true;
    form = formBefore;
    return false;
}

// --- Checks ---

bool checkNumber(Env& env, InvoiceForm& form)
{
    // Refused here are text that is not a whole number and any number at or below 0; the field
    // then stays as typed.
    if (!isNumericText(form.number) || integerValue(form.number) <= 0) {
        refuse(env, QStringLiteral("N° de document incorrect ! Utilisez le bouton (NOUVEAU) pour générer "
                                   "automatiquement un nouveau N° !"));
        return false;
    }
    // Stored as the whole number the check accepted, so that numbering and navigation find it.
    form.number = QString::number(integerValue(form.number));
    return true;
}

// A date that passes the day/month/year check but is no real day (31/04/2026) has no DateNum.
bool checkDate(Env& env, const InvoiceForm& form)
{
    if (isValidDate(form.date) && toDateNum(form.date) >= 0) return true;
    refuse(env, QStringLiteral("Date incorrecte !"));
    return false;
}

// --- Lookups ---

// Keeps the product of the designation field; true when it exists.
bool keepProduct(Env& env, InvoiceForm& form, QString* salePrice = nullptr)
{
    // An unknown designation leaves currentProduct as it was, so callers must test the result
    // before reading it.
    const std::optional<ProductRow> product = findProductByName(env, form.designation);
    if (!product) return false;
    form.currentProduct = {product->code, product->unit};
    if (salePrice != nullptr) *salePrice = product->retailPrice;
    return true;
}

void showProduct(Env& env, InvoiceForm& form)
{
    QString salePrice;
    // An unknown product leaves the unit price the user typed.
    if (keepProduct(env, form, &salePrice)) form.unitPrice = formatAmount(storedAmount(salePrice));
}

void showClient(Env& env, InvoiceForm& form)
{
    const QueryResult found = env.store.queryChecked(DB_CF, QStringLiteral("SELECT * FROM fCF where CF=?"), {form.client});
    // A failed lookup leaves the form and the kept client as they were.
    if (!found.ok) return;
    // The details the previous client filled in go with him, unless the user changed them: a
    // new client must not inherit another's address and tax numbers.
    const InvoiceClient previous = std::exchange(form.currentClient, {});
    // Example: the previous client filled the address "A"; if the field still reads "A" it is
    // cleared, if the user typed "B" it stays. Fields are compared only when a client had been
    // kept.
    const std::pair<QString*, const QString*> details[] = {{&form.address, &previous.address}, {&form.rc, &previous.rc},
                                                            {&form.mf, &previous.mf},           {&form.art, &previous.art},
                                                            {&form.nis, &previous.nis}};
    if (!previous.code.isEmpty())
        for (const auto& [field, filled] : details)
            if (*field == *filled) field->clear();
    // An unknown name leaves currentClient empty after the exchange, so the next lookup clears
    // nothing.
    if (found.isEmpty()) return;
    const QStringList& row = found.rows.front();
    // The last field is column 8 formatted as an amount, kept beside its raw text.
    form.currentClient = {row.value(0), row.value(1), row.value(2), row.value(3), row.value(4),
                          row.value(5), row.value(6), row.value(7), row.value(8), formatAmount(storedAmount(row.value(8)))};
    form.address = form.currentClient.address;
    form.rc = form.currentClient.rc;
    form.mf = form.currentClient.mf;
    form.art = form.currentClient.art;
    form.nis = form.currentClient.nis;
}

// The client of the header with the details typed on the form: updated when the name is
// known, inserted as a client otherwise. Its code, or nothing when a statement failed.
std::optional<QString> upsertClient(Env& env, const InvoiceForm& form)
{
    // The client is matched by name, so documents typed with the same name share one record.
    const QueryResult found = env.store.queryChecked(DB_CF, QStringLiteral("SELECT * from fCF where CF=?"), {form.client});
    if (!found.ok) return std::nullopt;
    if (!found.isEmpty()) {
        const QString code = found.first(0);
        // Only the details change for a known client; its code stays what the table holds.
        if (!env.store.updateChecked(DB_CF, QStringLiteral("update fCF set ad=?,rc=?,mf=?,art=?,nis=? where codeCF=?"),
                                     {form.address, form.rc, form.mf, form.art, form.nis, code}))
            return std::nullopt;
        return code;
    }
    const QString code = nextClientSupplierCode(env);
    // An empty code means no new code could be made, and the insert is not tried.
    if (code.isEmpty()) return std::nullopt;
    if (!env.store.updateChecked(
            DB_CF, QStringLiteral("insert into fCF (CodeCF,CF,ad,tel,rc,mf,art,nis,si,typecf) values (?,?,?,?,?,?,?,?,?,?)"),
            {code, form.client, form.address, QString(), form.rc, form.mf, form.art, form.nis, 0, QStringLiteral("C")}))
        return std::nullopt;
    return code;
}

// --- Form ---

void clearForm(InvoiceForm& form)
{
    // The number, date, payment mode and option, VAT rate and its label are kept, so a cleared
    // form still stands under its number.
    form.lines.clear();
    for (QString* field : {&form.client, &form.designation, &form.quantity, &form.unitPrice, &form.amount,
                           &form.totalHt, &form.totalVat, &form.stamp, &form.totalTtc, &form.address, &form.rc,
                           &form.mf, &form.art, &form.nis})
        field->clear();
    form.totals = {};
    form.currentClient = {};
}

void alignLines(ListView& lines)
{
    // Columns follow lineCells: code and unit centred; quantity, unit price and amount
    // right-aligned.
    for (int column : {0, 2}) setColumnAlignment(lines, column, ALIGN_CENTRE);
    for (int column : {3, 4, 5}) setColumnAlignment(lines, column, ALIGN_RIGHT);
}

QStringList lineCells(const QString& code, const QString& designation, const QString& unit, Amount quantity,
                      Amount unitPrice, Amount amount)
{
    return {code, designation, unit, formatAmount(quantity), formatAmount(unitPrice), formatAmount(amount)};
}

void selectOptionOfMode(InvoiceForm& form, bool cashExactly)
{
    // When the mode maps to no option, the option already chosen stays.
    if (const auto option = optionOfMode(form.paymentMode, cashExactly)) form.paymentOption = *option;
}

// --- Shared operations ---

// The rate of the form, refused unless it is a percentage.
std::optional<Amount> checkedVatRate(Env& env, const InvoiceForm& form)
{
    const std::optional<Amount> rate = vatRateOf(form.vatRate);
    // The message is shown here, so callers only stop on nothing.
    if (!rate) refuse(env, QStringLiteral("Valeur de taux incorrecte ! "));
    return rate;
}

// The totals from the lines stored. False, after its message, when the sum failed, the rate is
// refused or a total leaves the bound: then the form shows what it showed.
bool computeTotals(Env& env, InvoiceForm& form)
{
    // The sum runs over every row of the number, summary row included; saveDocument inserts that
    // row with Mnt 0, so it adds nothing.
    const QueryResult sum = queryDocument(env, form, "select SUM(mnt) from %1 where numdoc=?", {numberOf(form)});
    if (!sum.ok) {
        refuse(env, QStringLiteral("Impossible de calculer le total HT( n° de facture introuvable) ! ") + form.number);
        return false;
    }
    const std::optional<Amount> rate = checkedVatRate(env, form);
    if (!rate) return false;
    // The stamp is computed only when the chosen option is Espece.
    const InvoiceTotals totals = invoiceTotals(sum.amount(0, 0), *rate, form.paymentOption == PaymentOption::Espece);
    // Nothing on the form changes before the TTC total passes the bound check.
    if (!isWithinBound(env.dialogs, totals.ttc)) return false;
    form.totals = totals;
    form.totalHt = shownTotal(totals.ht);
    form.totalVat = shownTotal(totals.vat);
    form.stamp = shownTotal(totals.stamp);
    form.totalTtc = shownTotal(totals.ttc);
    // A total of zero or below has no words, so the field is emptied.
    form.amountInWords = totals.ttc > Amount() ? amountInWords(formatAmount(totals.ttc)) : QString();
    return true;
}

// Writes the header and totals into the summary row and the header's date and client into
// every row. A document without any line gets no summary row: it exists from its first line.
bool saveDocument(Env& env, InvoiceForm& form)
{
    // Totals come first, from the lines already stored, so the summary written below matches them.
    if (!computeTotals(env, form)) return false;
    if (!checkNumber(env, form) || !checkDate(env, form)) return false;
    if (form.client.isEmpty()) {
        refuse(env, QStringLiteral("Sélectionnez (ou saisissez) un Client !"));
        return false;
    }
    if (form.paymentMode.isEmpty()) {
        refuse(env, QStringLiteral("Indiquez le mode de payement !"));
        return false;
    }
    const qint64 dateNum = toDateNum(form.date);
    const qint64 number = numberOf(form);
    const InvoiceTotals& t = form.totals;
    // The rate is stored trimmed; invoiceHasUnsavedSummary compares the form's trimmed rate with
    // it.
    const QString rate = form.vatRate.trimmed();

    return runGuarded(env, form, [&] {
        // The client is upserted even when the document has no line yet, and that write is
        // committed.
        const auto clientCode = upsertClient(env, form);
        if (!clientCode) return false;
        const QueryResult lines =
            queryDocument(env, form, "select * FROM %1 where codeprod<>'9999' And numdoc=? limit 1", {number});
        if (!lines.ok) return false;
        // No line: returning true commits the client alone, and no summary row is made.
        if (lines.isEmpty()) return true;

        const QueryResult summary =
            queryDocument(env, form, "SELECT * FROM %1 where numdoc=? and  codeprod=9999", {number});
        if (!summary.ok) return false;
        // The first save inserts the summary row with quantity, price and amount at 0; later saves
        // update only its header and totals.
        const bool written =
            summary.isEmpty()
                ? updateDocument(env, form,
                                 "insert into %1 (Numdoc,DateDoc,DateNum,CodeCF,CodeProd,Um,Qte,Pu,Mnt,ht,taux,tva,"
                                 "timbre,ttc,modep) values(?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)",
                                 {number, form.date, dateNum, *clientCode, SUMMARY_CODE, QString(), 0, 0, 0,
                                  t.ht.cents(), rate, t.vat.cents(), t.stamp.cents(), t.ttc.cents(), form.paymentMode})
                : updateDocument(env, form,
                                 "update %1 set  datedoc=?, datenum=?, codeCF=?, ht=?, taux=?, tva=?, timbre=?, "
                                 "ttc=?, modep=?  where numdoc=? and  codeprod=9999",
                                 {form.date, dateNum, *clientCode, t.ht.cents(), rate, t.vat.cents(),
                                  t.stamp.cents(), t.ttc.cents(), form.paymentMode, number});
        // Every row of the number, lines included, then takes the header's date and client, so a
        // changed date or client reaches all of them.
        return written && updateDocument(env, form, "update %1 set  datedoc=?, datenum=?, codeCF=?  where numdoc=?",
                                         {form.date, dateNum, *clientCode, number});
    });
}

void validateLine(Env& env, InvoiceForm& form)
{
    // All checks come before the transaction, each showing its own message and leaving the form as
    // typed.
    if (!checkNumber(env, form) || !checkDate(env, form)) return;
    if (form.client.isEmpty()) return refuse(env, QStringLiteral("Nom de Client incorrect !"));
    if (form.designation.isEmpty()) return refuse(env, QStringLiteral("Désignation du produit incorrecte !"));
    const std::optional<Amount> quantity = readPositiveAmount(env.dialogs, form.quantity, QStringLiteral("Quantité incorrecte !"));
    if (!quantity) return;
    const std::optional<Amount> unitPrice = readPositiveAmount(env.dialogs, form.unitPrice, QStringLiteral("Prix unitaire incorrect !"));
    if (!unitPrice) return;
    // Here the bound is checked on this line's amount; the document's TTC is checked again by
    // saveDocument.
    const Amount amount = lineAmount(*quantity, *unitPrice);
    if (!isWithinBound(env.dialogs, amount)) return;
    const qint64 number = numberOf(form);

    runGuarded(env, form, [&] {
        const auto clientCode = upsertClient(env, form);
        if (!clientCode) return false;
        // The client stays recorded even when the product is unknown.
        if (!keepProduct(env, form)) {
            refuse(env, QStringLiteral("Ce produit n'existe pas dans la table !"));
            // Returning true commits the client upsert; the line is neither written nor listed.
            return true;
        }
        // The unit is the one of the product just found, not one kept from an earlier lookup.
        const auto& [code, unit] = form.currentProduct;
        const qint64 dateNum = toDateNum(form.date);
        const QStringList cells = lineCells(code, form.designation, unit, *quantity, *unitPrice, amount);

        // A product already on the document is updated with its quantity replaced, not added to;
        // takeDeliveryIntoInvoice adds instead.
        const QueryResult existing =
            queryDocument(env, form, "SELECT * FROM %1 where numdoc=? and  codeprod=?", {number, code});
        if (!existing.ok) return false;
        if (!existing.isEmpty()) {
            if (!updateDocument(env, form,
                                "update %1 set  datedoc=?, datenum=?, codeCF=?, um=?, qte=?, pu=?, mnt=? where "
                                "numdoc=? and  codeprod=?",
                                {form.date, dateNum, *clientCode, unit, quantity->cents(), unitPrice->cents(),
                                 amount.cents(), number, code}))
                return false;
            // Only columns 2 onward (unit, quantity, price, amount) are replaced in the shown row;
            // when no shown row has the code, the list is not changed.
            const int row = form.lines.findRow(0, code);
            if (row >= 0)
                for (int column = 2; column < cells.size(); ++column) form.lines.rows[row][column] = cells[column];
        } else {
            if (!updateDocument(env, form,
                                "insert into %1 (Numdoc,DateDoc,DateNum,CodeCF,CodeProd,Um,Qte,Pu,Mnt) "
                                "values(?,?,?,?,?,?,?,?,?)",
                                {number, form.date, dateNum, *clientCode, code, unit, quantity->cents(),
                                 unitPrice->cents(), amount.cents()}))
                return false;
            form.lines.append(cells);
        }
        alignLines(form.lines);
        // The totals and summary row are rewritten after each line; if that fails, the whole line
        // write is undone with it.
        if (!saveDocument(env, form)) return false;
        // The entry fields are cleared only after everything succeeded, ready for the next
        // product.
        form.designation.clear();
        form.quantity.clear();
        form.unitPrice.clear();
        form.amount.clear();
        form.focus = InvoiceField::Designation;
        return true;
    });
}

void deleteLine(Env& env, InvoiceForm& form)
{
    // The entry fields are cleared before the transaction, so they stay cleared even when the
    // delete fails.
    const QString designation = form.designation;
    for (QString* field : {&form.designation, &form.quantity, &form.unitPrice, &form.amount}) field->clear();
    // The product is found by the designation typed, not by the selected list row.
    const QString code = productCodeByName(env, designation);

    runGuarded(env, form, [&] {
        const qint64 number = numberOf(form);
        if (!updateDocument(env, form, "Delete FROM %1 where numdoc=? and  codeprod=?", {number, code})) return false;
        form.lines.removeFirst(0, code);
        // Totals are recomputed before knowing whether any line remains; a failure here undoes the
        // delete.
        if (!computeTotals(env, form)) return false;
        const QueryResult lines =
            queryDocument(env, form, "select * FROM %1 where codeprod<>'9999' And numdoc=? limit 1", {number});
        if (!lines.ok) return false;
        if (!lines.isEmpty()) return saveDocument(env, form);
        // The last line is gone: so is the document.
        if (!updateDocument(env, form, "Delete FROM %1 where numdoc=?", {number})) return false;
        clearForm(form);
        return true;
    });
}

void startDocument(Env& env, InvoiceForm& form)
{
    // A failed maximum must never become number 1.
    const DocumentTable& table = tableOf(form.kind);
    // On failure nothing is cleared and the form keeps its document.
    const std::optional<qint64> highest = env.store.integerScalar(table.db, onTable(form, "SELECT max(numdoc) FROM %1"));
    if (!highest) return;
    clearForm(form);
    // A date already on the form is kept for the new document; only an empty one becomes today.
    if (form.date.isEmpty()) form.date = dateText(env.clock.today());
    const qint64 number = *highest + 1;
    // Recorded so that showNext can move forward up to this number.
    env.state.*table.lastNewNumber = number;
    form.number = QString::number(number);
    form.paymentMode = env.params.modepFac;
    selectOptionOfMode(form, false);
    // The rate is the last one applied in this run, not the previous document's.
    form.vatRate = env.state.currentVatRate;
    form.vatLabel = QStringLiteral("TVA (") + form.vatRate + QStringLiteral("%):");
    form.focus = InvoiceField::Client;
}

void loadDocument(Env& env, InvoiceForm& form)
{
    clearForm(form);
    // Rows come back in insertion order, so lines show in the order they were added; the summary
    // row can come anywhere among them.
    const QueryResult found = queryDocument(env, form, "SELECT * FROM %1 where numdoc=? order by rowid", {numberOf(form)});
    for (const QStringList& row : found.rows) {
        const auto amountAt = [&row](int column) { return storedAmount(row.value(column)); };
        // Columns are read by position; the summary row holds the header and totals, any other row
        // one product line.
        if (row.value(4) == SUMMARY_CODE) {
            const QDate day = dateFromDateNum(integerValue(row.value(2)));
            // The date is rebuilt from DateNum; the stored text is shown only when DateNum gives
            // no valid day.
            form.date = day.isValid() ? dateText(day) : row.value(1);
            form.client = clientSupplierName(env, row.value(3));
            // The client's details come from the client table as it is now, not from the document.
            showClient(env, form);
            form.vatRate = row.value(10);
            form.vatLabel = QStringLiteral("TVA (") + form.vatRate + QStringLiteral("%) :");
            form.totals = {amountAt(9), amountAt(11), amountAt(12), amountAt(13)};
            form.totalHt = shownTotal(form.totals.ht);
            form.totalVat = shownTotal(form.totals.vat);
            form.stamp = shownTotal(form.totals.stamp);
            form.totalTtc = shownTotal(form.totals.ttc);
            form.paymentMode = row.value(14);
        } else {
            form.lines.append(lineCells(row.value(4), productNameByCode(env, row.value(4)).designation, row.value(5),
                                        amountAt(6), amountAt(7), amountAt(8)));
        }
    }
    alignLines(form.lines);
    // Called after the rows, so the option follows the stored payment mode.
    selectOptionOfMode(form, true);
    // Unlike computeTotals, the words are made whatever the TTC total.
    form.amountInWords = amountInWords(formatAmount(form.totals.ttc));
}

// Shows the document of another number: loaded when it has rows, an empty form otherwise.
void showDocumentNumber(Env& env, InvoiceForm& form, qint64 number)
{
    // A failed query leaves the number and form unchanged; an unused number gives a cleared form
    // that keeps the date, mode and rate.
    const QueryResult found = queryDocument(env, form, "SELECT * FROM %1 where numdoc=? limit 1", {number});
    if (!found.ok) return;
    form.number = QString::number(number);
    if (found.isEmpty())
        clearForm(form);
    else
        loadDocument(env, form);
}

void showPrevious(Env& env, InvoiceForm& form)
{
    const qint64 number = integerValue(form.number) - 1;
    // Example: from 1 the previous would be 0, so nothing moves.
    if (number > 0) showDocumentNumber(env, form, number);
}

// Forward only up to the number New proposed last in this run.
void showNext(Env& env, InvoiceForm& form)
{
    const qint64 number = integerValue(form.number);
    // Example: with 42 proposed last, the form at 42 stays; at 41 it moves to 42, even when 42 has
    // no row yet.
    if (number < env.state.*tableOf(form.kind).lastNewNumber) showDocumentNumber(env, form, number + 1);
}

void cancelDocument(Env& env, InvoiceForm& form)
{
    const qint64 number = numberOf(form);
    // A number with no row has nothing to cancel, so no question is asked.
    if (queryDocument(env, form, "select * FROM %1 where numdoc=? limit 1", {number}).isEmpty()) return;
    if (!env.dialogs.askYesNo(QStringLiteral("Confirmation"), QStringLiteral("Etes-vous sûr de vouloir annuler cette facture?")))
        return;
    runGuarded(env, form, [&] {
        // All rows of the number go, summary included; the form keeps its number for a new
        // document.
        if (!updateDocument(env, form, "delete from %1 where numdoc=?", {number})) return false;
        clearForm(form);
        return true;
    });
}

void selectListRow(InvoiceForm& form, int row)
{
    // An index outside the list is ignored.
    if (row < 0 || row >= form.lines.size()) return;
    form.lines.selected = row;
    const QStringList& cells = form.lines.rows[row];
    // The row's cells fill the current line and the entry fields, so Return on the unit price
    // rewrites that product's line.
    form.currentLine = {cells.value(0), cells.value(1), cells.value(2), cells.value(3), cells.value(4), cells.value(5)};
    form.currentProduct = {form.currentLine.code, form.currentLine.unit};
    form.designation = form.currentLine.designation;
    form.quantity = form.currentLine.quantity;
    form.unitPrice = form.currentLine.unitPrice;
    form.amount = form.currentLine.amount;
}

// After the client: its address when it is still empty, otherwise the line.
InvoiceField fieldAfterClient(const InvoiceForm& form)
{
    return form.address.isEmpty() ? InvoiceField::Address : InvoiceField::Designation;
}

// Refills the pick list with the first names that begin with the typed text in capitals
// (accents aside), from the name index. An empty text leaves it alone.
void filterPickList(Env& env, InvoiceForm& form, QString& typed, NameList names, PickListMode mode)
{
    // The typed field itself is turned to capitals, so the user sees what was searched.
    if (typed.isEmpty()) return;
    typed = typed.toUpper();
    form.pickList = namesStartingWith(env.store, names, typed);
    form.pickListMode = mode;
}

InvoiceForm& ofKind(InvoiceForm& form, InvoiceKind kind)
{
    // The check runs only in debug builds; Q_UNUSED keeps release builds free of an
    // unused-parameter warning.
    Q_ASSERT(form.kind == kind);
    Q_UNUSED(kind);
    return form;
}

} // namespace

InvoiceTotals invoiceTotals(Amount ht, Amount rate, bool cash)
{
    InvoiceTotals totals;
    totals.ht = ht;
    totals.vat = percentOf(ht, rate);
    // Example: HT 1000 at 19 % gives VAT 190; paid cash, the stamp is 1 % of 1190, that is 11.90,
    // and TTC is 1201.90. At HT 300000 and 0 %, 1 % is 3000, so the stamp stops at 2500.
    if (cash) totals.stamp = std::min(percentOf(totals.ht + totals.vat, STAMP_RATE), STAMP_CAP);
    totals.ttc = totals.ht + totals.vat + totals.stamp;
    return totals;
}

std::optional<Amount> vatRateOf(const QString& typed)
{
    const TypedAmount rate = parseTypedAmount(typed);
    // 0 and 100 are both accepted; a negative rate, one above 100 or unparsable text gives
    // nothing.
    if (!rate.ok() || rate.value < Amount() || rate.value > Amount::fromUnits(100)) return std::nullopt;
    return rate.value;
}

// The entry points of the two tabs reach the same operations; each checks that it was given
// the form of its own tab.
constexpr InvoiceKind INVOICE = InvoiceKind::Invoice;
constexpr InvoiceKind PROFORMA = InvoiceKind::Proforma;

void newInvoice(Env& env, InvoiceForm& form) { startDocument(env, ofKind(form, INVOICE)); }
void loadInvoice(Env& env, InvoiceForm& form) { loadDocument(env, ofKind(form, INVOICE)); }
void showPreviousInvoice(Env& env, InvoiceForm& form) { showPrevious(env, ofKind(form, INVOICE)); }
void showNextInvoice(Env& env, InvoiceForm& form) { showNext(env, ofKind(form, INVOICE)); }
void validateInvoiceLine(Env& env, InvoiceForm& form) { validateLine(env, ofKind(form, INVOICE)); }
void deleteInvoiceLine(Env& env, InvoiceForm& form) { deleteLine(env, ofKind(form, INVOICE)); }
void saveInvoice(Env& env, InvoiceForm& form) { saveDocument(env, ofKind(form, INVOICE)); }
void computeInvoiceTotals(Env& env, InvoiceForm& form) { computeTotals(env, ofKind(form, INVOICE)); }
void cancelInvoice(Env& env, InvoiceForm& form) { cancelDocument(env, ofKind(form, INVOICE)); }
void selectInvoiceListRow(Env&, InvoiceForm& form, int row) { selectListRow(ofKind(form, INVOICE), row); }
void showInvoiceProduct(Env& env, InvoiceForm& form) { showProduct(env, ofKind(form, INVOICE)); }
void showInvoiceClient(Env& env, InvoiceForm& form) { showClient(env, ofKind(form, INVOICE)); }
void keepInvoiceProduct(Env& env, InvoiceForm& form) { keepProduct(env, ofKind(form, INVOICE)); }

void newProforma(Env& env, InvoiceForm& form) { startDocument(env, ofKind(form, PROFORMA)); }
void loadProforma(Env& env, InvoiceForm& form) { loadDocument(env, ofKind(form, PROFORMA)); }
void showPreviousProforma(Env& env, InvoiceForm& form) { showPrevious(env, ofKind(form, PROFORMA)); }
void showNextProforma(Env& env, InvoiceForm& form) { showNext(env, ofKind(form, PROFORMA)); }
void validateProformaLine(Env& env, InvoiceForm& form) { validateLine(env, ofKind(form, PROFORMA)); }
void deleteProformaLine(Env& env, InvoiceForm& form) { deleteLine(env, ofKind(form, PROFORMA)); }
void saveProforma(Env& env, InvoiceForm& form) { saveDocument(env, ofKind(form, PROFORMA)); }
void computeProformaTotals(Env& env, InvoiceForm& form) { computeTotals(env, ofKind(form, PROFORMA)); }
void cancelProforma(Env& env, InvoiceForm& form) { cancelDocument(env, ofKind(form, PROFORMA)); }
void selectProformaListRow(Env&, InvoiceForm& form, int row) { selectListRow(ofKind(form, PROFORMA), row); }
void showProformaProduct(Env& env, InvoiceForm& form) { showProduct(env, ofKind(form, PROFORMA)); }
void showProformaClient(Env& env, InvoiceForm& form) { showClient(env, ofKind(form, PROFORMA)); }

void filterClientPickList(Env& env, InvoiceForm& form)
{
    // The pick-list entry points assert a proforma form, so only the proforma tab may call them.
    filterPickList(env, ofKind(form, PROFORMA), form.client, NameList::Clients, PickListMode::Clients);
}

void filterProductPickList(Env& env, InvoiceForm& form)
{
    filterPickList(env, ofKind(form, PROFORMA), form.designation, NameList::Products, PickListMode::Products);
}

void choosePickListEntry(Env& env, InvoiceForm& form, int row)
{
    // Called only for its check; the returned reference is not used.
    ofKind(form, PROFORMA);
    if (row < 0 || row >= form.pickList.size()) return;
    const QString entry = form.pickList[row];
    // A mode other than products or clients chooses nothing.
    if (form.pickListMode == PickListMode::Products) {
        form.designation = entry;
        showProduct(env, form);
        form.focus = InvoiceField::Quantity;
    } else if (form.pickListMode == PickListMode::Clients) {
        form.client = entry;
        showClient(env, form);
        form.focus = fieldAfterClient(form);
    }
}

std::optional<qint64> transformProformaIntoInvoice(Env& env, InvoiceForm& proforma)
{
    // The number is checked and rewritten on the tab's form before anything is read.
    if (!checkNumber(env, ofKind(proforma, PROFORMA))) return std::nullopt;
    // What is stored, not what the tab may show unsaved.
    InvoiceForm stored(PROFORMA);
    stored.number = proforma.number;
    // A fresh form is loaded so that unsaved edits on the tab are neither copied nor lost.
    loadDocument(env, stored);
    if (stored.lines.size() == 0) {
        refuse(env, QStringLiteral("La facture proforma n° %1 n'a aucune ligne : il n'y a rien à transformer en facture !")
                        .arg(stored.number));
        return std::nullopt;
    }
    if (stored.client.isEmpty()) {
        refuse(env, QStringLiteral("Le client de la facture proforma n° %1 est introuvable !").arg(stored.number));
        return std::nullopt;
    }
    if (!env.dialogs.askYesNo(QStringLiteral("Confirmation"),
                              QStringLiteral("Transformer la facture proforma n° %1 en facture ?").arg(stored.number)))
        return std::nullopt;

    InvoiceForm invoice(INVOICE);
    // The new invoice gets the next facv number and today's date (its form starts empty), and
    // records that number for navigation; a failed maximum leaves its number empty. Its mode and
    // rate are then replaced by the proforma's.
    startDocument(env, invoice);
    if (invoice.number.isEmpty()) return std::nullopt;
    invoice.client = stored.client;
    invoice.address = stored.address;
    invoice.rc = stored.rc;
    invoice.mf = stored.mf;
    invoice.art = stored.art;
    invoice.nis = stored.nis;
    invoice.vatRate = stored.vatRate;
    invoice.paymentMode = stored.paymentMode;
    selectOptionOfMode(invoice, true);
    const qint64 number = numberOf(invoice);
    const bool made = runGuarded(env, invoice, [&] {
        // Lines are copied in stored order with the proforma's client code, product, unit,
        // quantity, price and amount, under the new number, date and DateNum. The summary row is
        // left out, and saveDocument writes a new one from the copied lines.
        return env.store.updateChecked(DB_FACV,
                                       QStringLiteral("insert into facv (Numdoc,DateDoc,DateNum,CodeCF,CodeProd,Um,Qte,Pu,Mnt) "
                                                      "select ?,?,?,CodeCF,CodeProd,Um,Qte,Pu,Mnt from facp "
                                                      "where numdoc=? and codeprod<>9999 order by rowid"),
                                       {number, invoice.date, toDateNum(invoice.date), numberOf(stored)})
               && saveDocument(env, invoice);
    });
    // The proforma is left as it was; only the invoice's number is returned.
    if (!made) return std::nullopt;
    return number;
}

void takeDeliveryIntoInvoice(Env& env, InvoiceForm& form)
{
    if (!checkNumber(env, ofKind(form, INVOICE)) || !checkDate(env, form)) return;
    if (form.client.isEmpty()) return refuse(env, QStringLiteral("Sélectionnez (ou saisissez) un Client !"));
    const std::optional<QString> typed =
        env.dialogs.input(QStringLiteral("Reprendre une livraison"), QStringLiteral("N° du bon de livraison:"), QString());
    if (!typed) return;
    if (!isNumericText(typed->trimmed()) || integerValue(typed->trimmed()) <= 0)
        return refuse(env, QStringLiteral("N° de bon de livraison incorrect !"));
    const qint64 delivery = integerValue(typed->trimmed());

    const QueryResult deliveryClient = env.store.queryChecked(
        DB_BL, QStringLiteral("select CodeCF from fBL where Numdoc=? and CodeProd=9999"), {delivery});
    const QueryResult invoiceClient =
        env.store.queryChecked(DB_CF, QStringLiteral("select CodeCF from fCF where CF=?"), {form.client});
    // Either lookup failing stops here, before any write.
    if (!deliveryClient.ok || !invoiceClient.ok) return;
    if (deliveryClient.isEmpty())
        return refuse(env, QStringLiteral("Le bon de livraison n° %1 n'existe pas !").arg(delivery));
    // The invoice's client must already be in the client table under the same code as the
    // delivery's summary row; a name typed but never saved is refused.
    if (invoiceClient.isEmpty() || invoiceClient.first(0) != deliveryClient.first(0))
        return refuse(env, QStringLiteral("Le bon de livraison n° %1 n'est pas celui du client %2 !").arg(delivery).arg(form.client));
    const QueryResult lines = env.store.queryChecked(
        DB_BL, QStringLiteral("select CodeProd,Um,Qte,Pu from fBL where Numdoc=? and CodeProd<>9999 order by rowid"), {delivery});
    if (!lines.ok) return;
    if (lines.isEmpty()) return refuse(env, QStringLiteral("Le bon de livraison n° %1 n'a aucune ligne !").arg(delivery));

    const qint64 number = numberOf(form);
    const qint64 dateNum = toDateNum(form.date);
    runGuarded(env, form, [&] {
        for (const QStringList& line : lines.rows) {
            const QString& code = line[0];
            const QString& unitPrice = line[3];
            Amount quantity = storedAmount(line[2]);
            const QueryResult invoiced =
                queryDocument(env, form, "select Qte,Pu from %1 where numdoc=? and codeprod=?", {number, code});
            if (!invoiced.ok) return false;
            // Prices are compared as stored text; a product already invoiced at another price
            // refuses the whole take, and every line written so far is undone.
            if (!invoiced.isEmpty() && invoiced.first(1) != unitPrice) {
                refuse(env, QStringLiteral("Le produit %1 est déjà sur la facture à un autre prix : la livraison n'est pas reprise !")
                                .arg(productNameByCode(env, code).designation));
                return false;
            }
            // At the same price the quantities add up. Example: 3 invoiced and 2 delivered make 5,
            // and the amount is 5 times the price.
            if (!invoiced.isEmpty()) quantity += storedAmount(invoiced.first(0));
            const Amount amount = lineAmount(quantity, storedAmount(unitPrice));
            if (!isWithinBound(env.dialogs, amount)) return false;
            const bool written =
                invoiced.isEmpty()
                    ? updateDocument(env, form,
                                     "insert into %1 (Numdoc,DateDoc,DateNum,CodeCF,CodeProd,Um,Qte,Pu,Mnt) "
                                     "values(?,?,?,?,?,?,?,?,?)",
                                     {number, form.date, dateNum, deliveryClient.first(0), code, line[1], quantity.cents(),
                                      unitPrice, amount.cents()})
                    : updateDocument(env, form, "update %1 set qte=?, mnt=? where numdoc=? and codeprod=?",
                                     {quantity.cents(), amount.cents(), number, code});
            if (!written) return false;
        }
        if (!saveDocument(env, form)) return false;
        // Reloading shows the merged lines and totals as stored.
        loadDocument(env, form);
        return true;
    });
}

void chooseInvoicePaymentOption(Env& env, InvoiceForm& form, PaymentOption option)
{
    form.paymentOption = option;
    // The mode text follows the option, and the totals are recomputed because the stamp depends on
    // it.
    form.paymentMode = paymentModeText(option);
    computeTotals(env, form);
}

void applyInvoiceVatRate(Env& env, InvoiceForm& form)
{
    if (!checkedVatRate(env, form)) return;
    // Kept in the program state, the rate becomes the one the next "Nouveau" starts with.
    env.state.currentVatRate = form.vatRate;
    form.vatLabel = QStringLiteral("TVA (") + form.vatRate + QStringLiteral("%) :");
    computeTotals(env, form);
}

namespace {

void noAction(Env&, InvoiceForm&) {}

// Return in each entry field: its action, then where the focus goes (None: it stays, or goes
// where the action put it).
struct ReturnStep {
    InvoiceField field;
    void (*action)(Env&, InvoiceForm&);
    InvoiceField (*next)(const InvoiceForm&);
};

template <InvoiceField target>
InvoiceField goTo(const InvoiceForm&)
{
    return target;
}

// Fields not in the chain do nothing on Return. Example: Return on Designation shows the product's
// price, then moves to Quantity; on UnitPrice the line is validated and validateLine sets the
// focus itself.
const ReturnStep RETURN_CHAIN[] = {
    {InvoiceField::Number, loadDocument, goTo<InvoiceField::None>},
    {InvoiceField::Client, showClient, fieldAfterClient},
    {InvoiceField::Address, noAction, goTo<InvoiceField::Rc>},
    {InvoiceField::Rc, noAction, goTo<InvoiceField::Mf>},
    {InvoiceField::Mf, noAction, goTo<InvoiceField::Art>},
    {InvoiceField::Art, noAction, goTo<InvoiceField::Nis>},
    {InvoiceField::Nis, noAction, goTo<InvoiceField::Designation>},
    {InvoiceField::Designation, showProduct, goTo<InvoiceField::Quantity>},
    {InvoiceField::Quantity, noAction, goTo<InvoiceField::UnitPrice>},
    {InvoiceField::UnitPrice, validateLine, goTo<InvoiceField::None>},
    {InvoiceField::VatRate, applyInvoiceVatRate, goTo<InvoiceField::None>},
};

} // namespace

void invoiceReturnPressed(Env& env, InvoiceForm& form, InvoiceField field)
{
    for (const ReturnStep& step : RETURN_CHAIN) {
        if (step.field != field) continue;
        // The focus is cleared before the action, so wherever the action puts it stands when the
        // step names no next field.
        form.focus = InvoiceField::None;
        step.action(env, form);
        if (const InvoiceField next = step.next(form); next != InvoiceField::None) form.focus = next;
        return;
    }
}

bool invoiceHasUnsavedSummary(Env& env, const InvoiceForm& form)
{
    const QueryResult summary =
        queryDocument(env, form, "SELECT modep,taux FROM %1 where numdoc=? and codeprod=9999", {numberOf(form)});
    // No summary row counts as nothing unsaved.
    if (summary.isEmpty()) return false;
    // Only the payment mode and the trimmed VAT rate are compared; other header fields are not.
    return summary.first(0) != form.paymentMode || summary.first(1) != form.vatRate.trimmed();
}
