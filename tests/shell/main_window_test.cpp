// The main window: its menus and toolbar as the user sees them, and their way to the dispatch.
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

#include "data_fixture.h"
#include "shell/main_window.h"

namespace {

// Records one call that reached a procedure: the target and the tab it was given. The defaulted ==
// lets whole vectors of calls be compared at once.
struct Opened {
    MainTarget target;
    int tab;
    bool operator==(const Opened&) const = default;
};

// Each menu as "title", then "identifier:text" per item and "—" per separator.
QStringList menuLines(QMainWindow& window)
{
    // Reads the bar back as the user sees it. The item's identifier comes from its action's data,
    // so a wrong identifier shows here as well as a wrong text.
    QStringList lines;
    for (QAction* menuAction : window.menuBar()->actions()) {
        lines.append(menuAction->text());
        for (QAction* item : menuAction->menu()->actions())
            lines.append(item->isSeparator() ? QStringLiteral("—") : item->data().toString() + u':' + item->text());
    }
    return lines;
}

// The index-th button of the toolbar (buttons and separators alternate).
QToolButton* toolbarButton(QMainWindow& window, int index)
{
    QToolBar* toolbar = window.findChild<QToolBar*>();
    // Button index maps to action 2 × index because a separator follows each button, so index 19
    // is action 38, identifier 119. widgetForAction gives the QToolButton that a mouse click
    // needs.
    return qobject_cast<QToolButton*>(toolbar->widgetForAction(toolbar->actions().at(2 * index)));
}

QAction* menuItem(QMainWindow& window, const QString& text)
{
    // Texts are compared without their '&', so callers write the words as shown. An unknown text
    // records a test failure and yields nullptr.
    for (QAction* menuAction : window.menuBar()->actions())
        for (QAction* item : menuAction->menu()->actions())
            if (withoutMnemonic(item->text()) == text) return item;
    ADD_FAILURE() << "no menu item " << qUtf8Printable(text);
    return nullptr;
}

} // namespace

class MainWindowTest : public DataFixture {
protected:
    MainProcedures recorder()
    {
        MainProcedures procedures;
        // Every target except EndProgram gets a procedure that only appends its target and tab to
        // opened, so the tests see where the dispatch went without opening a window. The end of
        // the program is watched through exitCodes instead.
        for (MainTarget target : {MainTarget::Tables, MainTarget::Stock, MainTarget::Treasury, MainTarget::Journals,
                                  MainTarget::Utilities, MainTarget::Parameters})
            procedures[target] = [this, target](Env&, int tab) { opened.push_back({target, tab}); };
        return procedures;
    }
    QToolBar* toolbar() { return window.findChild<QToolBar*>(); }

    // Declared before window, so it is constructed first and destroyed last. The procedures handed
    // to window push into it through this.
    std::vector<Opened> opened;
    MainWindow window{env, recorder()};
};

TEST_F(MainWindowTest, ShowsTheTitleThePictureOnGreyAndTheSixMenus)
{
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Varkel 2020 (Logiciel de gestion commerciale - Version 20)"));
    const auto* presentation = qobject_cast<QLabel*>(window.centralWidget());
    ASSERT_NE(presentation, nullptr);
    // The presentation picture keeps its 1020 × 556 size, centred on a grey window colour of 100,
    // 100, 100.
    EXPECT_EQ(presentation->pixmap().size(), QSize(1020, 556));
    EXPECT_EQ(presentation->alignment(), Qt::AlignCenter);
    EXPECT_EQ(presentation->palette().color(QPalette::Window), QColor(100, 100, 100));

    // "&" marks the letters of the keyboard: Alt and a menu's letter opens it, an item's letter
    // chooses it in its open menu.
    const QStringList expected = QString::fromUtf8(
        "&Tables|1:Table des &produits|2:Table des &Clients-fournisseurs|"
        "&Mouvement du stock|10:&Réceptions|11:&Livraisons|12:&Factures ventes|13:Facture &proforma|"
        "14:Ré&gularisation manuelle du stock (BRS)|—|15:&Journal de stock (pmp)|16:Journal de stock (prix de &vente)|—|"
        "17:Fiche de &stock|—|18:&Bon de commande|"
        "T&résorerie|20:Opérations de &caisse|21:Opérations de &banque|—|22:Versements &reçus|23:Versements émi&s|—|"
        "24:Fiche Client-Fournisseur (&détails)|25:Fiche Client-Fournisseur (c&umuls)|26:&Etat global des soldes|—|"
        "27:&Marge bénéficiaire|"
        "&Journaux|31:Journal des &réceptions|32:Journal des &livraisons|33:Journal des &factures|—|34:Journal de &caisse|"
        "35:Journal de &banque|—|36:Journal des &versements espèce|"
        "&Utilitaires|40:&Sauvegarde|41:&Restauration|42:&Clôture de l'exercice|43:&Initialisation de fichiers|"
        "44:Contrôle &général|"
        "&Paramètres|50:Paramètres de &gestion|51:Paramètres de &sécurité|—|99:&Fin de session").split(u'|');
    // Each line pairs an identifier with its text, so this one comparison checks the order, the
    // separators, the mnemonics and the identifiers the dispatch receives. 99, Fin de session,
    // sits last in the Paramètres menu.
    EXPECT_EQ(menuLines(window), expected);
}

TEST_F(MainWindowTest, TheToolbarHasButtons100To120ThenFillers)
{
    const QList<QAction*> actions = toolbar()->actions();
    // 21 buttons, each followed by a separator, give 42 actions. Fillers, added only when the
    // width allows, come in the same button-separator pairs.
    ASSERT_GE(actions.size(), 42);
    ASSERT_EQ(actions.size() % 2, 0);
    for (qsizetype i = 0; i < actions.size(); i += 2) {
        EXPECT_FALSE(actions[i]->isSeparator()) << i;
        EXPECT_TRUE(actions[i + 1]->isSeparator()) << i; // a separator after each button
        // Pairs 0 to 20 are buttons 100 to 120; later pairs are fillers.
        if (i / 2 <= 20) {
            EXPECT_EQ(actions[i]->data().toInt(), 100 + i / 2);
        } else {
            EXPECT_FALSE(actions[i]->data().isValid()); // fillers carry no identifier
        }
    }
    // Action 22 is pair 11, identifier 111, and action 38 is pair 19, identifier 119.
    EXPECT_EQ(actions[0]->toolTip(), QStringLiteral("Table des produits"));
    EXPECT_EQ(actions[22]->toolTip(), QStringLiteral("Etat global des soldes"));
    EXPECT_EQ(actions[38]->toolTip(), QStringLiteral("Fin de session"));
    EXPECT_FALSE(actions[0]->icon().isNull());
    EXPECT_EQ(actions[0]->icon().availableSizes().value(0), QSize(40, 40));
}

TEST_F(MainWindowTest, MenuItemsAndToolbarButtonsReachTheDispatch)
{
    // Seven menu items are triggered: one per menu plus the second Paramètres item. Each trigger
    // goes straight to the dispatch without the window being shown.
    menuItem(window, QStringLiteral("Réceptions"))->trigger();
    menuItem(window, QStringLiteral("Table des Clients-fournisseurs"))->trigger();
    menuItem(window, QStringLiteral("Marge bénéficiaire"))->trigger();
    menuItem(window, QStringLiteral("Journal des versements espèce"))->trigger();
    menuItem(window, QStringLiteral("Contrôle général"))->trigger();
    menuItem(window, QStringLiteral("Paramètres de gestion"))->trigger();
    menuItem(window, QStringLiteral("Paramètres de sécurité"))->trigger(); // where the access codes are set
    // The window is shown only now, before the toolbar clicks, which go to its buttons.
    window.show();
    // Buttons 0, 7, 11, 16, 17 and 18 are identifiers 100, 107, 111, 116, 117 and 118. Button 20,
    // identifier 120, has no action and must add nothing. 119 is left out because it ends the
    // program.
    for (int index : {0, 7, 11, 16, 17, 18, 20}) QTest::mouseClick(toolbarButton(window, index), Qt::LeftButton);
    // A filler exists only when the toolbar is wide enough, and its click must also record
    // nothing.
    if (toolbar()->actions().size() > 42) QTest::mouseClick(toolbarButton(window, 21), Qt::LeftButton); // a filler
    EXPECT_EQ(opened, (std::vector<Opened>{{MainTarget::Stock, 0},
                                           {MainTarget::Tables, 1},
                                           {MainTarget::Treasury, 7},
                                           {MainTarget::Journals, 5},
                                           {MainTarget::Utilities, 4},
                                           {MainTarget::Parameters, 0},
                                           {MainTarget::Parameters, 0},
                                           {MainTarget::Tables, 0},    // 100
                                           {MainTarget::Stock, 5},     // 107
                                           {MainTarget::Treasury, 6},  // 111
                                           {MainTarget::Utilities, 3},  // 116
                                           {MainTarget::Utilities, 4},  // 117
                                           {MainTarget::Utilities, 0}})); // 118
    EXPECT_TRUE(exitCodes.empty());
}

TEST_F(MainWindowTest, FinDeSessionTheExitButtonAndClosingEndTheProgram)
{
    window.show();
    // Fin de session ends with exit code 0, hides the window and closes the store.
    menuItem(window, QStringLiteral("Fin de session"))->trigger();
    EXPECT_EQ(exitCodes, std::vector<int>{0});
    EXPECT_FALSE(window.isVisible());
    EXPECT_FALSE(store.isOpen());

    // A second window on the same env. Button 19 is identifier 119, the toolbar's exit.
    MainWindow second(env, recorder());
    second.show();
    QTest::mouseClick(toolbarButton(second, 19), Qt::LeftButton);
    EXPECT_EQ(exitCodes, (std::vector<int>{0, 0}));

    MainWindow third(env, recorder());
    third.show();
    // Closing the window by its frame also ends the program with code 0.
    third.close();
    EXPECT_EQ(exitCodes, (std::vector<int>{0, 0, 0}));
    EXPECT_TRUE(opened.empty());
}

TEST_F(MainWindowTest, OpensActiveAndEachMenuOpensWithAltAndItsLetter)
{
    // open() is used rather than show(), because the window must be active for Alt and F10 to
    // reach its menu bar.
    window.open();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    EXPECT_EQ(QApplication::activeWindow(), &window); // the keyboard reaches the menus at once

    // Alt and the menu's letter, the arrows down to an item (over the separators), Return.
    const struct {
        Qt::Key letter;
        int downs;
        Opened opened;
    } cases[] = {
        {Qt::Key_T, 1, {MainTarget::Tables, 1}},     // Table des Clients-fournisseurs
        {Qt::Key_M, 8, {MainTarget::Stock, 8}},      // Bon de commande
        {Qt::Key_R, 7, {MainTarget::Treasury, 7}},   // Marge bénéficiaire
        {Qt::Key_J, 5, {MainTarget::Journals, 5}},   // Journal des versements espèce
        {Qt::Key_U, 2, {MainTarget::Utilities, 2}},  // Clôture de l'exercice
        {Qt::Key_P, 0, {MainTarget::Parameters, 0}}, // Paramètres de gestion
    };
    std::vector<Opened> expected;
    for (const auto& c : cases) {
        // Opening a menu with Alt and its letter highlights the first item, so downs counts the
        // items after it, skipping separators: in Trésorerie, 7 downs pass items 20 to 26 and land
        // on 27, tab 7.
        QTest::keyClick(&window, c.letter, Qt::AltModifier);
        // The opened menu is found as the active popup. A letter that matches no menu leaves it
        // null and ends the test.
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_NE(menu, nullptr) << c.letter;
        for (int i = 0; i < c.downs; ++i) QTest::keyClick(menu, Qt::Key_Down);
        QTest::keyClick(menu, Qt::Key_Return);
        // Return chooses the item and closes the popup, so the next Alt press starts with no menu
        // open.
        EXPECT_EQ(QApplication::activePopupWidget(), nullptr) << c.letter;
        expected.push_back(c.opened);
        EXPECT_EQ(opened, expected) << c.letter;
    }

    // In an open menu, an item's letter chooses it.
    QTest::keyClick(&window, Qt::Key_M, Qt::AltModifier);
    ASSERT_NE(QApplication::activePopupWidget(), nullptr);
    // F is the letter of Factures ventes, identifier 12, tab 2. Pressed alone in the open menu, it
    // chooses the item without Return.
    QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_F);
    expected.push_back({MainTarget::Stock, 2}); // Factures ventes
    EXPECT_EQ(opened, expected);
    EXPECT_TRUE(exitCodes.empty());
}

TEST_F(MainWindowTest, F10OpensTheFirstMenuAndTheArrowsGoOnToTheOthers)
{
    window.open();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    QTest::keyClick(&window, Qt::Key_F10);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->title(), QStringLiteral("&Tables"));
    // Right closes Tables and opens the next menu, so the active popup is read again.
    QTest::keyClick(menu, Qt::Key_Right);
    menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->title(), QStringLiteral("&Mouvement du stock"));
    // Down to the fourth item of the menu, whatever the arrows start from.
    for (int i = 0; i < 12 && menu->activeAction() != menu->actions().at(3); ++i) QTest::keyClick(menu, Qt::Key_Down);
    QTest::keyClick(menu, Qt::Key_Return);
    EXPECT_EQ(opened, (std::vector<Opened>{{MainTarget::Stock, 3}})); // Facture proforma
    // Escape closes an open menu and leaves everything as it was.
    QTest::keyClick(&window, Qt::Key_F10);
    ASSERT_NE(QApplication::activePopupWidget(), nullptr);
    // Escape closes the menu, and only the proforma call stays recorded.
    QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    EXPECT_EQ(opened.size(), 1u);
}
