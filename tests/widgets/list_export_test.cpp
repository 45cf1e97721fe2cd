// Every list of every window offers its export, and Ctrl+E means nothing else anywhere.
#include <functional>
#include <memory>
#include <QAction>
#include <QShortcut>
#include <QTabWidget>
#include <QTreeView>

#include "data_fixture.h"
#include "journals/journals_window.h"
#include "master/tables_window.h"
#include "stock/stock_window.h"
#include "treasury/treasury_window.h"
#include "utilities/utilities_window.h"
#include "widgets/list_export.h"
#include "widgets/list_table.h"

namespace {

// Adds nothing to DataFixture; each window below is built on the env it provides.
class ListExportTest : public DataFixture {};

// Builds each of the five windows in turn and checks every tree view under its tabs: exactly one
// action, the CSV export, on the context menu with Ctrl+E. It then checks that no other shortcut
// or action in the window claims Ctrl+E.
TEST_F(ListExportTest, EveryListOffersItsExportOnItsContextMenuAndCtrlE)
{
    const QKeySequence ctrlE(Qt::CTRL | Qt::Key_E);
    // These are factories rather than windows, so each window is built and destroyed inside the
    // loop and only one exists at a time.
    const std::pair<const char*, std::function<std::unique_ptr<FunctionalWindow>()>> windows[] = {
        {"tables", [&] { return std::make_unique<TablesWindow>(env); }},
        {"stock", [&] { return std::make_unique<StockWindow>(env); }},
        {"treasury", [&] { return std::make_unique<TreasuryWindow>(env); }},
        {"journals", [&] { return std::make_unique<JournalsWindow>(env); }},
        {"utilities", [&] { return std::make_unique<UtilitiesWindow>(env); }},
    };
    for (const auto& [name, make] : windows) {
        const std::unique_ptr<FunctionalWindow> window = make();
        // Only lists under the tab widget are searched.
        const QList<QTreeView*> lists = window->tabs()->findChildren<QTreeView*>();
        // A window with no list would pass every per-list check without testing anything; this
        // catches that.
        EXPECT_FALSE(lists.isEmpty()) << name;
        for (QTreeView* list : lists) {
            EXPECT_EQ(list->contextMenuPolicy(), Qt::ActionsContextMenu) << name;
            const QList<QAction*> actions = list->actions();
            // This is an ASSERT so front() below always has an action to read; a second action
            // would mean the menu offers more than the export.
            ASSERT_EQ(actions.size(), 1) << name;
            EXPECT_EQ(actions.front()->text(), CSV_EXPORT_TEXT) << name;
            EXPECT_EQ(actions.front()->shortcut(), ctrlE) << name;
            // Qt::WidgetShortcut makes Ctrl+E fire only in the focused list, so several lists in
            // one window can share the key without it being ambiguous.
            EXPECT_EQ(actions.front()->shortcutContext(), Qt::WidgetShortcut) << name;
        }
        // Standalone QShortcut objects and every other action are swept for the same key; only the
        // export actions are skipped, recognised by their text.
        for (const QShortcut* key : window->findChildren<QShortcut*>()) EXPECT_NE(key->key(), ctrlE) << name;
        for (const QAction* action : window->findChildren<QAction*>())
            if (action->text() != CSV_EXPORT_TEXT) EXPECT_NE(action->shortcut(), ctrlE) << name;
    }
}

// Rows the view hides (a filter) are left out; amounts are looked for in right-aligned columns only.
TEST(ShownList, TakesTheRowsAndColumnsTheViewShowsAndItsRightAlignedColumnsAsAmounts)
{
    // Row 0's designation "1 250.00" looks like an amount, but its column is left-aligned, so it
    // must not count as one.
    ListTable list({{QStringLiteral(" Désignation"), 100}, {QStringLiteral(" Montant"), 80}, {QStringLiteral(" Caché"), 80}}, Qt::white);
    ListView rows;
    rows.append({QStringLiteral("1 250.00"), QStringLiteral("1 250.00"), QStringLiteral("1.00")});
    rows.append({QStringLiteral("CACHÉE"), QStringLiteral("5.00"), QStringLiteral("2.00")});
    rows.append({QStringLiteral("VIS"), QStringLiteral("-0.50"), QStringLiteral("3.00")});
    setColumnAlignment(rows, 1, ALIGN_RIGHT);
    list.showRows(rows);
    // This hides row 1 (CACHÉE) and column 2; neither may reach the export.
    list.setRowHidden(1, {}, true);
    list.setColumnHidden(2, true);

    const CsvList shown = shownList(&list);
    EXPECT_EQ(shown.titles, QStringList({QStringLiteral(" Désignation"), QStringLiteral(" Montant")}));
    EXPECT_EQ(shown.rows, (std::vector<QStringList>{{QStringLiteral("1 250.00"), QStringLiteral("1 250.00")},
                                                    {QStringLiteral("VIS"), QStringLiteral("-0.50")}}));
    // There is one flag per shown column: column 0 is false even though it holds "1 250.00".
    EXPECT_EQ(shown.amountColumns, QList<bool>({false, true}));
}

} // namespace
