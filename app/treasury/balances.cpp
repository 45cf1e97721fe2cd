/*
 * Computes a client-supplier's running balance from its opening balance and four movement sums:
 * deliveries in DB_BL, receptions in DB_BR, and payments received and issued in DB_VER. Each
 * public entry point passes through sumMovements, whether it starts from a name looked up in fCF,
 * from a code, or from a code limited to the movements before a date. A failed statement or a
 * result beyond the bound gives no balance, and the callers report that through their ok flag or
 * an empty optional.
 */
#include "treasury/balances.h"

#include "common/env.h"

namespace {

// Opening balance + deliveries - receptions - payments received + payments issued, each movement
// summed by one statement; `period` narrows every sum (bound after the code). Nothing when a
// sum failed or the balance leaves the bound.
std::optional<Amount> sumMovements(Env& env, const QString& code, const QString& openingBalance, const QString& period,
                                   const QVariantList& periodArgs)
{
    // Without a period, the running totals when the files have them (one row each).
    const bool totals = period.isEmpty() && env.store.hasRunningTotals();
    // Each sum binds the code first and then the period's values, so `period` must be text that
    // continues the where clause with its own "?" markers. The running totals are only used when
    // the period is empty, so those statements only ever bind the code.
    const auto sum = [&](DbNumber db, const char* rows, const char* total) {
        return env.store.amountScalar(db, QString::fromLatin1(totals ? total : rows) + period, QVariantList{code} + periodArgs);
    };
    const std::optional<Amount> delivered =
        sum(DB_BL, "SELECT SUM(ht-ver-remise) FROM Fbl where codeCF=?", "SELECT SUM(Amount) FROM fBL_account_totals where CodeCF=?");
    const std::optional<Amount> received =
        sum(DB_BR, "SELECT SUM(ht-ver-remise) FROM Fbr where codeCF=?", "SELECT SUM(Amount) FROM fBr_account_totals where CodeCF=?");
    const std::optional<Amount> paidIn =
        sum(DB_VER, "SELECT SUM(mnt) FROM fverR where codeCF=?", "SELECT SUM(Mnt) FROM fVerR_totals where CodeCF=?");
    const std::optional<Amount> paidOut =
        sum(DB_VER, "SELECT SUM(mnt) FROM fverE where codeCF=?", "SELECT SUM(Mnt) FROM fVerE_totals where CodeCF=?");
    // Each failed sum has already shown its box, and no balance is built from the figures that did
    // succeed.
    if (!delivered || !received || !paidIn || !paidOut) return std::nullopt;
    // Example: opening 100.00, delivered 500.00, received 200.00, paid in 150.00 and paid out
    // 50.00 give 100 + 500 - 200 - 150 + 50 = 300.00.
    const Amount balance = storedAmount(openingBalance) + *delivered - *received - *paidIn + *paidOut;
    if (!isWithinBound(env.dialogs, balance)) return std::nullopt;
    return balance;
}

} // namespace

ClientSupplierBalance computeClientSupplierBalance(Env& env, const QString& name)
{
    ClientSupplierBalance result;
    // An empty name counts as a successful lookup of nobody: ok is true, found is false, and the
    // balance stays 0.00.
    if (name.isEmpty()) {
        result.ok = true;
        return result;
    }
    const QueryResult found = env.store.queryChecked(DB_CF, QStringLiteral("SELECT * FROM fCF where CF=?"), {name});
    // A failed lookup leaves ok false, so the caller must not use the empty result.
    if (!found.ok) return result;
    result.ok = true;
    if (found.isEmpty()) return result;
    result.found = true;
    // Column 0 of fCF is read as the code and column 8 as the opening balance, so these reads
    // depend on the table's column order under select *.
    result.code = found.first(0);
    const std::optional<Amount> balance = computeBalanceOfCode(env, result.code, found.first(8));
    result.ok = balance.has_value();
    result.balance = balance.value_or(Amount());
    result.text = formatAmount(result.balance);
    return result;
}

std::optional<Amount> computeBalanceOfCode(Env& env, const QString& code, const QString& openingBalance)
{
    return sumMovements(env, code, openingBalance, QString(), {});
}

BalanceBefore computeBalanceBefore(Env& env, const QString& code, const QString& openingBalance, qint64 startDateNum)
{
    const std::optional<Amount> balance =
        sumMovements(env, code, openingBalance, QStringLiteral(" and datenum<?"), {startDateNum});
    return {balance.value_or(Amount()), formatAmount(balance.value_or(Amount())), balance.has_value()};
}
