/*
 * Gives numbered stock documents their numbers from the store and checks the dates typed for them;
 * each number lookup returns nothing when its statement failed, and callers stop there instead of
 * writing under a guessed number.
 */
#include "stock/document_numbers.h"

#include "common/env.h"
#include "common/values.h"

std::optional<qint64> nextDocumentNumber(Env& env, const NumberedTable& table)
{
    const std::optional<qint64> highest =
        env.store.integerScalar(table.db, QStringLiteral("SELECT max(numdoc) FROM %1").arg(QLatin1String(table.name)));
    if (!highest) return std::nullopt;
    return *highest + 1;
}

std::optional<bool> documentHasRows(Env& env, const NumberedTable& table, qint64 number)
{
    const QueryResult found = env.store.queryChecked(
        table.db, QStringLiteral("SELECT * FROM %1 where numdoc=? limit 1").arg(QLatin1String(table.name)), {number});
    if (!found.ok) return std::nullopt;
    return !found.isEmpty();
}

std::optional<qint64> numberToWrite(Env& env, const NumberedTable& table, QString& numberField)
{
    // Text that is not a number counts as 0, so it and any number at or below 0 both get
    // max(numdoc) + 1; the field is then rewritten with the number the line is written under.
    qint64 number = isNumericText(numberField) ? integerValue(numberField) : 0;
    if (number <= 0) {
        const std::optional<qint64> next = nextDocumentNumber(env, table);
        if (!next) return std::nullopt;
        number = *next;
    }
    numberField = QString::number(number);
    return number;
}

std::optional<qint64> checkedDateNum(Env& env, const QString& date)
{
    const qint64 dateNum = isValidDate(date) ? toDateNum(date) : -1;
    if (dateNum < 0) {
        env.dialogs.message(QStringLiteral("Erreur"), QStringLiteral("Date incorrecte !"));
        return std::nullopt;
    }
    return dateNum;
}

std::optional<qint64> numberBefore(const QString& numberField)
{
    // Example: "1" gives 0, so there is no previous number.
    const qint64 number = integerValue(numberField) - 1;
    if (number <= 0) return std::nullopt;
    return number;
}

std::optional<qint64> numberAfter(Env& env, const NumberedTable& table, const QString& numberField)
{
    const qint64 number = integerValue(numberField);
    // A field equal to the last number "Nouveau" proposed has no next number.
    if (number >= env.state.*table.lastNewNumber) return std::nullopt;
    return number + 1;
}
