#include "store/french_order.h"

#include <sqlite3.h>

#include <array>
#include <cstring>
#include <string>
#include <type_traits>
#include <utility>

namespace {

// One or two capitals (Œ is OE) for a code point; the second is 0 when there is one.
struct Folded {
    char32_t first;
    char32_t second = 0;
};

// The Latin letters of French and its neighbours, folded once.
const std::array<Folded, 0x180>& latinFolds()
{
    static const std::array<Folded, 0x180> table = [] {
        std::array<Folded, 0x180> folds{};
        for (char32_t c = 0; c < 0x180; ++c) {
            QChar letter(static_cast<char16_t>(c));
            const QString decomposed = letter.decompositionTag() == QChar::Canonical ? letter.decomposition() : QString();
            if (!decomposed.isEmpty()) letter = decomposed.front();
            folds[c] = {letter.toUpper().unicode()};
        }
        folds[U'Æ'] = folds[U'æ'] = {U'A', U'E'};
        folds[U'Œ'] = folds[U'œ'] = {U'O', U'E'};
        folds[U'ß'] = {U'S', U'S'};
        return folds;
    }();
    return table;
}

Folded fold(char32_t c)
{
    if (c < 0x80) return {c >= U'a' && c <= U'z' ? c - 0x20 : c};
    if (c < 0x180) return latinFolds()[c];
    return {QChar::toUpper(c)};
}

// Walks the folded letters of a name given as UTF-16 or as UTF-8 bytes.
template <typename Decoder>
class FoldedLetters {
public:
    explicit FoldedLetters(Decoder decoder) : decoder_(decoder) {}
    // The next folded letter, or 0 at the end.
    char32_t next()
    {
        if (pending_ != 0) return std::exchange(pending_, 0);
        const char32_t c = decoder_.next();
        if (c == 0) return 0;
        const Folded folded = fold(c);
        pending_ = folded.second;
        return folded.first;
    }

private:
    Decoder decoder_;
    char32_t pending_ = 0;
};

struct Utf16Decoder {
    QStringView text;
    qsizetype at = 0;
    char32_t next()
    {
        if (at >= text.size()) return 0;
        const QChar c = text[at++];
        if (c.isHighSurrogate() && at < text.size() && text[at].isLowSurrogate())
            return QChar::surrogateToUcs4(c, text[at++]);
        return c.unicode();
    }
};

struct Utf8Decoder {
    const unsigned char* bytes;
    int size;
    int at = 0;
    char32_t next()
    {
        if (at >= size) return 0;
        const unsigned char lead = bytes[at++];
        if (lead < 0x80) return lead;
        const int more = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : 0;
        char32_t c = lead & (0x3F >> more);
        for (int i = 0; i < more && at < size; ++i) c = c << 6 | (bytes[at++] & 0x3F);
        return c;
    }
};

// Compares the folded letters; 0 when they are the same.
template <typename Decoder>
int compareFolded(Decoder a, Decoder b)
{
    FoldedLetters<Decoder> left(a), right(b);
    for (;;) {
        const char32_t l = left.next(), r = right.next();
        if (l != r) return l < r ? -1 : 1;
        if (l == 0) return 0;
    }
}

// The letters the filter compares: the folded letters, the typographic apostrophes as the
// plain one, the no-break spaces as spaces, a space between two digits left out (the
// thousands of an amount) and a comma between two digits read as the decimal point.
template <typename Decoder>
class SearchLetters {
public:
    explicit SearchLetters(Decoder decoder) : letters_(decoder) { ahead_ = nextPlain(); }
    char32_t next()
    {
        char32_t c = std::exchange(ahead_, nextPlain());
        if (c == U' ' && isDigit(last_) && isDigit(ahead_)) c = std::exchange(ahead_, nextPlain());
        else if (c == U',' && isDigit(last_) && isDigit(ahead_)) c = U'.';
        last_ = c;
        return c;
    }

private:
    static bool isDigit(char32_t c) { return c >= U'0' && c <= U'9'; }
    char32_t nextPlain()
    {
        const char32_t c = letters_.next();
        if (c == U'\u2019' || c == U'\u2018') return U'\'';
        if (c == U'\u00A0' || c == U'\u202F') return U' ';
        return c;
    }

    FoldedLetters<Decoder> letters_;
    char32_t ahead_ = 0;
    char32_t last_ = 0;
};

// Appends the letters a walker gives (FoldedLetters or SearchLetters) to a QString or a
// std::u32string.
template <typename Letters, typename Text>
void appendLetters(Letters letters, Text& out)
{
    for (char32_t c = letters.next(); c != 0; c = letters.next()) {
        if constexpr (std::is_same_v<Text, QString>) {
            // One QChar at a time: a QString per letter would cost more than the fold.
            if (QChar::requiresSurrogates(c)) {
                out.append(QChar(QChar::highSurrogate(c)));
                out.append(QChar(QChar::lowSurrogate(c)));
            } else {
                out.append(QChar(static_cast<char16_t>(c)));
            }
        } else {
            out.push_back(c);
        }
    }
}

template <typename Decoder, typename Text>
void appendSearchLetters(Decoder decoder, Text& out)
{
    appendLetters(SearchLetters<Decoder>(decoder), out);
}

// FRENCH_CONTAINS(typed, value, ...): the typed text's letters are kept with the statement
// (one fold per query, not per row); each value is folded into the same reused buffer.
void frenchContains(sqlite3_context* context, int count, sqlite3_value** values)
{
    const auto* kept = static_cast<const std::u32string*>(sqlite3_get_auxdata(context, 0));
    std::u32string folded;
    if (!kept) {
        const auto* text = sqlite3_value_text(values[0]);
        appendSearchLetters(Utf8Decoder{text, text ? sqlite3_value_bytes(values[0]) : 0}, folded);
        sqlite3_set_auxdata(context, 0, new std::u32string(folded),
                            [](void* letters) { delete static_cast<std::u32string*>(letters); });
    }
    const std::u32string* typed = kept ? kept : &folded;
    thread_local std::u32string cell;
    for (int i = 1; i < count; ++i) {
        const auto* text = sqlite3_value_text(values[i]);
        if (!text) continue;
        cell.clear();
        appendSearchLetters(Utf8Decoder{text, sqlite3_value_bytes(values[i])}, cell);
        if (cell.find(*typed) != std::u32string::npos) return sqlite3_result_int(context, 1);
    }
    sqlite3_result_int(context, typed->empty() ? 1 : 0);
}

int collate(void*, int leftSize, const void* left, int rightSize, const void* right)
{
    const auto* l = static_cast<const unsigned char*>(left);
    const auto* r = static_cast<const unsigned char*>(right);
    if (const int folded = compareFolded(Utf8Decoder{l, leftSize}, Utf8Decoder{r, rightSize}); folded != 0) return folded;
    // Same letters: the bytes decide (the plain letter comes first, being the smaller code).
    const int common = std::min(leftSize, rightSize);
    if (const int bytes = std::memcmp(l, r, static_cast<size_t>(common)); bytes != 0) return bytes;
    return leftSize - rightSize;
}

} // namespace

int compareFrench(QStringView a, QStringView b)
{
    if (const int folded = compareFolded(Utf16Decoder{a}, Utf16Decoder{b}); folded != 0) return folded;
    // The same tie-break as the collation: code point order, which UTF-16 keeps for the
    // letters a name holds.
    return a.compare(b) < 0 ? -1 : a.compare(b) > 0 ? 1 : 0;
}

QString frenchKey(QStringView name)
{
    QString key;
    key.reserve(name.size());
    appendLetters(FoldedLetters<Utf16Decoder>(Utf16Decoder{name}), key);
    return key;
}

FrenchPrefixRange frenchPrefixRange(QStringView prefix)
{
    // The folded prefix is the smallest name with those letters; every name that begins with
    // them comes before the same letters followed by the highest code point.
    const QString from = frenchKey(prefix);
    const char32_t highest = 0x10FFFF;
    return {from, from + QString::fromUcs4(&highest, 1)};
}

bool registerFrenchCollation(sqlite3* db)
{
    return sqlite3_create_collation_v2(db, FRENCH_COLLATION, SQLITE_UTF8, nullptr, collate, nullptr) == SQLITE_OK;
}

QString frenchSearchKey(QStringView text)
{
    QString key;
    key.reserve(text.size());
    appendSearchLetters(Utf16Decoder{text}, key);
    return key;
}

QString frenchSearchKey(const QStringList& cells)
{
    QString key;
    for (qsizetype i = 0; i < cells.size(); ++i) {
        if (i > 0) key.append(u'\n');
        appendSearchLetters(Utf16Decoder{cells[i]}, key);
    }
    return key;
}

QString filterKey(QStringView typed) { return frenchSearchKey(typed.trimmed()); }

bool rowMatchesFilter(QStringView rowKey, const QString& filter) { return filter.isEmpty() || rowKey.contains(filter); }

bool rowMatchesFilter(const QStringList& cells, QStringView typed)
{
    const QString filter = filterKey(typed);
    return filter.isEmpty() || rowMatchesFilter(frenchSearchKey(cells), filter);
}

bool registerFrenchSearch(sqlite3* db)
{
    return sqlite3_create_function_v2(db, FRENCH_CONTAINS, -1, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr, frenchContains,
                                      nullptr, nullptr, nullptr)
           == SQLITE_OK;
}
