#include "widgets/list_export.h"

#include <QAction>
#include <QTabWidget>
#include <QTreeView>

#include "widgets/functional_window.h"

namespace {

const QString CSV_EXPORT_NAME = QStringLiteral("csvExport");

// What a list keeps for its export, beside it as a child (found by its name: it has no meta-object
// of its own).
class CsvExport final : public QObject {
public:
    explicit CsvExport(QObject* list) : QObject(list) { setObjectName(CSV_EXPORT_NAME); }
    std::function<void()> fetchAll;
    std::function<QString()> title;
};

CsvExport* exportOf(const QTreeView* list)
{
    auto* csv = static_cast<CsvExport*>(list->findChild<QObject*>(CSV_EXPORT_NAME, Qt::FindDirectChildrenOnly));
    Q_ASSERT(csv); // offerCsvExport comes first
    return csv;
}

Qt::Alignment alignmentOf(const QVariant& value)
{
    // Models hand the alignment over as the flags or as a plain number.
    return value.metaType() == QMetaType::fromType<Qt::Alignment>() ? value.value<Qt::Alignment>()
                                                                     : Qt::Alignment(value.toInt());
}

// The title of the tab showing the list, else the window's.
QString defaultTitle(const QTreeView* list, const FunctionalWindow* window)
{
    const QTabWidget* tabs = window->tabs();
    for (int index = 0; index < tabs->count(); ++index)
        if (tabs->widget(index)->isAncestorOf(list)) return tabs->tabText(index).trimmed();
    return window->windowTitle();
}

} // namespace

void offerCsvExport(QTreeView* list)
{
    new CsvExport(list);
    auto* action = new QAction(CSV_EXPORT_TEXT, list);
    action->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_E));
    action->setShortcutContext(Qt::WidgetShortcut);
    QObject::connect(action, &QAction::triggered, list, [list] { exportListAsCsv(list); });
    list->addAction(action);
    list->setContextMenuPolicy(Qt::ActionsContextMenu);
}

void setCsvFetchAll(QTreeView* list, std::function<void()> fetchAll) { exportOf(list)->fetchAll = std::move(fetchAll); }

void setCsvTitle(QTreeView* list, std::function<QString()> title) { exportOf(list)->title = std::move(title); }

CsvList shownList(const QTreeView* list)
{
    const QAbstractItemModel* model = list->model();
    // A column the list hides (shown only in some modes) is not part of what the user sees.
    QList<int> columns;
    for (int column = 0; column < model->columnCount(); ++column)
        if (!list->isColumnHidden(column)) columns.append(column);
    CsvList csv;
    for (int column : columns) {
        csv.titles.append(model->headerData(column, Qt::Horizontal).toString());
        csv.amountColumns.append(false);
    }
    for (int row = 0; row < model->rowCount(); ++row) {
        if (list->isRowHidden(row, {})) continue;
        QStringList cells;
        for (qsizetype shown = 0; shown < columns.size(); ++shown) {
            const QModelIndex index = model->index(row, columns[shown]);
            cells.append(index.data().toString());
            if (alignmentOf(index.data(Qt::TextAlignmentRole)) & Qt::AlignRight) csv.amountColumns[shown] = true;
        }
        csv.rows.push_back(cells);
    }
    return csv;
}

QString exportListAsCsv(QTreeView* list)
{
    auto* window = qobject_cast<FunctionalWindow*>(list->window());
    Q_ASSERT(window); // every list stands in a functional window
    if (!window) return {};
    const CsvExport* csv = exportOf(list);
    if (csv->fetchAll) csv->fetchAll();
    const QString title = csv->title ? csv->title() : defaultTitle(list, window);
    return saveListAsCsv(window->dialogs(), window->settings(), shownList(list), title);
}
