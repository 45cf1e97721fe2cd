// The journals window's dispatch: opening on a tab prepares it, F8 and F2 reach the journal of
// the current tab (and only those keys), Return walks the period and filters, the buttons, FERMER.
#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QFile>
#include <QSettings>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

#include "journals/journal_tabs.h"
#include "journals/journals_window.h"
#include "ledger_fixture.h"
#include "recording_canvas.h"
#include "widget_finders.h"
#include "widgets/list_table.h"

using namespace Qt::StringLiterals;

namespace {

// Fixture with a small ledger: one product, two client-suppliers, two families, one reception,
// delivery and invoice line, a cash payment on the delivery, one cash and one bank operation, and
// opening balances. The window is built on the fixture's environment and prints through a printer
// choice that records jobs.
class JournalsWindowTest : public LedgerFixture {
protected:
    JournalsWindowTest()
    {
        // Fixing today at 14/03/2026 makes each tab's default period run from 01/03/2026 to
        // 14/03/2026, as the checks on from and to expect.
        clock.day = QDate(2026, 3, 14);
        addProduct(1, u"LIANTS"_s, u"CIMENT 50KG"_s);
        addClientSupplier(1, u"SARL ATLAS"_s);
        addClientSupplier(2, u"ETS BENALI"_s);
        exec(DB_FAM, u"insert into ffam (fam) values ('LIANTS'), ('BRIQUES')"_s);
        // Quantities and amounts are in hundredths: the delivery line below, 200 at 95000 for
        // 190000, comes out in the export as 2,00, 950,00 and 1900,00.
        addLine(DB_BR, 1, u"02/03/2026"_s, 1, 1, 1000, 85000, 850000);
        addLine(DB_BL, 1, u"03/03/2026"_s, 2, 1, 200, 95000, 190000);
        // The 100000 paid ESPECE on this delivery is the 1 000.00 that the cash tab adds to the
        // position.
        addSummary(DB_BL, 1, u"03/03/2026"_s, 2, 190000, 0, 100000, u"ESPECE"_s);
        addLine(DB_FACV, 1, u"04/03/2026"_s, 2, 1, 100, 95000, 95000);
        addCashOperation(1, u"05/03/2026"_s, 0, 20000, u"LOYER"_s);
        addBankOperation(1, u"06/03/2026"_s, 300000, 0, u"VIREMENT RECU"_s);
        // Cash opens at 50000, which reads 500.00, and bank at 0; both end up in fSitres as
        // sicaisse and sibank.
        setOpeningBalances(50000, 0);
        // Jobs land in printers.jobs rather than on paper, so the print tests can count them and
        // search their text.
        window.setPrinterChoice(&printers);
    }
    // Waits until the window is active, because press() targets whichever widget holds focus and
    // the keys would otherwise go astray.
    void open(int tab)
    {
        window.showOnTab(tab);
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }
    void press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        // Falls back to the window when nothing has focus, so keys take the same route a user's
        // would, through the focused field.
        QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : &window;
        QTest::keyClick(target, static_cast<Qt::Key>(key), modifiers);
    }
    // The static_cast relies on every page index given here holding a JournalTab.
    JournalTab* tab(int index) const { return static_cast<JournalTab*>(window.page(index)); }
    // Also accepts a focused child, since an editable combo box passes focus to its line edit.
    bool hasFocus(QWidget* widget) const
    {
        QWidget* focused = QApplication::focusWidget();
        return focused && (focused == widget || widget->isAncestorOf(focused));
    }

    // Declared before the window, so it is built first and destroyed after it.
    RecordingPrinterChoice printers;
    JournalsWindow window{env};
};

// The check is made for every index from 0 to TAB_COUNT - 1: F2 and F8 are accepted, and every
// other listed event is refused.
TEST_F(JournalsWindowTest, OnlyF2AndF8ActAndOnEveryJournal)
{
    for (int index = 0; index < JournalsWindow::TAB_COUNT; ++index) {
        EXPECT_TRUE(window.handlesKey(index, EV_F2)) << index;
        EXPECT_TRUE(window.handlesKey(index, EV_F8)) << index;
        for (int event : {EV_F1, EV_F3, EV_F4, EV_F5, EV_F6, EV_F12, EV_ALT_DELETE, EV_ESCAPE})
            EXPECT_FALSE(window.handlesKey(index, event)) << index << " " << event;
    }
}

TEST_F(JournalsWindowTest, EachTabOpensOnTheMonthSoFarWithItsListsAndTheFocusOnItsPeriod)
{
    for (int index = 0; index < JournalsWindow::TAB_COUNT; ++index) {
        // A new window for each tab, so each one starts from its opening state and not from one
        // left by the previous tab.
        JournalsWindow fresh(env);
        fresh.showOnTab(index);
        fresh.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&fresh));
        auto* shownTab = static_cast<JournalTab*>(fresh.page(fresh.tabs()->currentIndex()));
        EXPECT_EQ(datePickerText(shownTab->from), u"01/03/2026"_s) << index;
        EXPECT_EQ(datePickerText(shownTab->to), u"14/03/2026"_s) << index;
        EXPECT_EQ(QApplication::focusWidget(), shownTab->from) << index;
        // Opening prepares the period but shows nothing until F8 or the show button.
        EXPECT_TRUE(shownTab->list->rows().isEmpty()) << index;
    }
    open(JournalsWindow::TAB_DELIVERIES);
    DocumentJournalTab* deliveries = window.documentTab(DocumentJournal::Deliveries);
    // Only ETS BENALI of the two client-suppliers is offered in the name list.
    ASSERT_EQ(deliveries->name->count(), 1);
    EXPECT_EQ(deliveries->name->itemText(0), u"ETS BENALI"_s);
    // The two rows inserted into ffam.
    EXPECT_EQ(deliveries->family->count(), 2);
    EXPECT_TRUE(deliveries->name->currentText().isEmpty());

    // The cash tab shows the position at once: 500 - 200 + 1 000 received with the delivery.
    window.tabs()->setCurrentIndex(JournalsWindow::TAB_CASH);
    EXPECT_EQ(window.cashTab()->openingBalance->text(), u"500.00"_s);
    EXPECT_EQ(window.cashTab()->finalBalance->text(), u"1 300.00"_s);
    EXPECT_TRUE(dialogs.shown.empty());
}

// For the document journals, two rows means the one line and its total row.
TEST_F(JournalsWindowTest, F8ShowsAndF2PrintsTheJournalOfTheCurrentTab)
{
    const struct {
        int tab;
        int rows;
        const char* title;
    } journals[] = {
        {JournalsWindow::TAB_RECEPTIONS, 2, "JOURNAL DES RECEPTIONS"},
        {JournalsWindow::TAB_DELIVERIES, 2, "JOURNAL DES LIVRAISONS"},
        {JournalsWindow::TAB_INVOICES, 2, "JOURNAL DES FACTURES"},
        {JournalsWindow::TAB_CASH, 3, "JOURNAL DE CAISSE"},
        {JournalsWindow::TAB_BANK, 2, "JOURNAL DE BANQUE"},
        {JournalsWindow::TAB_CASH_PAYMENTS, 2, "JOURNAL DES VERSEMENTS ESPECE"},
    };
    open(JournalsWindow::TAB_RECEPTIONS);
    for (const auto& journal : journals) {
        window.tabs()->setCurrentIndex(journal.tab);
        // F8 goes through the focused widget and reaches only the tab now current.
        press(Qt::Key_F8);
        EXPECT_EQ(tab(journal.tab)->list->rows().size(), journal.rows) << journal.title;
        // After a show, the progress bar stands at its maximum.
        EXPECT_EQ(tab(journal.tab)->progress->value(), tab(journal.tab)->progress->maximum()) << journal.title;
        // A period changed without showing again: the printout keeps the period of its rows.
        tab(journal.tab)->from->setDate(QDate(2026, 3, 10));
        press(Qt::Key_F2);
        ASSERT_FALSE(printers.jobs.empty());
        EXPECT_TRUE(printers.last().hasText(QString::fromUtf8(journal.title))) << journal.title;
        EXPECT_TRUE(printers.last().hasText(u"PERIODE DU: 01/03/2026 AU 14/03/2026"_s)) << journal.title;
    }
    // Six jobs, one per journal.
    EXPECT_EQ(printers.jobs.size(), 6u);
    EXPECT_EQ(window.cashTab()->list->rows().rows.back()[TJ_BALANCE], u"1 300.00"_s);
    // Each key acted on its own tab only.
    EXPECT_EQ(tab(JournalsWindow::TAB_RECEPTIONS)->list->rows().rows[0][DJ_DESIGNATION], u"CIMENT 50KG"_s);
    EXPECT_TRUE(dialogs.shown.empty());
}

TEST_F(JournalsWindowTest, EveryJournalHasItsPreviewAndCtrlF2PreviewsItWithoutPrinting)
{
    open(JournalsWindow::TAB_DELIVERIES);
    // Each of the TAB_COUNT journals has a print button that comes with its preview.
    EXPECT_EQ(printButtonsWithTheirPreview(window), JournalsWindow::TAB_COUNT);
    press(Qt::Key_F8);
    // Ctrl+F2 opens the preview of the rows just shown, and no job is recorded.
    press(Qt::Key_F2, Qt::ControlModifier);
    QPrintPreviewDialog* preview = shownPreview(window);
    ASSERT_NE(preview, nullptr);
    EXPECT_EQ(preview->windowTitle(), u"Aperçu avant impression - Journal des livraisons 01/03/2026 au 14/03/2026"_s);
    EXPECT_EQ(previewPageCount(preview), 1);
    preview->close();
    EXPECT_TRUE(printers.jobs.empty());
    EXPECT_TRUE(dialogs.shown.empty());
}

// Return moves from start date to end date, then to name, then to family, and on the last field it
// shows the journal.
TEST_F(JournalsWindowTest, ReturnWalksThePeriodAndTheFiltersAndShowsTheJournalOnTheLast)
{
    open(JournalsWindow::TAB_RECEPTIONS);
    DocumentJournalTab* receptions = window.documentTab(DocumentJournal::Receptions);
    press(Qt::Key_Return);
    EXPECT_TRUE(hasFocus(receptions->to));
    press(Qt::Key_Return);
    EXPECT_TRUE(hasFocus(receptions->name));
    // Typing in lower case completes to the stored upper-case name.
    QTest::keyClicks(receptions->name->lineEdit(), u"sarl atlas"_s);
    EXPECT_EQ(receptions->name->currentText(), u"SARL ATLAS"_s);
    press(Qt::Key_Return);
    EXPECT_TRUE(hasFocus(receptions->family));
    // Nothing is shown while the walk is still on a filter.
    EXPECT_TRUE(receptions->list->rows().isEmpty());
    press(Qt::Key_Return);
    // With the name filter set, the reception line of SARL ATLAS and the total row.
    ASSERT_EQ(receptions->list->rows().size(), 2);
    EXPECT_EQ(receptions->list->rows().rows[0][DJ_NAME], u"SARL ATLAS"_s);

    // A period whose end comes first says so.
    receptions->to->setDate(QDate(2026, 2, 1));
    // An end of 01/02/2026 before a start of 01/03/2026 raises the error and empties the list. The
    // trailing space is part of the message.
    press(Qt::Key_Return);
    EXPECT_EQ(shown(), std::vector<ShownBox>{error("Dates incorrectes ! ")});
    EXPECT_TRUE(receptions->list->rows().isEmpty());

    // On the bank tab Return goes from the start to the end of the period, then shows it.
    window.tabs()->setCurrentIndex(JournalsWindow::TAB_BANK);
    press(Qt::Key_Return);
    EXPECT_TRUE(hasFocus(window.bankTab()->to));
    press(Qt::Key_Return);
    EXPECT_EQ(window.bankTab()->list->rows().size(), 2);
}

// Printing before any show gives the "nothing to print" error; after a show, the same button
// records one job.
TEST_F(JournalsWindowTest, ButtonsDoWhatTheirKeysDoAndFermerCloses)
{
    open(JournalsWindow::TAB_INVOICES);
    DocumentJournalTab* invoices = window.documentTab(DocumentJournal::Invoices);
    invoices->printButton->click();
    EXPECT_EQ(shown(), std::vector<ShownBox>{error("Il n'y a rien à imprimer ! ")});
    invoices->showButton->click();
    EXPECT_EQ(invoices->list->rows().size(), 2);
    invoices->printButton->click();
    EXPECT_EQ(printers.jobs.size(), 1u);

    // "Modifier le solde initial" stores the balance typed above it, for its own book only.
    window.tabs()->setCurrentIndex(JournalsWindow::TAB_BANK);
    // Adding 300000 from the bank operation, that is 3 000.00, to the 2 000 typed gives the final
    // 5 000.00.
    window.bankTab()->openingBalance->setText(u"2000"_s);
    window.bankTab()->changeOpeningButton->click();
    EXPECT_EQ(window.bankTab()->finalBalance->text(), u"5 000.00"_s);
    // Bank is stored as 200000 in hundredths, while the cash figure keeps its 50000.
    EXPECT_EQ(rows(DB_SITRES, u"select sicaisse, sibank from fSitres"_s), (Rows{{u"50000"_s, u"200000"_s}}));

    // The index just past the journals is FERMER, and selecting it closes the window.
    window.tabs()->setCurrentIndex(JournalsWindow::TAB_COUNT);
    EXPECT_FALSE(window.isVisible());
}

// Settings go to a file in the test folder, and the folder dialog is answered with that folder, so
// the export lands where the test reads it.
TEST_F(JournalsWindowTest, CtrlEOnAJournalWritesItsRowsIntoAFileNamedAfterItsPeriod)
{
    window.setSettings(std::make_unique<QSettings>(dir.filePath(u"settings.ini"_s), QSettings::IniFormat));
    dialogs.folders = {dir.path()};
    open(JournalsWindow::TAB_DELIVERIES);
    press(Qt::Key_F8);
    // A period changed without showing again: the file keeps the period of its rows.
    tab(JournalsWindow::TAB_DELIVERIES)->from->setDate(QDate(2026, 3, 10));
    // Ctrl+E is sent to the list of the tab.
    tab(JournalsWindow::TAB_DELIVERIES)->list->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_E, Qt::ControlModifier);

    QFile csv(dir.filePath(u"Journal des livraisons 01-03-2026 au 14-03-2026.csv"_s));
    ASSERT_TRUE(csv.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = csv.readAll().split('\n');
    ASSERT_EQ(lines.size(), 4); // the titles, the delivery line and the total, the empty end
    // A UTF-8 byte order mark, then the titles separated by semicolons. The trailing \r shows that
    // lines end with CRLF, since the split is on \n only.
    EXPECT_EQ(lines[0], QByteArray("\xEF\xBB\xBF" "Date;N\xC2\xB0 BL;DESIGNATION DU PRODUIT;Qt\xC3\xA9;P. U.;MONTANT;C L I E N T\r"));
    // Decimal commas, and the period of the rows shown and not the edited start date.
    EXPECT_TRUE(lines[1].startsWith("03/03/2026;1;CIMENT 50KG;2,00;950,00;1900,00;")) << lines[1].constData();
}

TEST_F(JournalsWindowTest, CtrlFFiltersTheJournalShownAndEscapeClearsTheFilter)
{
    open(JournalsWindow::TAB_RECEPTIONS);
    window.tabs()->setCurrentIndex(JournalsWindow::TAB_CASH);
    press(Qt::Key_F8);
    ListTable* cash = window.cashTab()->list;
    ASSERT_EQ(cash->rows().size(), 3);
    // Of the six journals' fields, the one of the tab shown.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F, Qt::ControlModifier);
    ASSERT_EQ(QApplication::focusWidget(), cash->filterField());
    QTest::keyClicks(cash->filterField(), u"loyer"_s);
    // QTRY_COMPARE retries until the filtered count reaches one, so a delayed filter is still
    // caught. Lower-case "loyer" matches "LOYER".
    QTRY_COMPARE(cash->model()->rowCount(), 1);
    EXPECT_EQ(cash->model()->index(0, TJ_LABEL).data().toString(), u"LOYER  N° de caisse : 1"_s);
    // F2 prints the whole journal, not the rows shown.
    press(Qt::Key_F2);
    ASSERT_EQ(printers.jobs.size(), 1u);
    EXPECT_TRUE(printers.last().hasText(u"REGT ESPECE LIVRAISON N° 1"_s));
    // The export takes the rows shown.
    window.setSettings(std::make_unique<QSettings>(dir.filePath(u"settings.ini"_s), QSettings::IniFormat));
    dialogs.folders = {dir.path()};
    cash->setFocus();
    // Here the export writes the single row left visible by the filter.
    QTest::keyClick(cash, Qt::Key_E, Qt::ControlModifier);
    QFile csv(dir.filePath(u"Journal de caisse 01-03-2026 au 14-03-2026.csv"_s));
    ASSERT_TRUE(csv.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = csv.readAll().split('\n');
    ASSERT_EQ(lines.size(), 3); // the titles, the one row shown, the empty end
    EXPECT_TRUE(lines[1].contains("LOYER")) << lines[1].constData();
    // Clears whatever boxes the export showed before the Escape checks.
    dialogs.takeShown();
    cash->filterField()->setFocus();

    // The first Escape only empties the filter and brings back all three rows.
    press(Qt::Key_Escape);
    EXPECT_TRUE(cash->filterField()->text().isEmpty());
    EXPECT_EQ(cash->model()->rowCount(), 3);
    // In an empty field Escape is the window's again, which keeps it open.
    press(Qt::Key_Escape);
    EXPECT_TRUE(window.isVisible());
}

} // namespace
