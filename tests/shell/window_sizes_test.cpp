// The functional windows on small and common screens: at 1024 × 768 a window stays within the
// screen with every tab title whole on its bar (the pages scroll where they must); from
// 1366 × 768 no page scrolls. The heights leave room for a title bar.
#include <functional>
#include <memory>
#include <string>
#include <QApplication>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>

#include "data_fixture.h"
#include "journals/journals_window.h"
#include "master/tables_window.h"
#include "stock/stock_window.h"
#include "treasury/treasury_window.h"
#include "utilities/utilities_window.h"

namespace {

struct Screen {
    int width;
    int height;
};

} // namespace

class WindowSizesTest : public DataFixture {
protected:
    using Maker = std::function<std::unique_ptr<FunctionalWindow>()>;
    template <typename W>
    Maker maker()
    {
        return [this] { return std::make_unique<W>(env); };
    }
    std::vector<std::pair<const char*, Maker>> windows()
    {
        return {{"tables", maker<TablesWindow>()},       {"stock", maker<StockWindow>()},
                {"treasury", maker<TreasuryWindow>()},   {"journals", maker<JournalsWindow>()},
                {"utilities", maker<UtilitiesWindow>()}};
    }
};

TEST_F(WindowSizesTest, EveryWindowFitsA1024PixelScreenAndScrollsNothingFrom1366)
{
    for (const auto& [name, make] : windows()) {
        for (const Screen screen : {Screen{1024, 730}, Screen{1366, 730}, Screen{1600, 960}}) {
            std::unique_ptr<FunctionalWindow> window = make();
            window->show();
            window->resize(screen.width, screen.height);
            QApplication::processEvents();
            const std::string where = std::string(name) + " at " + std::to_string(screen.width);
            EXPECT_EQ(window->size(), QSize(screen.width, screen.height)) << where;

            // Every title whole on the bar, " FERMER" the last.
            QTabBar* bar = window->tabs()->tabBar();
            EXPECT_LE(bar->sizeHint().width(), bar->width()) << where;
            EXPECT_LE(bar->tabRect(bar->count() - 1).right(), window->tabs()->width()) << where;

            // Past a small screen, no page needs more room than its tab gives.
            if (screen.width == 1024) continue;
            const auto* scroller = qobject_cast<QScrollArea*>(window->tabs()->currentWidget());
            ASSERT_NE(scroller, nullptr) << where;
            for (int index = 0; index + 1 < window->tabs()->count(); ++index) {
                const QSize needed = window->page(index)->minimumSizeHint();
                EXPECT_LE(needed.width(), scroller->viewport()->width()) << where << " tab " << index;
                EXPECT_LE(needed.height(), scroller->viewport()->height()) << where << " tab " << index;
            }
        }
    }
}

TEST_F(WindowSizesTest, AtTheSpacingsOwnSizeTheTablesPanelKeepsItsMarginsAndGivesThemUpOnASmallScreen)
{
    TablesWindow window(env);
    window.show();
    window.resize(1600, 960);
    QApplication::processEvents();
    EXPECT_EQ(window.tabs()->geometry(), QRect(10, 10, 1600 - 300, 960 - 50));

    window.resize(1024, 730);
    QApplication::processEvents();
    const QRect panel = window.tabs()->geometry();
    EXPECT_EQ(panel.topLeft(), QPoint(10, 10));
    EXPECT_GT(panel.width(), 1024 - 300);
    EXPECT_LE(panel.right(), 1024 - 10);
    const auto* scroller = qobject_cast<QScrollArea*>(window.tabs()->currentWidget());
    ASSERT_NE(scroller, nullptr);
    EXPECT_LE(window.page(window.tabs()->currentIndex())->minimumSizeHint().width(), scroller->viewport()->width());
}
