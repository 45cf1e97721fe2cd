#pragma once
// "Exporter la liste (CSV)" on every list of the program: in the list's context menu and on
// Ctrl+E while the list has the focus. The file holds the rows the list shows, in its order,
// with its column titles (see csvText), and goes where the window keeps its exported lists.

#include <functional>
#include <QString>

#include "common/csv_export.h"

class QTreeView;

inline const QString CSV_EXPORT_TEXT = QStringLiteral("Exporter la liste (CSV)");

// Gives the list its export action; called once for each list as it is made.
void offerCsvExport(QTreeView* list);
// A list that fetches its rows as the user scrolls: `fetchAll` fetches the rest, so that the
// file holds the whole list.
void setCsvFetchAll(QTreeView* list, std::function<void()> fetchAll);
// What the file is named after (".csv" is added): by default the title of the list's tab.
void setCsvTitle(QTreeView* list, std::function<QString()> title);

// The rows the list shows (rows the view hides are left out), with its titles; the amounts are
// looked for in its right-aligned columns.
CsvList shownList(const QTreeView* list);
// The export itself: fetches the whole list, then writes it (asking for the folder the first
// time). The file written, or an empty text.
QString exportListAsCsv(QTreeView* list);
