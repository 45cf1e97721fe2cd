#pragma once
// Names in French dictionary order: an accented letter sorts with its letter (CÂBLE before
// CIMENT, ÉLECTRICITÉ among the E), case is ignored, Œ and Æ count as OE and AE. Names equal
// but for their accents or case keep a fixed order between them (the plain one first), so no
// two different names ever compare equal.
//
// Every connection that reads or writes the name indexes needs the FRENCH collation: the Store,
// the folder creation and the copies of the Data folder register it.

#include <QString>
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
