/*
 * Checks a report's period and builds a name that carries it; checkPeriod shows at most one box.
 */
#include "common/period.h"

#include "common/dialogs.h"
#include "common/values.h"

std::optional<Period> checkPeriod(Dialogs& dialogs, const QString& from, const QString& to, PeriodMessages wording)
{
    const QString ending = wording == PeriodMessages::TrailingBlank ? QStringLiteral(" ") : QString();
    const auto refuse = [&](const QString& text) {
        dialogs.message(QStringLiteral("Erreur"), text + ending);
        return std::nullopt;
    };
    Period period{from, to, toDateNum(from), toDateNum(to)};
    // A negative DateNum is refused even when the text passed isValidDate.
    if (!isValidDate(from) || period.start < 0) return refuse(QStringLiteral("Date début incorrecte !"));
    if (!isValidDate(to) || period.end < 0) return refuse(QStringLiteral("Date fin incorrecte !"));
    // Equal dates pass, which gives a one-day period.
    if (period.end < period.start) return refuse(QStringLiteral("Dates incorrectes !"));
    return period;
}

QString withPeriod(const QString& name, const QString& from, const QString& to)
{
    // If either date is missing the name stays alone, so no half period appears.
    if (from.isEmpty() || to.isEmpty()) return name;
    return QStringLiteral("%1 %2 au %3").arg(name, from, to);
}
