/*
 * Turns typed numbers and dates into storable values, shows stored dates back, and asks before a
 * deletion, for the treasury forms.
 */
#include "treasury/entries.h"

#include "common/env.h"
#include "common/values.h"

qint64 typedNumber(const QString& text)
{
    if (!isNumericText(text)) return 0;
    const qint64 number = integerValue(text);
    // A numeric 0 or a negative number gives 0 as well, the same result as non-numeric text.
    return number > 0 ? number : 0;
}

qint64 storableDateNum(const QString& date) { return isValidDate(date) ? toDateNum(date) : -1; }

QString storedDateText(const QString& dateNum, const QString& dateText)
{
    const QDate day = dateNum.isEmpty() ? QDate() : dateFromDateNum(integerValue(dateNum));
    return day.isValid() ? ::dateText(day) : dateText;
}

bool confirmDeletion(Env& env)
{
    return env.dialogs.askYesNo(QStringLiteral("Confirmation"), QStringLiteral("Etes-vous sûr de vouloir supprimer cette opération ?"));
}
