/*
 * Implements the Amount helpers. Products go through a 128-bit intermediate and fromWide's bound
 * check. Typed texts are scanned character by character into a TypedAmount, and stored texts are
 * read as whole hundredths. The read functions build on parseTypedAmount and show their "Erreur"
 * box themselves, so a caller only tests the optional it gets back.
 */
#include "common/amount.h"

#include "common/dialogs.h"
#include "common/values.h"

namespace {

__extension__ using Int128 = __int128;

// Checks the bound on the wide value before narrowing it, so a product far beyond 64 bits gives an
// invalid amount rather than a wrapped one.
Amount fromWide(Int128 cents)
{
    return cents >= -Amount::LIMIT && cents <= Amount::LIMIT ? Amount::fromCents(static_cast<qint64>(cents))
                                                             : Amount::invalid();
}

bool isDigit(QChar c) { return c >= u'0' && c <= u'9'; }

} // namespace

// Division truncates toward zero: 2.50 x 4.00 is 250 x 400 = 100 000, and dividing by 100 gives 1
// 000 hundredths, that is 10.00.
Amount lineAmount(Amount quantity, Amount unitPrice)
{
    if (!quantity.isValid() || !unitPrice.isValid()) return Amount::invalid();
    // Both factors are below 2^47: their product fits 128 bits with room to spare.
    return fromWide(static_cast<Int128>(quantity.cents()) * unitPrice.cents() / 100);
}

Amount percentOf(Amount base, Amount rate)
{
    if (!base.isValid() || !rate.isValid()) return Amount::invalid();
    // Hundredths times hundredths of a percent is ten thousand times too large: 5.5 % of 10.00 is
    // 1 000 x 550 / 10 000 = 55, that is 0.55.
    return fromWide(static_cast<Int128>(base.cents()) * rate.cents() / 10000);
}

TypedAmount parseTypedAmount(const QString& text)
{
    QString cleaned = text;
    cleaned.remove(u' ');
    cleaned = cleaned.trimmed();
    bool negative = false;
    if (cleaned.startsWith(u'-')) {
        negative = true;
        cleaned.remove(0, 1);
    }
    if (cleaned.isEmpty()) return {};

    // Whole part, then at most two decimals; the digits are checked before any value is kept.
    qint64 whole = 0;
    // This flag is set instead of returning at once, so a later bad character still makes the text
    // NotANumber rather than TooLarge.
    bool tooLarge = false;
    int decimals = -1; // -1 until the separator
    qint64 fraction = 0;
    for (QChar c : cleaned) {
        if (c == u'.' || c == u',') {
            if (decimals >= 0) return {};
            decimals = 0;
        } else if (!isDigit(c)) {
            return {};
        } else if (decimals < 0) {
            // Leading zeros never make a number too large.
            if (whole > Amount::LIMIT / 100) tooLarge = true;
            else whole = whole * 10 + (c.unicode() - u'0');
        } else if (decimals < 2) {
            // A third or later decimal falls through every branch: it must still be a digit, but
            // it is dropped, so 1.239 reads as 1.23.
            fraction = fraction * 10 + (c.unicode() - u'0');
            ++decimals;
        }
    }
    if (decimals == 1) fraction *= 10;
    // This test catches a whole part that went past the bound on its last digit, which the test
    // inside the loop never sees.
    if (tooLarge || whole > Amount::LIMIT / 100) return {TypedAmount::TooLarge, Amount::invalid()};
    const qint64 cents = whole * 100 + fraction;
    return {TypedAmount::Ok, Amount::fromCents(negative ? -cents : cents)};
}

Amount storedAmount(const QString& text)
{
    if (text.isEmpty()) return {};
    qsizetype i = text.startsWith(u'-') ? 1 : 0;
    if (i == text.size()) return Amount::invalid();
    qint64 value = 0;
    for (; i < text.size(); ++i) {
        // The bound test comes before the multiplication, so value never exceeds ten times LIMIT
        // plus 9. A last digit that carries it past LIMIT is caught by fromCents.
        if (!isDigit(text[i]) || value > Amount::LIMIT) return Amount::invalid();
        value = value * 10 + (text[i].unicode() - u'0');
    }
    return Amount::fromCents(text.startsWith(u'-') ? -value : value);
}

QString formatAmount(Amount amount)
{
    if (!amount.isValid()) return {};
    return formatAmount(amount.cents());
}

QString plainAmountText(Amount amount)
{
    if (!amount.isValid()) return {};
    const qint64 magnitude = amount.cents() < 0 ? -amount.cents() : amount.cents();
    // The remainder is padded to two digits: 5 cents gives "0.05", and -50 cents gives "-0.50".
    const QString text = QString::number(magnitude / 100) + u'.' + QString::number(magnitude % 100).rightJustified(2, u'0');
    return amount.cents() < 0 ? u'-' + text : text;
}

std::optional<Amount> readTypedAmount(Dialogs& dialogs, const QString& text, const QString& notANumber)
{
    const TypedAmount typed = parseTypedAmount(text);
    if (typed.ok()) return typed.value;
    dialogs.message(QStringLiteral("Erreur"), typed.status == TypedAmount::TooLarge ? AMOUNT_TOO_LARGE : notANumber);
    return std::nullopt;
}

std::optional<Amount> readPositiveAmount(Dialogs& dialogs, const QString& text, const QString& wrong)
{
    const std::optional<Amount> amount = readTypedAmount(dialogs, text, wrong);
    // Zero counts as wrong here, while readOptionalAmount below lets zero pass and refuses only
    // negative amounts.
    if (amount && *amount <= Amount()) {
        dialogs.message(QStringLiteral("Erreur"), wrong);
        return std::nullopt;
    }
    return amount;
}

std::optional<Amount> readOptionalAmount(Dialogs& dialogs, const QString& text, const QString& wrong)
{
    if (text.trimmed().isEmpty()) return Amount();
    const std::optional<Amount> amount = readTypedAmount(dialogs, text, wrong);
    if (amount && *amount < Amount()) {
        dialogs.message(QStringLiteral("Erreur"), wrong);
        return std::nullopt;
    }
    return amount;
}

bool isWithinBound(Dialogs& dialogs, Amount amount)
{
    if (amount.isValid()) return true;
    dialogs.message(QStringLiteral("Erreur"), AMOUNT_TOO_LARGE);
    return false;
}
