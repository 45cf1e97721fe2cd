// Every window opens ready for the keyboard: the focus stands in a field of the tab shown (or on
// the button that is the tab's only action), never nowhere or on the tab bar.
#include <functional>
#include <memory>
#include <string>
#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTabWidget>
#include <QTest>
#include <QTreeView>

#include "data_fixture.h"
#include "journals/journals_window.h"
#include "master/tables_window.h"
#include "stock/stock_window.h"
#include "treasury/treasury_window.h"
#include "utilities/parameters_window.h"
#include "utilities/utilities_window.h"

namespace {

// A widget the user types into or acts on; a line edit only when it takes what is typed.
bool takesInput(const QWidget* widget)
{
    if (const auto* edit = qobject_cast<const QLineEdit*>(widget)) return !edit->isReadOnly() && edit->isEnabled();
    return qobject_cast<const QComboBox*>(widget) || qobject_cast<const QAbstractSpinBox*>(widget)
           || qobject_cast<const QAbstractButton*>(widget) || qobject_cast<const QTreeView*>(widget);
}

} // namespace

class OpeningFocusTest : public DataFixture {
protected:
    template <typename W>
    void expectEveryTabOpensInAField(const char* name)
    {
        const int working = W(env).tabs()->count() - 1;
        for (int tab = 0; tab < working; ++tab) {
            W window(env);
            window.showOnTab(tab);
            window.activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(&window)) << name;
            QWidget* focused = QApplication::focusWidget();
            ASSERT_NE(focused, nullptr) << name << " tab " << tab;
            // A combo box's editor reports as its line edit.
            if (auto* box = qobject_cast<QComboBox*>(focused->parentWidget())) focused = box;
            EXPECT_TRUE(window.page(tab)->isAncestorOf(focused)) << name << " tab " << tab;
            EXPECT_TRUE(takesInput(focused)) << name << " tab " << tab << " " << focused->metaObject()->className();
        }
    }
};

TEST_F(OpeningFocusTest, EveryTabOfEveryFunctionalWindowOpensWithTheFocusInAField)
{
    expectEveryTabOpensInAField<TablesWindow>("tables");
    expectEveryTabOpensInAField<StockWindow>("stock");
    expectEveryTabOpensInAField<TreasuryWindow>("treasury");
    expectEveryTabOpensInAField<JournalsWindow>("journals");
    expectEveryTabOpensInAField<UtilitiesWindow>("utilities");
}

TEST_F(OpeningFocusTest, TheParametersWindowOpensOnTheNewAccessCode)
{
    ParametersWindow window(env);
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    const auto* field = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    ASSERT_NE(field, nullptr);
    EXPECT_FALSE(field->isReadOnly());
    EXPECT_EQ(field->accessibleDescription(), QStringLiteral("Code d'accès au logiciel:"));
}
