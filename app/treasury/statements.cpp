/*
 * Builds the detailed and cumulative client-supplier statements and the global balances report
 * from the store. For a statement, readHead turns the name into its code, checks the period and
 * computes the balance before it. documentRows and paymentRows then fetch the deliveries,
 * receptions and payments received and issued, and addDocumentEntries and addPaymentEntry turn
 * each row into debit or credit entries. buildStatement sorts the entries by day, runs the balance
 * from the opening one and fills the form's list between two balance lines. buildGlobalBalances
 * does the same arithmetic per client-supplier from a single query. Both clear their list and show
 * a message when a sum goes out of range.
 */
#include "treasury/statements.h"

#include <algorithm>
#include <array>
#include <optional>
#include <vector>

#include "common/amount.h"
#include "common/env.h"
#include "common/period.h"
#include "common/values.h"
#include "treasury/balances.h"

namespace {

// One movement of a statement.
struct Entry {
    QString date;
    // The sort key of buildStatement; date is only displayed.
    qint64 dateNum = 0;
    QString label;
    Amount quantity, unitPrice; // document lines of the detailed statement only
    // Each entry built here fills one of debit and credit and leaves the other a default Amount().
    Amount debit, credit;
};

// Lines lists each document line with its product name. Documents keeps only the rows whose
// product code is 9999, and each of them gives the document's ht, payment and discount.
enum class Detail { Lines, Documents };

// Pushes the balance labels to the right inside the label column.
const QString BALANCE_INDENT(40, u' ');
// Shared by the opening and closing lines; buildStatement copies it and sets the accent columns
// for the statement kind.
const RowTone BALANCE_TONE{-1, 0xA4A4A4, 0, 0xF7C182};

// What the head of both statements finds: the client-supplier, the period and the balance
// before it.
struct StatementHead {
    // The CodeCF found for form.name; every later query of the statement filters on it.
    QString code;
    Period period;
    // The balance at the period's start, from computeBalanceBefore, not the initial balance stored
    // in fCF.
    Amount opening;
};

std::optional<StatementHead> readHead(Env& env, StatementForm& form)
{
    // The outputs are reset first, so any refusal below leaves an empty list and empty balance
    // fields.
    form.list.clear();
    form.openingBalance.clear();
    form.newBalance.clear();
    form.progress = 0;
    // An empty name skips the query and gives an ok, empty result, so it gets the same message as
    // an unknown name.
    const QueryResult found =
        form.name.isEmpty() ? QueryResult{true, {}}
                            : env.store.queryChecked(DB_CF, QStringLiteral("SELECT CodeCF, Si FROM fCF WHERE CF = ? LIMIT 1"), {form.name});
    // A failed query returns with no message of its own here.
    if (!found.ok) return std::nullopt;
    if (found.isEmpty()) {
        env.dialogs.message(QStringLiteral("Erreur"), QStringLiteral("Le nom du client-fournisseur est incorrect !"));
        return std::nullopt;
    }
    StatementHead head;
    head.code = found.first(0);
    const QString initialBalance = found.first(1);
    // The "Solde initial" field shows the Si column of fCF as stored, whatever period is asked
    // for.
    form.openingBalance = formatAmount(storedAmount(initialBalance));
    form.progress = 1;
    const std::optional<Period> period = checkPeriod(env.dialogs, form.from, form.to, PeriodMessages::Plain);
    if (!period) return std::nullopt;
    head.period = *period;
    // Set only after the period passes its check, so a printout names the last request that got
    // this far.
    form.listedName = form.name;
    form.listed = *period;
    const BalanceBefore before = computeBalanceBefore(env, head.code, initialBalance, period->start);
    if (!before.ok) return std::nullopt;
    head.opening = before.balance;
    return head;
}

// The rows of the client-supplier's deliveries or receptions in the period, in the order they
// were written: date, DateNum, number, product code, quantity, unit price, amount, ht,
// discount, payment, mode, driver, designation.
std::optional<std::vector<QStringList>> documentRows(Env& env, DbNumber db, const QString& table, Detail detail,
                                                     const StatementHead& head)
{
    // %1 is the table. %2 keeps only the code-9999 rows for the cumulative statement. %3 is the
    // designation: for the detailed statement, the fprod name or UNKNOWN_NAME when there is none;
    // otherwise an empty string, so row[12] exists in both cases. The period bounds are inclusive
    // DateNum values, and rowid order is the order the stable sort keeps among equal entries.
    const QString sql =
        QStringLiteral("SELECT d.DateDoc, d.DateNum, d.Numdoc, d.CodeProd, d.Qte, d.Pu, d.Mnt, d.ht, d.remise, d.ver, d.modep, "
                       "d.chauf, %3 FROM %1 d WHERE d.CodeCF = ? AND d.DateNum >= ? AND d.DateNum <= ?%2 ORDER BY d.rowid")
            .arg(table, detail == Detail::Documents ? QStringLiteral(" AND d.CodeProd = 9999") : QString(),
                 detail == Detail::Lines ? QStringLiteral("ifnull((SELECT Prod FROM fprod WHERE Codeprod = d.CodeProd LIMIT 1), '%1')")
                                               .arg(UNKNOWN_NAME)
                                         : QStringLiteral("''"));
    const QueryResult rows = env.store.queryChecked(db, sql, {head.code, head.period.start, head.period.end});
    if (!rows.ok) return std::nullopt;
    return rows.rows;
}

// The payments received or issued in the period: date, DateNum, number, amount, mode, remark.
std::optional<std::vector<QStringList>> paymentRows(Env& env, const QString& table, const StatementHead& head)
{
    // The same inclusive DateNum bounds as the documents. Rows come in rowid order for the later
    // stable sort.
    const QueryResult rows = env.store.queryChecked(
        DB_VER,
        QStringLiteral("SELECT DateDoc, DateNum, numdoc, Mnt, Modep, obs FROM %1 WHERE CodeCF = ? AND DateNum >= ? AND DateNum <= ? "
                       "ORDER BY rowid")
            .arg(table),
        {head.code, head.period.start, head.period.end});
    if (!rows.ok) return std::nullopt;
    return rows.rows;
}

// A delivery (`delivered`) raises the balance by what it bills and lowers it by its discount
// and what was paid at once; a reception the other way round.
void addDocumentEntries(std::vector<Entry>& entries, const QStringList& row, bool delivered, Detail detail)
{
    // Row indexes follow the SELECT of documentRows.
    const QString kind = delivered ? QStringLiteral("BL") : QStringLiteral("BR");
    const QString& number = row[2];
    // A 9999 row carries the document's ht, discount and payment rather than a product line.
    const bool summary = row[3] == u"9999";
    // raises puts the amount in debit, otherwise in credit. Quantity and unit price are left
    // default except for detailed product lines.
    const auto add = [&](const QString& label, Amount amount, bool raises, Amount quantity = {}, Amount unitPrice = {}) {
        entries.push_back({row[0], row[1].toLongLong(), label, quantity, unitPrice, raises ? amount : Amount(),
                           raises ? Amount() : amount});
    };
    const Amount discount = storedAmount(row[8]);
    const Amount paid = storedAmount(row[9]);
    const QString& driver = row[11];
    // In the detailed statement, a product line gives its Mnt with quantity and unit price. The
    // 9999 row gives only the discount and the payment, each only when above zero: for a delivery
    // with discount 50 and payment 200, these are two credits of 50 and 200.
    if (detail == Detail::Lines) {
        if (!summary) {
            add(kind + QStringLiteral(" N° ") + number + QStringLiteral(" - ") + row[12] + QStringLiteral(" (") + driver
                    + QStringLiteral(")"),
                storedAmount(row[6]), delivered, storedAmount(row[4]), storedAmount(row[5]));
            return;
        }
        if (discount > Amount()) add(kind + QStringLiteral(" N° ") + number + QStringLiteral(" - Remise"), discount, !delivered);
        if (paid > Amount()) add(QStringLiteral("VERSEMENT ") + kind + QStringLiteral(" N° ") + number, paid, !delivered);
        return;
    }
    // Cumulative: a delivery with ht 1000, payment 200 and discount 50 gives a debit of 1000 and
    // credits of 200 and 50, so the balance rises by 750, the same ht - remise - ver that
    // buildGlobalBalances sums. The insertion order matters only for equal labels, since the sort
    // orders each day by label.
    add(kind + QStringLiteral(" N° ") + number + (driver.isEmpty() ? QString() : QStringLiteral(" (") + driver + QStringLiteral(")")),
        storedAmount(row[7]), delivered);
    if (paid > Amount())
        add(QStringLiteral("VERSEMENT ") + kind + QStringLiteral(" N° ") + number + QStringLiteral(" ( ") + row[10] + QStringLiteral(" )"),
            paid, !delivered);
    if (discount > Amount()) add(QStringLiteral("REMISE ") + kind + QStringLiteral(" N° ") + number, discount, !delivered);
}

// A payment received lowers the balance, a payment issued raises it.
void addPaymentEntry(std::vector<Entry>& entries, const QStringList& row, bool received, Detail detail)
{
    const QString& remark = row[5];
    // The detailed label always adds the mode and the remark with their separators, even when they
    // are empty. The cumulative label adds the remark only when there is one.
    QString label = (received ? QStringLiteral("Versement reçu Bon N° ") : QStringLiteral("Versement émis Bon N° ")) + row[2];
    if (detail == Detail::Lines)
        label += QStringLiteral(" - ") + row[4] + QStringLiteral(" - ") + remark;
    else if (!remark.isEmpty())
        label += QStringLiteral(" (") + remark + QStringLiteral(")");
    const Amount amount = storedAmount(row[3]);
    // Received goes to credit and lowers the balance; issued goes to debit and raises it.
    entries.push_back({row[0], row[1].toLongLong(), label, {}, {}, received ? Amount() : amount, received ? amount : Amount()});
}

// Keeps zero and negative quantities or prices blank, so payment, discount and cumulative entries
// show nothing in those columns.
QString positiveOrEmpty(Amount value) { return value > Amount() ? formatAmount(value) : QString(); }

// Any failed fetch returns with the list left empty, as readHead cleared it.
void buildStatement(Env& env, StatementForm& form, Detail detail)
{
    const std::optional<StatementHead> head = readHead(env, form);
    if (!head) return;

    std::vector<Entry> entries;
    // Deliveries are read before receptions, and received payments before issued ones. The stable
    // sort keeps this order among entries of the same day and label.
    for (const bool delivered : {true, false}) {
        const auto rows = documentRows(env, delivered ? DB_BL : DB_BR, delivered ? QStringLiteral("fBL") : QStringLiteral("fBr"),
                                       detail, *head);
        if (!rows) return;
        for (const QStringList& row : *rows) addDocumentEntries(entries, row, delivered, detail);
    }
    for (const bool received : {true, false}) {
        const auto rows = paymentRows(env, received ? QStringLiteral("fVerR") : QStringLiteral("fVerE"), *head);
        if (!rows) return;
        for (const QStringList& row : *rows) addPaymentEntry(entries, row, received, detail);
    }
    // By day, then by label as written (capitals before small letters); movements alike keep
    // the order they were read in.
    std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
        if (a.dateNum != b.dateNum) return a.dateNum < b.dateNum;
        // QString compares by UTF-16 code unit, so "BL N° 10" sorts before "BL N° 9" because '1'
        // is below '9'.
        return a.label < b.label;
    });

    const bool lines = detail == Detail::Lines;
    // Seven cells for the detailed statement and five for the cumulative one, matching
    // DetailedColumn and CumulativeColumn.
    const auto row = [lines](const QString& date, const QString& label, const QString& quantity, const QString& unitPrice,
                             const QString& debit, const QString& credit, const QString& balance) {
        return lines ? QStringList{date, label, quantity, unitPrice, debit, credit, balance}
                     : QStringList{date, label, debit, credit, balance};
    };
    RowTone balanceTone = BALANCE_TONE;
    // DS_LABEL and CS_LABEL are both 1, so one label constant serves both kinds; only the balance
    // column differs.
    balanceTone.accentColumns = accentOn({DS_LABEL, lines ? int(DS_BALANCE) : int(CS_BALANCE)});

    Amount running = head->opening, totalDebit, totalCredit;
    form.list.append(row(QString(), BALANCE_INDENT + QStringLiteral("ANCIEN SOLDE ..."), QString(), QString(), QString(), QString(),
                         formatAmount(running)),
                     balanceTone);
    for (const Entry& entry : entries) {
        // Opening 500, then a debit of 1000 and a credit of 300, show 1500 and then 1200 in the
        // balance column.
        running += entry.debit - entry.credit;
        totalDebit += entry.debit;
        totalCredit += entry.credit;
        form.list.append(row(entry.date, entry.label, positiveOrEmpty(entry.quantity), positiveOrEmpty(entry.unitPrice),
                             formatAmount(entry.debit), formatAmount(entry.credit), formatAmount(running)));
    }
    // Checked once after the loop. On failure, the rows already appended are cleared and only the
    // message remains.
    if (!running.isValid() || !totalDebit.isValid() || !totalCredit.isValid()) {
        form.list.clear();
        env.dialogs.message(QStringLiteral("Erreur"), AMOUNT_TOO_LARGE);
        return;
    }
    // The debit and credit shown are the period's totals, without the opening balance; the balance
    // is the final running one.
    form.list.append(row(QString(), BALANCE_INDENT + QStringLiteral("NOUVEAU SOLDE ..."), QString(), QString(),
                         formatAmount(totalDebit), formatAmount(totalCredit), formatAmount(running)),
                     balanceTone);
    setColumnAlignment(form.list, 0, ALIGN_CENTRE);
    // rows.front() is the opening line, which always exists here. The numeric columns from
    // quantity (detailed) or debit (cumulative) to the last are right-aligned.
    for (int column = lines ? int(DS_QUANTITY) : int(CS_DEBIT); column < form.list.rows.front().size(); ++column)
        setColumnAlignment(form.list, column, ALIGN_RIGHT);
    form.newBalance = formatAmount(running);
    form.progress = STATEMENT_PROGRESS_MAXIMUM;
}

} // namespace

// The same build with product lines, quantities and unit prices.
void buildDetailedStatement(Env& env, StatementForm& form) { buildStatement(env, form, Detail::Lines); }

// The same build with one set of entries per document.
void buildCumulativeStatement(Env& env, StatementForm& form) { buildStatement(env, form, Detail::Documents); }

void buildGlobalBalances(Env& env, GlobalBalancesForm& form)
{
    // Reset first, so a failed query leaves an empty list.
    form.list.clear();
    form.progress = 0;
    // The components of every balance in one statement, each summed through the client-supplier
    // indexes of its table; the document rows that carry no amount (the lines) add nothing.
    const QueryResult rows = env.store.queryChecked(
        DB_CF, QStringLiteral("SELECT c.CF, c.Si, "
                              "(SELECT sum(ht - remise - ver) FROM fBL WHERE CodeCF = c.CodeCF AND (ht <> 0 OR ver <> 0 OR remise <> 0)), "
                              "(SELECT sum(ht - remise - ver) FROM fBr WHERE CodeCF = c.CodeCF AND (ht <> 0 OR ver <> 0 OR remise <> 0)), "
                              "(SELECT sum(Mnt) FROM fVerR WHERE CodeCF = c.CodeCF), "
                              "(SELECT sum(Mnt) FROM fVerE WHERE CodeCF = c.CodeCF) "
                              "FROM fCF c ORDER BY c.CF COLLATE FRENCH"));
    // A failed query returns with no message here.
    if (!rows.ok) return;

    std::array<Amount, 6> totals{};
    bool tooLarge = false;
    for (const QStringList& row : rows.rows) {
        const Amount opening = storedAmount(row[1]);
        const Amount receivable = storedAmount(row[2]);
        const Amount payable = storedAmount(row[3]);
        const Amount received = storedAmount(row[4]);
        const Amount issued = storedAmount(row[5]);
        // Opening 100, receivable 1000, issued 50, payable 300 and received 400 give a balance of
        // 450.
        const Amount balance = opening + receivable + issued - payable - received;
        // An out-of-range line is skipped, but the flag makes the whole report fail after the
        // loop.
        if (!balance.isValid()) {
            tooLarge = true;
            continue;
        }
        // A zero balance is listed only in creditor mode with showZero. Otherwise debtors keep
        // positive balances and creditors negative ones: with debtorsOnly false, -20 gives false
        // == false and is listed.
        const bool listed = balance.isZero() ? !form.debtorsOnly && form.showZero : (balance > Amount()) == form.debtorsOnly;
        if (!listed) continue;
        const std::array<Amount, 6> figures{opening, receivable, payable, received, issued, balance};
        QStringList line{row[0]};
        for (size_t i = 0; i < figures.size(); ++i) {
            line.append(formatAmount(figures[i]));
            // The totals add up only the lines that passed the filter.
            totals[i] += figures[i];
        }
        form.list.append(line);
    }
    // Any invalid line or total empties the list, and only the message shows.
    if (tooLarge || std::any_of(totals.begin(), totals.end(), [](Amount total) { return !total.isValid(); })) {
        form.list.clear();
        env.dialogs.message(QStringLiteral("Erreur"), AMOUNT_TOO_LARGE);
        return;
    }
    QStringList totalLine{QStringLiteral("      T O T A U X ...")};
    for (Amount total : totals) totalLine.append(formatAmount(total));
    form.list.append(totalLine, RowTone{-1, 0xE1FBEE});
    setColumnAlignment(form.list, GB_NAME, ALIGN_CENTRE);
    for (int column = GB_OPENING; column <= GB_BALANCE; ++column) setColumnAlignment(form.list, column, ALIGN_RIGHT);
    form.progress = GLOBAL_BALANCES_PROGRESS_MAXIMUM;
}
