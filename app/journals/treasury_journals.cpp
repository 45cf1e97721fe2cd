/*
 * Lists the cash and bank journals and the cash payments journal from the delivery, reception,
 * payment and own-operation tables. rulesOf supplies each book's SQL conditions.
 * showTreasuryJournal checks the period, counts the balance before it, gathers the book's own
 * operations and its document and payment rows, and sorts them by day and label. It then writes
 * each row with a running balance and finally refreshes the position fields. The opening-balance
 * changes store the typed value and refresh the same fields. showCashPaymentJournal runs its own
 * union over the four tables, restricted to cash, and totals three columns.
 */
#include "journals/treasury_journals.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "common/amount.h"
#include "common/env.h"
#include "common/period.h"
#include "common/values.h"
#include "treasury/books.h"
#include "treasury/positions.h"

namespace {

// Which rows count in a book: the document payments and the payments of its modes, and its own
// operations. The conditions are those of the positions.
struct BookRules {
    // A SQL condition pasted as is into WHERE clauses; it must contain no placeholders, because
    // the callers bind a fixed count of values.
    QString documentsPaid;  // on fBL and fBr
    QString paymentsMade;   // on fVerR and fVerE
    // The database that holds ownTable, queried apart from DB_BL and DB_SITRES.
    DbNumber ownDb;
    QString ownTable;
    QString ownText;        // the operation's motive or bank references
    QString openingColumn;  // in fSitres
};

// Both rule sets are static and built once, so the returned reference stays valid.
const BookRules& rulesOf(TreasuryBook book)
{
    static const BookRules cash{QStringLiteral("ver>0 AND modep='ESPECE'"), QStringLiteral("Modep='ESPECE'"), DB_CAISSE,
                                QStringLiteral("fcaisse"), QStringLiteral("obs"), QStringLiteral("sicaisse")};
    // A document paid with an empty mode counts in the bank, a payment without a mode nowhere.
    static const BookRules bank{QStringLiteral("ver>0 AND modep<>'ESPECE' AND modep<>'A TERME'"),
                                QStringLiteral("Modep<>'ESPECE'"), DB_BANK, QStringLiteral("fbank"), QStringLiteral("ref"),
                                QStringLiteral("sibank")};
    // Any book other than Cash gets the bank rules.
    return book == TreasuryBook::Cash ? cash : bank;
}

// One journal row before the running balance is added: dateNum orders the rows and date is shown.
// The side that does not apply stays at Amount().
struct Movement {
    QString date;
    qint64 dateNum = 0;
    QString label;
    Amount receipt, expense;
};

// The client-supplier's name of a row of `table`, "inconnu" when it no longer exists.
QString nameOfRow(const QString& table)
{
    // Each row of table needs a CodeCF column; LIMIT 1 keeps the subquery a single value if
    // several fCF rows share a code.
    return QStringLiteral("ifnull((SELECT CF FROM fCF WHERE fCF.CodeCF = %1.CodeCF LIMIT 1), '%2')").arg(table, UNKNOWN_NAME);
}

// The payments of documents and the payments received and issued that count in the book over the
// period, in one statement: kind, date, DateNum, number, mode, amount, name.
std::optional<std::vector<QStringList>> paymentsOfPeriod(Env& env, const BookRules& rules, const Period& period)
{
    // %1 writes the kind tag as a literal first column, so the rows of the four sources can be
    // told apart after the union; documents have no name, hence ''.
    const QString documents = QStringLiteral(
        "SELECT '%1', DateDoc, DateNum, Numdoc, modep, ver, '' FROM %2 WHERE %3 AND DateNum >= ? AND DateNum <= ?");
    const QString payments = QStringLiteral(
        "SELECT '%1', DateDoc, DateNum, numdoc, Modep, Mnt, %4 FROM %2 WHERE %3 AND DateNum >= ? AND DateNum <= ?");
    // Four SELECTs with two placeholders each; the bound values follow below in the same order,
    // start then end, four times.
    const QString sql = documents.arg(QStringLiteral("BL"), QStringLiteral("fBL"), rules.documentsPaid) + QStringLiteral(" UNION ALL ")
                        + documents.arg(QStringLiteral("BR"), QStringLiteral("fBr"), rules.documentsPaid) + QStringLiteral(" UNION ALL ")
                        + payments.arg(QStringLiteral("VR"), QStringLiteral("fVerR"), rules.paymentsMade, nameOfRow(QStringLiteral("fVerR")))
                        + QStringLiteral(" UNION ALL ")
                        + payments.arg(QStringLiteral("VE"), QStringLiteral("fVerE"), rules.paymentsMade, nameOfRow(QStringLiteral("fVerE")));
    const QueryResult rows = env.store.queryChecked(
        DB_BL, sql, {period.start, period.end, period.start, period.end, period.start, period.end, period.start, period.end});
    // A failed query gives nullopt, and the caller stops with the list it has already cleared.
    if (!rows.ok) return std::nullopt;
    return rows.rows;
}

// row follows paymentsOfPeriod's columns: 3 is the number, 4 the mode, 6 the name. Example: a bank
// delivery numbered 12 and paid by CHEQUE gives "CHEQUE - REGT LIVRAISON N° 12"; with an empty
// mode it gives only "REGT LIVRAISON N° 12".
QString paymentLabel(TreasuryBook book, const QString& kind, const QStringList& row)
{
    const QString& number = row[3];
    const QString& mode = row[4];
    const QString& name = row[6];
    if (book == TreasuryBook::Cash) {
        if (kind == u"BL") return QStringLiteral("REGT ESPECE LIVRAISON N° ") + number;
        if (kind == u"BR") return QStringLiteral("REGT ESPECE RECEPTION N° ") + number;
        return (kind == u"VR" ? QStringLiteral("Versement reçu N°: ") : QStringLiteral("Versement émis N°: ")) + number
               + QStringLiteral(" - ") + name;
    }
    if (kind == u"BL" || kind == u"BR") {
        const QString regulation = (kind == u"BL" ? QStringLiteral("REGT LIVRAISON N° ") : QStringLiteral("REGT RECEPTION N° ")) + number;
        return mode.isEmpty() ? regulation : mode + QStringLiteral(" - ") + regulation;
    }
    return QStringLiteral("Versement N°: ") + number + QStringLiteral(" - ") + mode + QStringLiteral(" - ") + name;
}

// The balance of the book before the first day of the period: its opening balance and every
// movement dated before.
std::optional<Amount> balanceBefore(Env& env, const BookRules& rules, qint64 start)
{
    // Yields one row of five single-value subqueries: the opening column, deliveries, receptions,
    // payments received and payments issued, each dated before start.
    const QString sums = QStringLiteral(
                             "SELECT (SELECT %1 FROM fSitres LIMIT 1), "
                             "(SELECT sum(ver) FROM fBL WHERE %2 AND DateNum < ?), (SELECT sum(ver) FROM fBr WHERE %2 AND DateNum < ?), "
                             "(SELECT sum(Mnt) FROM fVerR WHERE %3 AND DateNum < ?), (SELECT sum(Mnt) FROM fVerE WHERE %3 AND DateNum < ?)")
                             .arg(rules.openingColumn, rules.documentsPaid, rules.paymentsMade);
    const QueryResult documents = env.store.queryChecked(DB_SITRES, sums, {start, start, start, start});
    if (!documents.ok) return std::nullopt;
    // Own operations sit in ownDb, so they need a second query; only positive rec and dep are
    // summed, matching the counted rule in operationsOfPeriod.
    const QueryResult own = env.store.queryChecked(
        rules.ownDb,
        QStringLiteral("SELECT (SELECT sum(rec) FROM %1 WHERE rec > 0 AND DateNum < ?), (SELECT sum(dep) FROM %1 WHERE dep > 0 AND DateNum < ?)")
            .arg(rules.ownTable),
        {start, start});
    if (!own.ok) return std::nullopt;
    const auto cell = [](const QueryResult& result, int column) { return storedAmount(result.first(column)); };
    // Deliveries and payments received add; receptions, payments issued and own expenses subtract.
    // Example: opening 1000, deliveries 300, receptions 200, received 50, issued 20, own receipts
    // 10 and own expenses 40 give 1100.
    return cell(documents, 0) + cell(documents, 1) - cell(documents, 2) + cell(documents, 3) - cell(documents, 4)
           + cell(own, 0) - cell(own, 1);
}

// The book's own operations of the period (receipts and expenses as the position counts them).
std::optional<std::vector<Movement>> operationsOfPeriod(Env& env, TreasuryBook book, const BookRules& rules, const Period& period)
{
    const QueryResult rows = env.store.queryChecked(
        rules.ownDb,
        QStringLiteral("SELECT DateOp, DateNum, NumOp, %2, rec, dep FROM %1 WHERE DateNum >= ? AND DateNum <= ?")
            .arg(rules.ownTable, rules.ownText),
        {period.start, period.end});
    if (!rows.ok) return std::nullopt;
    std::vector<Movement> movements;
    for (const QStringList& row : rows.rows) {
        // The cash motive or the bank references come first, then the operation number.
        const QString label = book == TreasuryBook::Cash ? row[3] + QStringLiteral("  N° de caisse : ") + row[2]
                                                         : row[3] + QStringLiteral("  N°Op. bank:") + row[2];
        // Like the position, a receipt or expense counts only above zero (one that cannot be read
        // leaves the balance unreadable, as it leaves the position).
        const auto counted = [](Amount amount) { return amount.isValid() && amount <= Amount() ? Amount() : amount; };
        movements.push_back({row[0], row[1].toLongLong(), label, counted(storedAmount(row[4])), counted(storedAmount(row[5]))});
    }
    return movements;
}

// A total beyond the amounts the program handles: nothing is listed.
void refuseTooLarge(Env& env, ListView& list)
{
    // Clearing drops the rows already appended, so a total that cannot be held never shows partial
    // figures.
    list.clear();
    env.dialogs.message(QStringLiteral("Erreur"), AMOUNT_TOO_LARGE);
}

void showPosition(const TreasuryPosition& position, TreasuryJournalForm& form)
{
    // When the position could not be counted, all four fields become empty instead of keeping
    // older figures.
    const auto shown = [&position](Amount amount) { return position.ok ? formatAmount(amount) : QString(); };
    form.openingBalance = shown(position.opening);
    form.totalReceipts = shown(position.receipts);
    form.totalExpenses = shown(position.expenses);
    form.finalBalance = shown(position.balance);
}

void refreshPosition(Env& env, TreasuryBook book, TreasuryJournalForm& form)
{
    showPosition(book == TreasuryBook::Cash ? computeCashBalance(env) : computeBankBalance(env), form);
}

void showTreasuryJournal(Env& env, TreasuryBook book, TreasuryJournalForm& form)
{
    // The list and the progress are reset first, so every early return below leaves an empty list
    // with progress at zero.
    form.list.clear();
    form.progress = 0;
    const std::optional<Period> period = checkPeriod(env.dialogs, form.from, form.to, PeriodMessages::TrailingBlank);
    if (!period) return;
    // listed is set before the queries, so it holds the checked period even when a query then
    // fails.
    form.listed = *period;
    const BookRules& rules = rulesOf(book);
    const std::optional<Amount> opening = balanceBefore(env, rules, period->start);
    if (!opening) return;
    std::optional<std::vector<Movement>> movements = operationsOfPeriod(env, book, rules, *period);
    if (!movements) return;
    const std::optional<std::vector<QStringList>> payments = paymentsOfPeriod(env, rules, *period);
    if (!payments) return;
    for (const QStringList& row : *payments) {
        const QString& kind = row[0];
        const Amount amount = storedAmount(row[5]);
        // Deliveries (BL) and payments received (VR) go under receipts; receptions and payments
        // issued go under expenses.
        const bool comesIn = kind == u"BL" || kind == u"VR";
        movements->push_back({row[1], row[2].toLongLong(), paymentLabel(book, kind, row), comesIn ? amount : Amount(),
                              comesIn ? Amount() : amount});
    }
    // By day, then by label; movements alike keep the order they were read in.
    std::stable_sort(movements->begin(), movements->end(), [](const Movement& a, const Movement& b) {
        if (a.dateNum != b.dateNum) return a.dateNum < b.dateNum;
        return a.label < b.label;
    });

    // The opening row has empty receipt and expense columns. Example: an opening of 100, a receipt
    // of 30 and then an expense of 50 give the running balances 130 and 80.
    Amount running = *opening;
    form.list.append({QString(), QStringLiteral("ANCIEN SOLDE..."), QString(), QString(), formatAmount(running)});
    for (const Movement& movement : *movements) {
        running += movement.receipt - movement.expense;
        form.list.append({movement.date, movement.label, formatAmount(movement.receipt), formatAmount(movement.expense),
                          formatAmount(running)});
    }
    // The check comes after the loop, so refuseTooLarge discards every row appended so far.
    if (!running.isValid()) return refuseTooLarge(env, form.list);
    // tones gets one entry per row, and only the last row is accented; when the period has no
    // movement, that is the opening row.
    form.list.tones.resize(form.list.rows.size());
    form.list.tones.back() = RowTone{-1, -1, accentOn({TJ_BALANCE}), 0xB2CBF1};
    setColumnAlignment(form.list, TJ_DATE, ALIGN_CENTRE);
    setColumnAlignment(form.list, TJ_LABEL, ALIGN_CENTRE);
    for (int column : {TJ_RECEIPT, TJ_EXPENSE, TJ_BALANCE}) setColumnAlignment(form.list, column, ALIGN_RIGHT);
    form.progress = TREASURY_JOURNAL_PROGRESS_MAXIMUM;
    // Refreshing comes last, so a listing that stops early leaves the position fields as they
    // were.
    refreshPosition(env, book, form);
}

} // namespace

void showCashJournal(Env& env, TreasuryJournalForm& form) { showTreasuryJournal(env, TreasuryBook::Cash, form); }

void showBankJournal(Env& env, TreasuryJournalForm& form) { showTreasuryJournal(env, TreasuryBook::Bank, form); }

void refreshJournalCashFields(Env& env, TreasuryJournalForm& form) { refreshPosition(env, TreasuryBook::Cash, form); }

void refreshJournalBankFields(Env& env, TreasuryJournalForm& form) { refreshPosition(env, TreasuryBook::Bank, form); }

void changeJournalCashOpeningBalance(Env& env, TreasuryJournalForm& form)
{
    if (storeCashOpeningBalance(env, form.openingBalance)) refreshJournalCashFields(env, form);
}

void changeJournalBankOpeningBalance(Env& env, TreasuryJournalForm& form)
{
    if (storeBankOpeningBalance(env, form.openingBalance)) refreshJournalBankFields(env, form);
}

void showCashPaymentJournal(Env& env, CashPaymentJournalForm& form)
{
    form.list.clear();
    form.progress = 0;
    const std::optional<Period> period = checkPeriod(env.dialogs, form.from, form.to, PeriodMessages::TrailingBlank);
    if (!period) return;
    form.listed = *period;
    // Kind, whether the cash came in, date, DateNum, number, name, document total (none for a
    // payment), amount paid.
    const QString documents = QStringLiteral(
        "SELECT '%1', %2, DateDoc, DateNum, Numdoc, %4, ht - remise, ver FROM %3 "
        "WHERE ver>0 AND modep='ESPECE' AND DateNum >= ? AND DateNum <= ?");
    const QString payments = QStringLiteral(
        "SELECT 'RV', %1, DateDoc, DateNum, numdoc, %3, NULL, Mnt FROM %2 WHERE Modep='ESPECE' AND DateNum >= ? AND DateNum <= ?");
    // %2 marks whether cash came in: 1 for deliveries, 0 for receptions; the payment selects use 1
    // for fVerR and 0 for fVerE. Both payment kinds carry the tag RV.
    const QString sql = documents.arg(QStringLiteral("BL"), QStringLiteral("1"), QStringLiteral("fBL"), nameOfRow(QStringLiteral("fBL")))
                        + QStringLiteral(" UNION ALL ")
                        + documents.arg(QStringLiteral("BR"), QStringLiteral("0"), QStringLiteral("fBr"), nameOfRow(QStringLiteral("fBr")))
                        + QStringLiteral(" UNION ALL ") + payments.arg(QStringLiteral("1"), QStringLiteral("fVerR"), nameOfRow(QStringLiteral("fVerR")))
                        + QStringLiteral(" UNION ALL ") + payments.arg(QStringLiteral("0"), QStringLiteral("fVerE"), nameOfRow(QStringLiteral("fVerE")));
    // rows is not const because it is sorted in place below.
    QueryResult rows = env.store.queryChecked(
        DB_BL, sql, {period->start, period->end, period->start, period->end, period->start, period->end, period->start, period->end});
    if (!rows.ok) return;
    // By day, kind and number; entries alike keep the order they were read in.
    std::stable_sort(rows.rows.begin(), rows.rows.end(), [](const QStringList& a, const QStringList& b) {
        const qint64 dayA = a[3].toLongLong(), dayB = b[3].toLongLong();
        if (dayA != dayB) return dayA < dayB;
        // Kinds compare as strings, so on one day BL rows come before BR rows, and BR rows before
        // RV rows.
        if (a[0] != b[0]) return a[0] < b[0];
        // Numbers compare as integers, so 9 comes before 10.
        return a[4].toLongLong() < b[4].toLongLong();
    });

    Amount documentsTotal, receivedTotal, paidOutTotal;
    for (const QStringList& row : rows.rows) {
        const Amount documentTotal = storedAmount(row[6]);
        const Amount amount = storedAmount(row[7]);
        // row[1] is the '1' or '0' the query writes.
        const bool cameIn = row[1] == u"1";
        const Amount received = cameIn ? amount : Amount();
        const Amount paidOut = cameIn ? Amount() : amount;
        documentsTotal += documentTotal;
        receivedTotal += received;
        paidOutTotal += paidOut;
        // Example: kind BL and number 12 give "BLN°12 (", then the name, then " )".
        form.list.append({row[2], row[0] + QStringLiteral("N°") + row[4] + QStringLiteral(" (") + row[5] + QStringLiteral(" )"),
                          formatAmount(documentTotal), formatAmount(received), formatAmount(paidOut)});
    }
    // If any one of the three totals is invalid, the whole list is dropped, the total row
    // included.
    if (!documentsTotal.isValid() || !receivedTotal.isValid() || !paidOutTotal.isValid()) return refuseTooLarge(env, form.list);
    // The total row carries its own tone, which accents the label and the three amount columns.
    form.list.append({QString(), QStringLiteral(" T O T A L ..."), formatAmount(documentsTotal), formatAmount(receivedTotal),
                      formatAmount(paidOutTotal)},
                     RowTone{-1, -1, accentOn({CP_LABEL, CP_DOCUMENT_TOTAL, CP_RECEIVED, CP_PAID_OUT}), 0xB2CBF1});
    setColumnAlignment(form.list, CP_DATE, ALIGN_CENTRE);
    for (int column : {CP_DOCUMENT_TOTAL, CP_RECEIVED, CP_PAID_OUT}) setColumnAlignment(form.list, column, ALIGN_RIGHT);
    form.progress = TREASURY_JOURNAL_PROGRESS_MAXIMUM;
}
