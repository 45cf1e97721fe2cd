#pragma once
// Names in French dictionary order: an accented letter sorts with its letter (CÂBLE before
// CIMENT, ÉLECTRICITÉ among the E), case is ignored, Œ and Æ count as OE and AE. Names equal
// but for their accents or case keep a fixed order between them (the plain one first), so no
// two different names ever compare equal.
//
// Every connection that reads or writes the name indexes needs the FRENCH collation: the Store,
// the folder creation and the copies of the Data folder register it.

#include <QString>
#include <QStringList>
#include <QStringView>

struct sqlite3;

// The collation's name in SQL: "ORDER BY Prod COLLATE FRENCH".
inline constexpr char FRENCH_COLLATION[] = "FRENCH";

// <0, 0 or >0 as `a` comes before, equals or comes after `b`.
int compareFrench(QStringView a, QStringView b);
// The name as the order sees it: capitals without accents, ligatures spelt out.
QString frenchKey(QStringView name);
// The smallest and the largest names (excluded) that begin with `prefix` in that order, so
// that "Prod COLLATE FRENCH >= ? AND Prod COLLATE FRENCH < ?" is a range of the index.
struct FrenchPrefixRange {
    QString from;
    QString before;
};
FrenchPrefixRange frenchPrefixRange(QStringView prefix);

// Registers FRENCH on a connection; false when the engine refused it.
bool registerFrenchCollation(sqlite3* db);

// The filter of the lists finds the typed text in a cell with the letters folded as the order
// folds them (accents and case aside, Œ as OE), the typographic apostrophe as the plain one,
// a space between two digits left out and a decimal comma taken for the point, so that "1234"
// and "1234,5" find the amount "1 234.50".
//
// The text as the filter sees it.
QString frenchSearchKey(QStringView text);
// A list row as the filter sees it: its cells' keys, one per line, so that no match spans two cells.
QString frenchSearchKey(const QStringList& cells);
// What the user typed in a filter field as the filter sees it, leading and trailing spaces
// aside; empty keeps every row.
QString filterKey(QStringView typed);
// True when the row (its frenchSearchKey) holds the filter (its filterKey).
bool rowMatchesFilter(QStringView rowKey, const QString& filter);
// The same from the row's cells and the text typed.
bool rowMatchesFilter(const QStringList& cells, QStringView typed);

// The same in SQL: "FRENCH_CONTAINS(?, Prod, fam)" is true when one of the values after the
// typed text (or its filterKey) holds it. Registered on the Store's connections; false when
// the engine refused it.
inline constexpr char FRENCH_CONTAINS[] = "FRENCH_CONTAINS";
bool registerFrenchSearch(sqlite3* db);
