/*
 * Runs the cash and bank book operations on a BookForm: numbering, loading, saving, deleting and
 * listing operations, and keeping the opening balance in fSitres. One set of functions serves both
 * books, each taking a BookRules value (CASH or BANK) that supplies the database, table, text
 * column, opening column and position function. The exported wrappers each bind one rules value,
 * and eight of each book's wrappers are gathered into that book's BookOperations table. The
 * operations work only on the form; the tab pulls its fields before an operation and pushes the
 * form after it.
 */
#include "treasury/books.h"

#include <optional>

#include "common/amount.h"
#include "common/env.h"
#include "common/values.h"
#include "treasury/entries.h"
#include "treasury/positions.h"

namespace {

// What tells the bank book from the cash book.
struct BookRules {
    DbNumber db;
    QString table;
    QString textColumn;     // obs (motive) or ref (bank references)
    QString textMessage;    // the refusal of an empty third field
    QString openingColumn;  // of fSitres
    // Counts the position shown beside the list: opening balance, total receipts, total expenses
    // and new balance.
    TreasuryPosition (*position)(Env&);
};

const BookRules CASH{DB_CAISSE,
                     QStringLiteral("fcaisse"),
                     QStringLiteral("obs"),
                     QStringLiteral("Indiquez le motif de l'opération !"),
                     QStringLiteral("sicaisse"),
                     computeCashBalance};
const BookRules BANK{DB_BANK,
                     QStringLiteral("fbank"),
                     QStringLiteral("ref"),
                     QStringLiteral("Indiquez les références bancaires (n° de chèque, n° virement etc..) !"),
                     QStringLiteral("sibank"),
                     computeBankBalance};

// The statement text with the book's table and column names in it (ours, never typed).
QString sql(const BookRules& r, const char* statement)
{
    // Both placeholders are replaced by the fixed names in CASH or BANK. Typed values always go
    // through bound parameters instead.
    return QString::fromLatin1(statement).replace(QStringLiteral("{table}"), r.table).replace(QStringLiteral("{text}"), r.textColumn);
}

qint64 nextNumber(Env& env, const BookRules& r)
{
    // The next number is one past the highest stored number. Deleting the highest operation
    // therefore frees its number to be given again.
    return integerValue(env.store.scalar(r.db, sql(r, "select MAX(numOp) from {table}"))) + 1;
}

void alignColumns(ListView& list)
{
    setColumnAlignment(list, BOOK_NUMBER, ALIGN_CENTRE);
    setColumnAlignment(list, BOOK_DATE, ALIGN_CENTRE);
    setColumnAlignment(list, BOOK_RECEIPT, ALIGN_RIGHT);
    setColumnAlignment(list, BOOK_EXPENSE, ALIGN_RIGHT);
}

// A list line from a row of the book: NumOp, DateOp, DateNum, rec, dep, text.
QStringList listLine(const QStringList& row)
{
    // Column 1 (DateOp) is the shown date, column 2 (DateNum) is skipped, and column 5, the text,
    // comes third to match the list's columns.
    return {row.value(0), row.value(1), row.value(5), formatAmount(storedAmount(row.value(3))),
            formatAmount(storedAmount(row.value(4)))};
}

void clearEntry(BookForm& form)
{
    // The date, the list and the position are kept, so consecutive slips keep the date last used.
    form.number.clear();
    form.receipt.clear();
    form.expense.clear();
    form.text.clear();
}

void newOperation(Env& env, const BookRules& r, BookForm& form)
{
    clearEntry(form);
    form.number = QString::number(nextNumber(env, r));
    // The receipt field, the first amount of a new slip, gets the focus.
    form.focus = BookField::Receipt;
}

// The position's figures; a position that cannot be counted shows none. The opening balance is
// left as typed unless `withOpening`.
void showPosition(Env& env, const BookRules& r, BookForm& form, bool withOpening)
{
    const TreasuryPosition position = r.position(env);
    // A position that failed to count blanks every figure rather than showing partial ones.
    const auto shown = [&position](Amount amount) { return position.ok ? formatAmount(amount) : QString(); };
    if (withOpening) form.opening = shown(position.opening);
    form.totalReceipts = shown(position.receipts);
    form.totalExpenses = shown(position.expenses);
    form.newBalance = shown(position.balance);
}

void load(Env& env, const BookRules& r, BookForm& form)
{
    // Everything but the number is cleared first. A number with no stored operation therefore
    // shows an empty slip under that number, and a number that is not positive also clears the
    // number field.
    const qint64 number = typedNumber(form.number);
    clearEntry(form);
    form.number = number > 0 ? QString::number(number) : QString();
    if (number <= 0) return;
    const QueryResult found = env.store.queryChecked(r.db, sql(r, "select * from {table} where numOp=?"), {number});
    // A failed query also gives no rows, so it leaves the empty slip as well.
    if (found.isEmpty()) return;
    form.date = storedDateText(found.first(2), found.first(1));
    form.receipt = formatAmount(storedAmount(found.first(3)));
    form.expense = formatAmount(storedAmount(found.first(4)));
    form.text = found.first(5);
}

// A typed receipt or expense: empty is none (0.00); a text that is no amount, or a negative one,
// is refused with `message`.
std::optional<Amount> typedSide(Env& env, const QString& typed, const QString& message)
{
    // A blank side means that side is not used.
    if (typed.trimmed().isEmpty()) return Amount();
    const TypedAmount amount = parseTypedAmount(typed);
    if (amount.status == TypedAmount::TooLarge) {
        env.dialogs.message(ERROR_TITLE, AMOUNT_TOO_LARGE);
        return std::nullopt;
    }
    // A text that is not an amount, or a negative amount such as -5, is refused with the side's
    // own message.
    if (!amount.ok() || amount.value.cents() < 0) {
        env.dialogs.message(ERROR_TITLE, message);
        return std::nullopt;
    }
    return amount.value;
}

void save(Env& env, const BookRules& r, BookForm& form)
{
    const auto refuse = [&env](const QString& message) { env.dialogs.message(ERROR_TITLE, message); };
    qint64 number = typedNumber(form.number);
    // A slip without a number takes the next free one, so Valider saves even when Nouvelle
    // opération was not pressed.
    if (number <= 0) number = nextNumber(env, r);
    const qint64 dateNum = storableDateNum(form.date);
    // Each refusal shows its message and returns before anything is written.
    if (dateNum < 0) return refuse(QStringLiteral("Date incorrecte !"));
    const std::optional<Amount> receipt = typedSide(env, form.receipt, QStringLiteral("Le montant de la recette est incorrect !"));
    if (!receipt) return;
    const std::optional<Amount> expense = typedSide(env, form.expense, QStringLiteral("Le montant de la dépense est incorrect !"));
    if (!expense) return;
    // One side per slip, whatever the size of the other; a side counts as typed from one whole unit.
    if (receipt->cents() > 0 && expense->cents() > 0)
        return refuse(QStringLiteral("Vous ne pouvez pas saisir une recette et une dépense à la fois sur un même bon!"));
    // Example: a receipt of 0.50 with an empty expense passes the first check but is refused here,
    // because neither side reaches one unit; 1.00 passes. A receipt of 0.50 with an expense of
    // 3.00 is refused by the first check.
    if (receipt->units() <= 0 && expense->units() <= 0)
        return refuse(QStringLiteral("Vous devez saisir soit une recette soit une dépense !"));
    if (form.text.trimmed().isEmpty()) return refuse(r.textMessage);

    // Whether the number is already stored decides between update and insert. A failed lookup
    // stops the save before anything is written.
    const QueryResult existing = env.store.queryChecked(r.db, sql(r, "select * from {table} where numop=?"), {number});
    if (!existing.ok) return;
    const bool update = !existing.isEmpty();
    const bool written =
        update ? env.store.updateChecked(
                     r.db, sql(r, "Update {table} set dateOp=?,datenum=?,rec=?,dep=?,{text}=? where numop=?"),
                     {form.date, dateNum, receipt->cents(), expense->cents(), form.text, number})
               : env.store.updateChecked(
                     r.db, sql(r, "Insert into {table} (NumOp,DateOp,DateNum,rec,dep,{text}) values (?,?,?,?,?,?)"),
                     {number, form.date, dateNum, receipt->cents(), expense->cents(), form.text});
    if (!written) return;

    // The line is built from the typed date and text and the parsed amounts, in the list's column
    // order, so the list shows formatted amounts without reloading.
    const QStringList line{QString::number(number), form.date, form.text, formatAmount(*receipt), formatAmount(*expense)};
    // A listed operation is replaced in place. A new one is appended even when the list was not
    // showing all operations.
    const int shownAt = form.list.findRow(BOOK_NUMBER, line[BOOK_NUMBER]);
    if (shownAt >= 0)
        form.list.rows[static_cast<size_t>(shownAt)] = line;
    else
        form.list.append(line);
    alignColumns(form.list);
    showPosition(env, r, form, false);
    // After a save the form shows a fresh slip with the next number.
    newOperation(env, r, form);
}

void deleteOperation(Env& env, const BookRules& r, BookForm& form)
{
    const qint64 number = typedNumber(form.number);
    if (number <= 0) return;
    const QueryResult existing = env.store.queryChecked(r.db, sql(r, "select * from {table} where numop=?"), {number});
    // Nothing happens for an unknown number, a failed lookup or a refused confirmation.
    if (existing.isEmpty() || !confirmDeletion(env)) return;
    if (!env.store.updateChecked(r.db, sql(r, "delete from {table} where numop=?"), {number})) return;
    // Only the first list line with that number is removed.
    form.list.removeFirst(BOOK_NUMBER, QString::number(number));
    showPosition(env, r, form, false);
    newOperation(env, r, form);
}

void list(Env& env, const BookRules& r, BookForm& form)
{
    form.list.clear();
    // A failed query gives no rows, so the list stays empty.
    const QueryResult all = env.store.queryChecked(r.db, sql(r, "select * from {table} order by numOp"));
    for (const QStringList& row : all.rows) form.list.append(listLine(row));
    alignColumns(form.list);
}

void showAll(Env& env, const BookRules& r, BookForm& form)
{
    // Unticking only empties the shown list; nothing is deleted from the book.
    if (form.showAll)
        list(env, r, form);
    else
        form.list.clear();
}

// Stores `typed` as the book's opening balance, whatever the value stored before: the year-end
// closing and the user both replace it. False, after its message, when it is no amount.
bool storeOpeningBalance(Env& env, const BookRules& r, const QString& typed)
{
    // Unlike a slip's amounts, a negative opening balance is accepted here.
    const TypedAmount opening = parseTypedAmount(typed);
    if (!opening.ok()) {
        env.dialogs.message(ERROR_TITLE, opening.status == TypedAmount::TooLarge ? AMOUNT_TOO_LARGE
                                                                                 : QStringLiteral("Solde initial incorrect !"));
        return false;
    }
    // fSitres holds both books' opening balances in one row. An empty table gets a new row with
    // the other book's balance at 0; otherwise this book's column is set on every row.
    const QueryResult row = env.store.queryChecked(DB_SITRES, QStringLiteral("Select * from fSitres"));
    if (!row.ok) return false;
    return row.isEmpty()
               ? env.store.updateChecked(DB_SITRES, QStringLiteral("Insert into fSitres (sicaisse,sibank) values (?,?)"),
                                         r.db == DB_CAISSE ? QVariantList{opening.value.cents(), 0}
                                                           : QVariantList{0, opening.value.cents()})
               : env.store.updateChecked(DB_SITRES, QStringLiteral("Update fSitres set %1=?").arg(r.openingColumn),
                                         {opening.value.cents()});
}

void saveOpeningBalance(Env& env, const BookRules& r, BookForm& form)
{
    // The figures, the opening balance included, are shown again only when the balance was stored.
    if (storeOpeningBalance(env, r, form.opening)) showPosition(env, r, form, true);
}

void selectRow(BookForm& form, int row)
{
    // A row outside the list, such as a negative one, is ignored.
    if (row < 0 || row >= form.list.size()) return;
    const QStringList& line = form.list.rows[static_cast<size_t>(row)];
    form.list.selected = row;
    // The slip is filled from the list's formatted texts, not read again from the database.
    form.number = line.value(BOOK_NUMBER);
    form.date = line.value(BOOK_DATE);
    form.text = line.value(BOOK_TEXT);
    form.receipt = line.value(BOOK_RECEIPT);
    form.expense = line.value(BOOK_EXPENSE);
}

} // namespace

// Each wrapper binds the shared implementation to one book's rules.
void newCashOperation(Env& env, BookForm& form) { newOperation(env, CASH, form); }
void loadCashOperation(Env& env, BookForm& form) { load(env, CASH, form); }
void saveCashOperation(Env& env, BookForm& form) { save(env, CASH, form); }
void deleteCashOperation(Env& env, BookForm& form) { deleteOperation(env, CASH, form); }
void listCashOperations(Env& env, BookForm& form) { list(env, CASH, form); }
void showAllCashOperations(Env& env, BookForm& form) { showAll(env, CASH, form); }
void saveCashOpeningBalance(Env& env, BookForm& form) { saveOpeningBalance(env, CASH, form); }
void refreshCashBalances(Env& env, BookForm& form) { showPosition(env, CASH, form, true); }
bool storeCashOpeningBalance(Env& env, const QString& typed) { return storeOpeningBalance(env, CASH, typed); }
void selectCashListRow(Env&, BookForm& form, int row) { selectRow(form, row); }

void newBankOperation(Env& env, BookForm& form) { newOperation(env, BANK, form); }
void loadBankOperation(Env& env, BookForm& form) { load(env, BANK, form); }
void saveBankOperation(Env& env, BookForm& form) { save(env, BANK, form); }
void deleteBankOperation(Env& env, BookForm& form) { deleteOperation(env, BANK, form); }
void listBankOperations(Env& env, BookForm& form) { list(env, BANK, form); }
void showAllBankOperations(Env& env, BookForm& form) { showAll(env, BANK, form); }
void saveBankOpeningBalance(Env& env, BookForm& form) { saveOpeningBalance(env, BANK, form); }
void refreshBankBalances(Env& env, BookForm& form) { showPosition(env, BANK, form, true); }
bool storeBankOpeningBalance(Env& env, const QString& typed) { return storeOpeningBalance(env, BANK, typed); }
void selectBankListRow(Env&, BookForm& form, int row) { selectRow(form, row); }

// Aggregate initialisation assigns by position, so this order must follow the member order of
// BookOperations.
const BookOperations CASH_BOOK_OPERATIONS{newCashOperation,      loadCashOperation,      saveCashOperation,
                                          deleteCashOperation,   showAllCashOperations,  saveCashOpeningBalance,
                                          refreshCashBalances,   selectCashListRow};
const BookOperations BANK_BOOK_OPERATIONS{newBankOperation,      loadBankOperation,      saveBankOperation,
                                          deleteBankOperation,   showAllBankOperations,  saveBankOpeningBalance,
                                          refreshBankBalances,   selectBankListRow};
