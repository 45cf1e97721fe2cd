// Random and extreme texts through every reader and writer of amounts, dates and amounts in
// words: nothing may crash or overflow (the suite also runs under the sanitizers), what is
// shown reads back as the same value, and a value is never taken for another one.
#include <random>
#include <vector>

#include <gtest/gtest.h>
#include <QDate>
#include <QStringList>

#include "common/amount.h"
#include "common/amount_in_words.h"
#include "common/period.h"
#include "common/values.h"
#include "recording_dialogs.h"

namespace {

__extension__ using Int128 = __int128;

// Pieces random texts are made of: digits (runs long enough to pass 64 bits), signs,
// separators, blanks of several kinds, letters, other scripts' digits and a NUL.
const QStringList PIECES = {
    QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("5"), QStringLiteral("9"), QStringLiteral("31"),
    QStringLiteral("2024"), QStringLiteral("999999999999"), QStringLiteral("99999999999999999999999999"),
    QStringLiteral("18446744073709551616"), QStringLiteral("9223372036854775808"), QStringLiteral("-"),
    QStringLiteral("+"), QStringLiteral("."), QStringLiteral(","), QStringLiteral("/"), QStringLiteral(" "),
    QStringLiteral("\t"), QStringLiteral("\u00a0"), QStringLiteral("\u202f"), QStringLiteral("a"), QStringLiteral("e"),
    QStringLiteral("E"), QStringLiteral("é"), QStringLiteral("\u0663"), QStringLiteral("\uff11"), QString(QChar(0)),
};

// Texts that sit on an edge of some reader.
const QStringList EDGE_TEXTS = {
    QString(), QStringLiteral(" "), QStringLiteral("-"), QStringLiteral("+"), QStringLiteral("."), QStringLiteral(","),
    QStringLiteral("-."), QStringLiteral("--1"), QStringLiteral("1-"), QStringLiteral("1.2.3"), QStringLiteral("1e5"),
    QStringLiteral("0.001"), QStringLiteral("999999999999.99"), QStringLiteral("999 999 999 999.999"),
    QStringLiteral("-999999999999.99"), QStringLiteral("1000000000000"), QStringLiteral("-1000000000000.00"),
    QStringLiteral("9223372036854775807"), QStringLiteral("-9223372036854775808"), QStringLiteral("99999999999999999999"),
    QStringLiteral("00000000000000000000000000012.5"), QStringLiteral("31/02/2024"), QStringLiteral("29/02/2024"),
    QStringLiteral("29/02/2023"), QStringLiteral("00/00/0000"), QStringLiteral("01/01/1970"), QStringLiteral("31/12/1969"),
    QStringLiteral("31/12/9999"), QStringLiteral("99/99/99999"), QStringLiteral("1/1/2024"), QStringLiteral("01-01-2024"),
    QStringLiteral("-1"), QStringLiteral("-0"), QStringLiteral("-0.00"), QStringLiteral("12a"), QStringLiteral("\u0663\u0663"),
};

struct TextSource {
    std::mt19937_64 random{20260314};

    int below(int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); }
    QString text()
    {
        QString t;
        for (int pieces = below(12); pieces > 0; --pieces) t += PIECES[below(static_cast<int>(PIECES.size()))];
        return t;
    }
    // A date-shaped text: two numbers and a year, mostly with slashes.
    QString dateLike()
    {
        const QString separator = below(5) == 0 ? PIECES[below(static_cast<int>(PIECES.size()))] : QStringLiteral("/");
        const QString day = QString::number(below(40)).rightJustified(below(3) ? 2 : 1, u'0');
        const QString month = QString::number(below(15)).rightJustified(2, u'0');
        return day + separator + month + separator + QString::number(1960 + below(8100));
    }
    // Any amount within the bound, often near an end or a round figure.
    Amount amount()
    {
        switch (below(4)) {
        case 0: return Amount::fromCents(Amount::LIMIT - below(1000));
        case 1: return Amount::fromCents(below(100000));
        default: return Amount::fromCents(static_cast<qint64>(random() % (2 * Amount::LIMIT + 1)) - Amount::LIMIT);
        }
    }
};

// An amount as a user could type it: either separator, one, two or more decimals (those
// beyond two are cut), leading zeros and blanks anywhere. Gives what it must read as.
struct TypedVariant {
    QString text;
    Amount value;
};
TypedVariant typedVariant(TextSource& source, Amount amount)
{
    const qint64 magnitude = amount.cents() < 0 ? -amount.cents() : amount.cents();
    const qint64 whole = magnitude / 100, hundredths = magnitude % 100;
    QString digits = QString(source.below(3), u'0') + QString::number(whole);
    if (whole == 0 && source.below(3) == 0) digits.clear(); // ".5"
    const QChar separator = source.below(2) ? u'.' : u',';
    switch (source.below(4)) {
    case 0: // no decimals shown: the hundredths are lost, so the value is the whole units
        amount = Amount::fromCents(amount.cents() - (amount.cents() < 0 ? -hundredths : hundredths));
        if (digits.isEmpty()) digits = QStringLiteral("0");
        if (source.below(2)) digits += separator;
        break;
    case 1: // one decimal where it is enough
        digits += separator + QString::number(hundredths).rightJustified(2, u'0');
        if (hundredths % 10 == 0) digits.chop(1);
        break;
    case 2: digits += separator + QString::number(hundredths).rightJustified(2, u'0'); break;
    default: // further decimals are cut, not rounded
        digits += separator + QString::number(hundredths).rightJustified(2, u'0') + QString::number(source.below(1000));
    }
    if (amount.cents() < 0) digits.prepend(u'-');
    for (int blanks = source.below(4); blanks > 0; --blanks) digits.insert(source.below(static_cast<int>(digits.size()) + 1), u' ');
    if (source.below(4) == 0) digits = u'\t' + digits + u'\t';
    return {digits, amount};
}

// The whole units written by amountInWords, read back; -1 for a word it does not use.
qint64 unitsFromWords(const QString& words)
{
    static const QStringList SMALL = {"",    "Un",     "Deux",     "Trois",    "Quatre", "Cinq",  "Six",
                                      "Sept", "Huit",  "Neuf",     "Dix",      "Onze",   "Douze", "Treize",
                                      "Quatorze", "Quinze", "Seize"};
    static const QStringList TENS = {"", "", "Vingt", "Trente", "Quarante", "Cinquante", "Soixante"};
    qint64 total = 0, group = 0;
    for (const QString& w : words.split(u' ', Qt::SkipEmptyParts)) {
        if (w == u"Dinars") return total + group;
        if (w == u"et") continue;
        const int small = static_cast<int>(SMALL.indexOf(w.at(0).toUpper() + w.mid(1)));
        if (small > 0) {
            group += small;
        } else if (w == u"Vingt" && group % 100 == 4) {
            group += 76; // Quatre Vingt
        } else if (TENS.contains(w)) {
            group += 10 * TENS.indexOf(w);
        } else if (w == u"Cent") {
            group = (group == 0 ? 1 : group) * 100;
        } else if (w == u"Mille") {
            total += (group == 0 ? 1 : group) * 1000;
            group = 0;
        } else if (w.startsWith(u"Million")) {
            total += group * 1000000;
            group = 0;
        } else if (w.startsWith(u"Milliard")) {
            total += group * 1000000000;
            group = 0;
        } else {
            return -1;
        }
    }
    return -1;
}

// Every reader and writer on one text: whatever it reads must be a value it can show again.
void checkText(const QString& text, const QString& other)
{
    SCOPED_TRACE(text.toStdString());
    const TypedAmount typed = parseTypedAmount(text);
    EXPECT_EQ(isNumericText(text), typed.status != TypedAmount::NotANumber);
    if (typed.ok()) {
        ASSERT_TRUE(typed.value.isValid());
        EXPECT_EQ(parseTypedAmount(formatAmount(typed.value)).value, typed.value);
        EXPECT_EQ(parseTypedAmount(plainAmountText(typed.value)).value, typed.value);
        EXPECT_EQ(storedAmount(QString::number(typed.value.cents())), typed.value);
    }
    const Amount stored = storedAmount(text);
    if (stored.isValid() && !text.isEmpty()) {
        EXPECT_EQ(stored.cents(), text.toLongLong());
    }

    const qint64 dateNum = toDateNum(text);
    if (dateNum >= 0) {
        EXPECT_EQ(dateNum % 86400, 0);
        EXPECT_EQ(dateText(dateFromDateNum(dateNum)), text.trimmed());
    }
    (void)isValidDate(text);
    RecordingDialogs dialogs;
    if (const std::optional<Period> period = checkPeriod(dialogs, text, other, PeriodMessages::Plain)) {
        EXPECT_GE(period->start, 0);
        EXPECT_LE(period->start, period->end);
    } else {
        EXPECT_EQ(dialogs.shown.size(), 1u);
    }

    // The older text helpers must not crash or overflow on anything either.
    (void)integerValue(text);
    (void)amountTextToCents(text);
    (void)formatAmount(text);
    (void)groupThousands(text);
    (void)lineAmountText(text, other);
    (void)dropLastTwo(text);
    EXPECT_TRUE(amountInWords(text).endsWith(u" Cts"));
}

} // namespace

TEST(TextProperties, RandomAndEdgeTextsReadSafelyAndShowAgainAsTheSameValue)
{
    TextSource source;
    for (const QString& edge : EDGE_TEXTS)
        for (const QString& other : EDGE_TEXTS) checkText(edge, other);
    for (int i = 0; i < 20000 && !testing::Test::HasFailure(); ++i) {
        const QString text = i % 3 == 0 ? source.dateLike() : source.text();
        checkText(text, i % 2 ? source.dateLike() : source.text());
    }
}

TEST(TextProperties, EveryAmountReadsBackAsTypedWithinTheBoundAndNotBeyond)
{
    TextSource source;
    for (int i = 0; i < 20000 && !testing::Test::HasFailure(); ++i) {
        const Amount amount = source.amount();
        SCOPED_TRACE(amount.cents());
        EXPECT_EQ(parseTypedAmount(formatAmount(amount)).value, amount);
        EXPECT_EQ(parseTypedAmount(plainAmountText(amount)).value, amount);
        EXPECT_EQ(storedAmount(QString::number(amount.cents())), amount);
        EXPECT_EQ(formatAmount(amount), formatAmount(amount.cents())); // the two display paths agree
        const TypedVariant variant = typedVariant(source, amount);
        const TypedAmount read = parseTypedAmount(variant.text);
        EXPECT_TRUE(read.ok()) << variant.text.toStdString();
        EXPECT_EQ(read.value, variant.value) << variant.text.toStdString();
        // One more digit in front leaves the bound, however many digits follow.
        const QString beyond = QStringLiteral("1") + QString(12 + source.below(30), u'0') + QStringLiteral(".") +
                               QString::number(source.below(100));
        EXPECT_EQ(parseTypedAmount(beyond).status, TypedAmount::TooLarge) << beyond.toStdString();
        EXPECT_FALSE(storedAmount(QString::number(Amount::LIMIT + 1 + source.below(1000))).isValid());
    }
}

TEST(TextProperties, ArithmeticOnAnyTwoAmountsIsExactOrNotValid)
{
    TextSource source;
    std::vector<Amount> amounts = {Amount(), Amount::fromCents(1), Amount::fromCents(-1), Amount::fromCents(Amount::LIMIT),
                                   Amount::fromCents(-Amount::LIMIT), Amount::invalid()};
    for (int i = 0; i < 300; ++i) amounts.push_back(source.amount());
    const auto expected = [](Int128 exact) {
        return exact >= -Amount::LIMIT && exact <= Amount::LIMIT ? Amount::fromCents(static_cast<qint64>(exact))
                                                                 : Amount::invalid();
    };
    for (const Amount a : amounts)
        for (const Amount b : amounts) {
            if (!a.isValid() || !b.isValid()) {
                EXPECT_FALSE((a + b).isValid() || (a - b).isValid() || lineAmount(a, b).isValid() || percentOf(a, b).isValid());
                continue;
            }
            EXPECT_EQ(a + b, expected(Int128(a.cents()) + b.cents()));
            EXPECT_EQ(a - b, expected(Int128(a.cents()) - b.cents()));
            EXPECT_EQ(lineAmount(a, b), expected(Int128(a.cents()) * b.cents() / 100));
            EXPECT_EQ(percentOf(a, b), expected(Int128(a.cents()) * b.cents() / 10000));
        }
}

TEST(TextProperties, EveryDayReadsBackAndEveryTotalInWordsSaysItsAmount)
{
    TextSource source;
    const QDate epoch(1970, 1, 1);
    for (int i = 0; i < 5000 && !testing::Test::HasFailure(); ++i) {
        const QDate day = epoch.addDays(source.below(2932896)); // up to 31/12/9999
        EXPECT_EQ(dateFromDateNum(toDateNum(dateText(day))), day) << dateText(day).toStdString();
    }
    for (int i = 0; i < 20000 && !testing::Test::HasFailure(); ++i) {
        Amount amount = source.amount();
        if (amount < Amount()) amount = -amount;
        const QString words = amountInWords(formatAmount(amount));
        SCOPED_TRACE(words.toStdString());
        EXPECT_EQ(unitsFromWords(words), amount.units());
        EXPECT_TRUE(words.endsWith(QStringLiteral(" Dinars %1 Cts").arg(amount.cents() % 100, 2, 10, QLatin1Char('0'))));
    }
}
