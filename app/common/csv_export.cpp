#include "common/csv_export.h"

#include <QRegularExpression>
#include <QSaveFile>

#include "common/saved_files.h"

namespace {

// A text cell as it must be written: quoted when it holds the separator, a quote (doubled), a
// line break or blanks at either end, which a spreadsheet would otherwise split or drop.
QString textCell(const QString& text)
{
    QString cell = text;
    // A text beginning like a formula is shown, not run, by the spreadsheet: a designation
    // typed "=..." must not turn into a calculation or a link.
    static const QRegularExpression formula(QStringLiteral("^[=+@\\t\\r]|^-(?![0-9 ,.]*$)"));
    if (formula.match(cell).hasMatch()) cell.prepend(u'\'');
    const bool quoted = cell.contains(u';') || cell.contains(u'"') || cell.contains(u'\n') || cell.contains(u'\r')
                        || (!cell.isEmpty() && (cell.front().isSpace() || cell.back().isSpace()));
    if (!quoted) return cell;
    cell.replace(u'"', QStringLiteral("\"\""));
    return u'"' + cell + u'"';
}

} // namespace

QString csvAmount(const QString& shown)
{
    static const QRegularExpression amount(QStringLiteral("^-?[0-9]{1,3}(?: [0-9]{3})*\\.[0-9]{2}$"));
    const QString text = shown.trimmed();
    if (!amount.match(text).hasMatch()) return {};
    return QString(text).remove(u' ').replace(u'.', u',');
}

QByteArray csvText(const CsvList& list)
{
    QString text;
    const auto addLine = [&text](const QStringList& cells) {
        text += cells.join(u';');
        text += QStringLiteral("\r\n");
    };
    QStringList titles;
    for (const QString& title : list.titles) titles.append(textCell(title.trimmed()));
    addLine(titles);
    for (const QStringList& row : list.rows) {
        QStringList cells;
        for (qsizetype column = 0; column < row.size(); ++column) {
            const QString number = list.amountColumns.value(column) ? csvAmount(row[column]) : QString();
            cells.append(number.isEmpty() ? textCell(row[column]) : number);
        }
        addLine(cells);
    }
    return QByteArrayLiteral("\xEF\xBB\xBF") + text.toUtf8();
}

QString saveListAsCsv(Dialogs& dialogs, QSettings& settings, const CsvList& list, const QString& title)
{
    static const SavedFileKind csv{CSV_FOLDER_KEY, QStringLiteral("Dossier des listes exportées (CSV)"),
                                   QStringLiteral("Exporter la liste (CSV)"), QStringLiteral("Liste enregistrée dans « %1 ».")};
    const QByteArray text = csvText(list);
    return saveIntoChosenFolder(dialogs, settings, csv, savedFileName(title, QStringLiteral(".csv"), QStringLiteral("Liste")),
                                [&text](const QString& file) {
                                    // Written aside and put in place once whole: a full disk leaves the old file.
                                    QSaveFile out(file);
                                    return out.open(QIODevice::WriteOnly) && out.write(text) == text.size() && out.commit();
                                });
}
