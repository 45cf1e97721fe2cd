#pragma once
// A list as a CSV file that a French spreadsheet opens as it is: UTF-8 with a byte-order mark,
// semicolons between cells, CRLF at the end of each line, the column titles first.

#include <vector>
#include <QByteArray>
#include <QList>
#include <QStringList>

// A list to write: its column titles, its rows as shown, and which columns hold amounts.
struct CsvList {
    QStringList titles;
    std::vector<QStringList> rows;
    // By column (a column not listed holds text). A cell of such a column that reads exactly as
    // the program shows an amount ("-1 234.56") is written as a number ("-1234,56"); any other
    // cell, there or elsewhere, is written as text.
    QList<bool> amountColumns;
};

QByteArray csvText(const CsvList& list);

// "-1 234.56" -> "-1234,56": the number a French spreadsheet reads, for a text the program shows
// as an amount (two decimals after a point, thousands grouped by one blank); an empty text for
// anything else ("00123", "12/01/2026", "12.5", "1234.56" with no grouping where one is due).
QString csvAmount(const QString& shown);

class Dialogs;
class QSettings;

// The settings key of the folder the CSV files go to.
inline const QString CSV_FOLDER_KEY = QStringLiteral("export/dossierCsv");

// "Exporter la liste (CSV)": writes the list into "<title>.csv" in the CSV folder, asked for once
// and then remembered, asking before replacing a file and saying where it went (see
// saveIntoChosenFolder). The file written, or an empty text when nothing was.
QString saveListAsCsv(Dialogs& dialogs, QSettings& settings, const CsvList& list, const QString& title);
