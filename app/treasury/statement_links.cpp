/*
 * Maps the label of a statement row to the kind and number of the document it refers to, and
 * checks the payment access code. The kind comes from the first group of prefixes that matches,
 * and the number from the first run of digits anywhere in the label.
 */
#include "treasury/statement_links.h"

#include <algorithm>

#include "common/env.h"

namespace {

bool beginsWithAny(const QString& label, std::initializer_list<const char*> prefixes)
{
    for (const char* prefix : prefixes)
        if (label.startsWith(QString::fromUtf8(prefix))) return true;
    return false;
}

} // namespace

StatementLink statementLink(const QString& label)
{
    StatementLink link;
    // The prefix tests are case-sensitive, so "VERSEMENT BL" and "Versement reçu" never collide.
    if (beginsWithAny(label, {"BL", "VERSEMENT BL", "REMISE BL"}))
        link.kind = StatementLink::Delivery;
    else if (beginsWithAny(label, {"BR", "VERSEMENT BR", "REMISE BR"}))
        link.kind = StatementLink::Reception;
    else if (beginsWithAny(label, {"Versement reçu"}))
        link.kind = StatementLink::ReceivedPayment;
    else
        return {};

    // With no digit, start is the label's length, the slice is empty and the parse fails, which
    // gives None. "REMISE BR N° 4" yields 4.
    const qsizetype start = std::find_if(label.begin(), label.end(), [](QChar c) { return c.isDigit(); }) - label.begin();
    qsizetype end = start;
    while (end < label.size() && label[end].isDigit()) ++end;
    bool ok = false;
    link.number = label.mid(start, end - start).toLongLong(&ok);
    // A number of zero is treated like a missing number.
    if (!ok || link.number <= 0) return {};
    return link;
}

bool askPaymentAccessCode(Env& env)
{
    // An empty optional means the question was cancelled.
    const std::optional<QString> typed = env.dialogs.input(QStringLiteral("Code d'accès"), QStringLiteral("Saisissez le mot de passe"), QString());
    if (!typed) return false;
    if (*typed == env.params.mpVer) return true;
    env.dialogs.message(QStringLiteral("Erreur"), QStringLiteral("Mot de passe incorrect ! "));
    return false;
}
