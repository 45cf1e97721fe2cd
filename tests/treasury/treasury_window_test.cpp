// The treasury window's dispatch: which keys act on which tab, the Return chains, the tab
// initialisations (opening on a tab included), the buttons and check boxes, the statement rows
// that lead to documents, and closing.
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

#include "widget_finders.h"
#include "recording_canvas.h"
#include "treasury/book_tab.h"
#include "treasury/global_balance_tab.h"
#include "treasury/margin_tab.h"
#include "treasury/payment_tab.h"
#include "treasury/statement_tab.h"
#include "treasury/statements.h"
#include "treasury/treasury_window.h"
#include "treasury_fixture.h"
#include "widgets/list_table.h"

using namespace Qt::StringLiterals;

namespace {

// Each test gets a window over two partners, client 1 at 2 000.00 and supplier 2 at -1 000.00. The
// window prints to a recording printer and opens stock documents through a hook that only records
// what was asked for.
class TreasuryWindowTest : public TreasuryFixture {
protected:
    TreasuryWindowTest()
    {
        addClientSupplier(1, u"BATIR PLUS"_s, 200000, u"C"_s);
        addClientSupplier(2, u"SARL ATLAS"_s, -100000, u"F"_s);
        // Printing goes to the recording printer, so the tests can count jobs and search the text
        // drawn on them.
        window.setPrinterChoice(&printers);
        // Each request is captured as a (tab, number) pair. The statement tests can then check
        // where a row leads without opening another window.
        window.setStockDocumentOpener([this](int tab, qint64 number) { openedDocuments.emplace_back(tab, number); });
    }
    // Opens the window on a tab as openTreasuryWindow does, without its loop.
    void open(int tab)
    {
        window.open(tab);
        window.activateWindow();
        // Key presses go to the focused widget, so the test cannot go on until the window really
        // is active.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }
    // A key pressed in the widget that has the focus, as the user does.
    void press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        // When nothing has focus, the key goes to the window itself so that its dispatcher still
        // receives it.
        QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : &window;
        QTest::keyClick(target, static_cast<Qt::Key>(key), modifiers);
    }
    void typeIn(QWidget* widget, const QString& text)
    {
        focus(widget);
        // keyClicks types one character at a time. Per-key behaviour, such as capitals or live
        // balances, therefore runs as it does for a user.
        QTest::keyClicks(QApplication::focusWidget(), text);
    }
    void focus(QWidget* widget)
    {
        widget->setFocus();
        // Focus changes arrive as events. Processing them lets focusWidget report the new widget
        // before the next key press.
        QApplication::processEvents();
    }
    bool hasFocus(QWidget* widget) const
    {
        QWidget* focused = QApplication::focusWidget();
        // An editable combo box hands focus to an inner child, so a focused descendant counts as
        // the widget having focus.
        return focused && (focused == widget || widget->isAncestorOf(focused));
    }
    void selectTab(int index) { window.tabs()->setCurrentIndex(index); }

    RecordingPrinterChoice printers;
    // Requests are kept in order as (tab index, document number). The statement test expects tab 1
    // for deliveries and tab 0 for receptions.
    std::vector<std::pair<int, qint64>> openedDocuments;
    // Members initialise in declaration order. cash and received are read from window, so they
    // must stay declared after it.
    TreasuryWindow window{env};
    BookTab* cash = window.cashTab();
    PaymentTab* received = window.receivedTab();
};

TEST_F(TreasuryWindowTest, EachTabHasItsKeysAndOnlyThose)
{
    using W = TreasuryWindow;
    const struct {
        int event;
        std::vector<int> tabs;
    } table[] = {
        {EV_F2, {W::TAB_RECEIVED, W::TAB_ISSUED, W::TAB_DETAILED_STATEMENT, W::TAB_CUMULATIVE_STATEMENT, W::TAB_GLOBAL_BALANCES, W::TAB_MARGIN}},
        {EV_F5, {W::TAB_CASH, W::TAB_BANK, W::TAB_RECEIVED, W::TAB_ISSUED}},
        {EV_F6, {W::TAB_CASH, W::TAB_BANK, W::TAB_RECEIVED, W::TAB_ISSUED}},
        {EV_F8, {W::TAB_DETAILED_STATEMENT, W::TAB_CUMULATIVE_STATEMENT, W::TAB_GLOBAL_BALANCES, W::TAB_MARGIN}},
        {EV_F9, {W::TAB_CASH, W::TAB_BANK}},
        {EV_ALT_DELETE, {W::TAB_CASH, W::TAB_BANK, W::TAB_RECEIVED, W::TAB_ISSUED}},
        {EV_F1, {}},
        {EV_F3, {}},
        {EV_F4, {}},
        {EV_F12, {}},
        {EV_ESCAPE, {}},
    };
    // Every event is checked on every tab. A key handled on an unlisted tab fails just as a
    // missing one does, and the events with empty lists must be handled nowhere.
    for (const auto& row : table)
        for (int tab = 0; tab < W::TAB_COUNT; ++tab) {
            const bool expected = std::find(row.tabs.begin(), row.tabs.end(), tab) != row.tabs.end();
            EXPECT_EQ(window.handlesKey(tab, row.event), expected) << "event " << row.event << " tab " << tab;
        }
}

TEST_F(TreasuryWindowTest, OpeningOnATabInitialisesItAsSelectingItDoes)
{
    // A received payment numbered 4 of 10.00 in cash and a cash receipt of 1 500.00 give the
    // figures checked at opening.
    addPayment("fVerR", 4, 1, 1000, u"ESPECE"_s);
    addOperation(DB_CAISSE, 1, 150000, 0, u"VENTE"_s);
    open(TreasuryWindow::TAB_RECEIVED);
    // The proposed number is the highest stored plus one: 4 + 1 = 5. The mode starts at ESPECE.
    EXPECT_EQ(received->number->text(), u"5"_s);
    EXPECT_EQ(received->mode->currentText(), u"ESPECE"_s);
    EXPECT_TRUE(hasFocus(received->name));
    // Both positions are shown at opening.
    EXPECT_EQ(cash->newBalance->text(), u"1 510.00"_s); // with the payment received in cash
    // The bank has no operations and no opening balance, so its position is 0.00.
    EXPECT_EQ(window.bankTab()->newBalance->text(), u"0.00"_s);

    selectTab(TreasuryWindow::TAB_CASH);
    // Cash operation 1 exists, so the cash tab proposes 2, puts focus on the receipt and dates the
    // entry today.
    EXPECT_EQ(cash->number->text(), u"2"_s);
    EXPECT_TRUE(hasFocus(cash->receipt));
    EXPECT_EQ(cash->date->date(), clock.today());
    // The margin and detailed statement periods start on 1 March 2026 and end on the fixture
    // clock's today.
    EXPECT_EQ(window.marginTab()->from->date(), QDate(2026, 3, 1));
    EXPECT_EQ(window.detailedStatementTab()->from->date(), QDate(2026, 3, 1));
    EXPECT_EQ(window.detailedStatementTab()->to->date(), clock.today());

    // Closing and reopening on another tab shows that opening initialises whichever tab is asked
    // for.
    window.close();
    open(TreasuryWindow::TAB_MARGIN);
    EXPECT_TRUE(hasFocus(window.marginTab()->family));
    EXPECT_TRUE(window.marginTab()->allFamilies->isChecked());
    EXPECT_TRUE(dialogs.shown.empty());
    // The received tab's name picker offers both partners.
    EXPECT_EQ(namesOffered(received->name).size(), 2);
}

TEST_F(TreasuryWindowTest, ReturnWalksTheCashEntryToItsSave)
{
    open(TreasuryWindow::TAB_CASH);
    // Nothing or 0 received goes on to the expense, twelve and a half to the motive.
    for (const auto& [typed, next] : {std::pair{u""_s, cash->expense}, std::pair{u"0"_s, cash->expense},
                                      std::pair{u"0.50"_s, cash->expense}, std::pair{u"12.5"_s, cash->text}}) {
        // The field is cleared each round so that the typed text is its whole value. 0.50 is also
        // expected to lead on to the expense.
        cash->receipt->clear();
        typeIn(cash->receipt, typed);
        press(Qt::Key_Return);
        EXPECT_TRUE(hasFocus(next)) << qUtf8Printable(typed);
    }
    typeIn(cash->text, u"vente comptoir"_s);
    EXPECT_EQ(cash->text->text(), u"VENTE COMPTOIR"_s); // typed in capitals
    press(Qt::Key_Return);
    EXPECT_TRUE(dialogs.shown.empty());
    // The operation is stored as number 1, with the receipt in cents (12.5 becomes 1250) and a
    // zero expense.
    EXPECT_EQ(rows(DB_CAISSE, u"select NumOp,rec,dep,obs from fcaisse"_s), Rows({{u"1"_s, u"1250"_s, u"0"_s, u"VENTE COMPTOIR"_s}}));
    ASSERT_EQ(cash->list->rows().size(), 1);
    // After saving, the form is ready for the next operation: number 2, focus back on the receipt,
    // and total receipts at 12.50.
    EXPECT_EQ(cash->number->text(), u"2"_s);
    EXPECT_TRUE(hasFocus(cash->receipt));
    EXPECT_EQ(cash->totalReceipts->text(), u"12.50"_s);

    focus(cash->expense);
    // Return in the expense leads to the motive, and Return in the date leads back to the receipt.
    press(Qt::Key_Return);
    EXPECT_TRUE(hasFocus(cash->text));
    focus(cash->date);
    press(Qt::Key_Return);
    EXPECT_TRUE(hasFocus(cash->receipt));
    // Return in the number loads that operation.
    cash->number->setText(u"1"_s);
    focus(cash->number);
    press(Qt::Key_Return);
    // The loaded receipt is shown with two decimals, as 12.50.
    EXPECT_EQ(cash->receipt->text(), u"12.50"_s);
    EXPECT_EQ(cash->text->text(), u"VENTE COMPTOIR"_s);
}

TEST_F(TreasuryWindowTest, TheBookKeysButtonsAndBoxesReachTheirOperations)
{
    open(TreasuryWindow::TAB_BANK);
    BookTab* bank = window.bankTab();
    bank->receipt->setText(u"300"_s);
    press(Qt::Key_F5);
    // A bank receipt without a reference is refused with this message. Only the button press after
    // the reference is typed stores a row.
    EXPECT_EQ(shown(), std::vector<ShownBox>{error("Indiquez les références bancaires (n° de chèque, n° virement etc..) !")});
    bank->text->setText(u"CHQ 77"_s);
    QTest::mouseClick(bank->validateButton, Qt::LeftButton);
    // The stored bank row is number 1, with 300 as 30000 cents and the reference in ref.
    EXPECT_EQ(rows(DB_BANK, u"select NumOp,rec,ref from fbank"_s), Rows({{u"1"_s, u"30000"_s, u"CHQ 77"_s}}));

    // F9 stores the opening balance typed and refreshes; the button does the same.
    bank->opening->setText(u"1000"_s);
    press(Qt::Key_F9);
    EXPECT_EQ(rows(DB_SITRES, u"select sicaisse,sibank from fSitres"_s), Rows({{u"0"_s, u"100000"_s}}));
    // The opening of 1 000 plus the 300 receipt gives 1 300.00. With 2 000 typed instead, the
    // refresh gives 2 300.00.
    EXPECT_EQ(bank->newBalance->text(), u"1 300.00"_s);
    bank->opening->setText(u"2000"_s);
    QTest::mouseClick(bank->refreshButton, Qt::LeftButton);
    EXPECT_EQ(bank->newBalance->text(), u"2 300.00"_s);

    // The show-all box lists every operation; a click on a row fills the form; unticking empties.
    selectTab(TreasuryWindow::TAB_CASH);
    selectTab(TreasuryWindow::TAB_BANK);
    EXPECT_EQ(bank->list->rows().size(), 0);
    // The click point is near the left edge at mid height, so it falls on the check box itself.
    QTest::mouseClick(bank->showAll, Qt::LeftButton, {}, QPoint(5, bank->showAll->height() / 2));
    ASSERT_EQ(bank->list->rows().size(), 1);
    // Emitting rowPicked stands for a click on the first listed row.
    emit bank->list->rowPicked(0);
    EXPECT_EQ(bank->number->text(), u"1"_s);
    EXPECT_EQ(bank->text->text(), u"CHQ 77"_s);
    EXPECT_EQ(bank->receipt->text(), u"300.00"_s);

    // Alt+Delete asks first (answered No), F6 proposes a new number.
    press(Qt::Key_Delete, Qt::AltModifier);
    EXPECT_EQ(shown(), std::vector<ShownBox>{deletionQuestion()});
    // With Yes queued, the button's delete removes the only row and empties the list.
    dialogs.answers = {Dialogs::Answer::Yes};
    QTest::mouseClick(bank->deleteButton, Qt::LeftButton);
    EXPECT_TRUE(rows(DB_BANK, u"select * from fbank"_s).empty());
    EXPECT_EQ(bank->list->rows().size(), 0);
    bank->number->setText(u"9"_s);
    // With no operation left, F6 replaces the typed 9 with 1.
    press(Qt::Key_F6);
    EXPECT_EQ(bank->number->text(), u"1"_s);
    QTest::mouseClick(bank->showAll, Qt::LeftButton, {}, QPoint(5, bank->showAll->height() / 2));
    EXPECT_FALSE(bank->showAll->isChecked());
    // shown() was last emptied before the button's delete. The question expected here is therefore
    // the one the button asked; unticking the box shows nothing.
    EXPECT_EQ(shown(), std::vector<ShownBox>{deletionQuestion()});
}

TEST_F(TreasuryWindowTest, APaymentIsTypedWithTheKeyboardAndPrinted)
{
    open(TreasuryWindow::TAB_RECEIVED);
    typeIn(received->name, u"batir plus"_s);
    EXPECT_EQ(received->name->currentText(), u"BATIR PLUS"_s);
    // Client 1's opening of 200000 cents shows as an old balance of 2 000.00 before any Return.
    EXPECT_EQ(received->oldBalance->text(), u"2 000.00"_s); // shown as soon as the name is there
    press(Qt::Key_Return);
    EXPECT_TRUE(hasFocus(received->amount));
    QTest::keyClicks(received->amount, u"500"_s);
    // The new balance follows each key typed: 2 000 - 500 = 1 500.00.
    EXPECT_EQ(received->newBalance->text(), u"1 500.00"_s); // follows the amount typed
    press(Qt::Key_Return);
    EXPECT_TRUE(hasFocus(received->mode));
    press(Qt::Key_Return);
    // Return in the mode leads on to the observations.
    EXPECT_TRUE(hasFocus(received->observations));
    QTest::keyClicks(received->observations, u"acompte"_s);
    // Tab leads on to the particulars of a new client-supplier.
    press(Qt::Key_Tab);
    EXPECT_TRUE(hasFocus(received->address));
    press(Qt::Key_Tab);
    EXPECT_TRUE(hasFocus(received->telephone));
    // Focus returns to the observations so that F2 and Return act on the payment form.
    focus(received->observations);

    // F2 before saving: the payment is stored, then its receipt printed.
    press(Qt::Key_F2);
    EXPECT_TRUE(dialogs.shown.empty());
    // The expected stored row is number 1, client code 1, 500 as 50000 cents, the default mode
    // ESPECE and the observation in capitals.
    const Rows stored{{u"1"_s, u"1"_s, u"50000"_s, u"ESPECE"_s, u"ACOMPTE"_s}};
    EXPECT_EQ(rows(DB_VER, u"select numdoc,CodeCF,Mnt,Modep,obs from fVerR"_s), stored);
    EXPECT_EQ(received->amount->text(), u"500.00"_s);
    EXPECT_EQ(received->oldBalance->text(), u"2 000.00"_s);
    EXPECT_EQ(received->newBalance->text(), u"1 500.00"_s);
    ASSERT_EQ(printers.jobs.size(), 1u);
    EXPECT_TRUE(printers.last().hasText(u"RECU DE VERSEMENT N° 1"_s));
    EXPECT_TRUE(printers.last().hasText(u"BATIR PLUS"_s));
    EXPECT_TRUE(printers.last().hasText(u"1 500.00"_s));

    // Return in the observations saves the same payment again; the button prints it again.
    press(Qt::Key_Return);
    EXPECT_TRUE(dialogs.shown.empty());
    // Saving again leaves the same single row, so a number already stored is not added a second
    // time.
    EXPECT_EQ(rows(DB_VER, u"select numdoc,CodeCF,Mnt,Modep,obs from fVerR"_s), stored);
    QTest::mouseClick(received->printButton, Qt::LeftButton);
    EXPECT_EQ(printers.jobs.size(), 2u);

    // F6, then the previous button shows payment 1, the next one comes back to 2 and no further.
    press(Qt::Key_F6);
    // F6 proposes number 2 and empties the name.
    EXPECT_EQ(received->number->text(), u"2"_s);
    EXPECT_EQ(received->name->currentText(), QString());
    QTest::mouseClick(received->previousButton, Qt::LeftButton);
    EXPECT_EQ(received->number->text(), u"1"_s);
    EXPECT_EQ(received->name->currentText(), u"BATIR PLUS"_s);
    QTest::mouseClick(received->nextButton, Qt::LeftButton);
    EXPECT_EQ(received->number->text(), u"1"_s); // 1 is the highest stored when F6 was pressed
    EXPECT_TRUE(dialogs.shown.empty());
}

TEST_F(TreasuryWindowTest, TheIssuedTabHasItsOwnFormReceiptAndKeys)
{
    open(TreasuryWindow::TAB_ISSUED);
    PaymentTab* issued = window.issuedTab();
    // The name is not in the list, has an address, and is given the supplier option.
    issued->name->setEditText(u"NOUVEAU FOURNISSEUR"_s);
    issued->address->setText(u"ROUTE DE SETIF"_s);
    QTest::mouseClick(issued->supplierOption, Qt::LeftButton);
    issued->amount->setText(u"250"_s);
    issued->mode->setEditText(u"CHEQUE N° 55"_s);
    focus(issued->name);
    press(Qt::Key_Return);
    EXPECT_TRUE(hasFocus(issued->amount));
    QTest::mouseClick(issued->refreshButton, Qt::LeftButton);
    // A name without an account yet has an old balance of 0.00.
    EXPECT_EQ(issued->oldBalance->text(), u"0.00"_s); // no account yet
    // A new name is created once the user agrees.
    dialogs.answers = {Dialogs::Answer::Yes};
    // F5 asks one confirmation. It then creates partner 3, after codes 1 and 2, as supplier F with
    // the address, and stores issued payment 1 for code 3.
    press(Qt::Key_F5);
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.takeShown()[0].title, u"Confirmation"_s);
    EXPECT_EQ(rows(DB_CF, u"select CodeCF,Ad,typecf from fCF where CF='NOUVEAU FOURNISSEUR'"_s),
              Rows({{u"3"_s, u"ROUTE DE SETIF"_s, u"F"_s}}));
    EXPECT_EQ(rows(DB_VER, u"select numdoc,CodeCF,Modep from fVerE"_s), Rows({{u"1"_s, u"3"_s, u"CHEQUE N° 55"_s}}));
    // An issued payment raises the balance (0 + 250 = 250.00), where a received one lowered it (2
    // 000 - 500).
    EXPECT_EQ(issued->newBalance->text(), u"250.00"_s);
    press(Qt::Key_F2);
    ASSERT_EQ(printers.jobs.size(), 1u);
    EXPECT_TRUE(printers.last().hasText(u"RECU DE VERSEMENT EMIS N° 1"_s));
    // The received tab did not move.
    EXPECT_EQ(received->number->text(), QString());
    EXPECT_TRUE(rows(DB_VER, u"select * from fVerR"_s).empty());

    // Yes is queued first, so Alt+Delete removes the issued payment after its question.
    dialogs.answers = {Dialogs::Answer::Yes};
    press(Qt::Key_Delete, Qt::AltModifier);
    EXPECT_TRUE(rows(DB_VER, u"select * from fVerE"_s).empty());
}

TEST_F(TreasuryWindowTest, TheMarginTabShowsAndPrintsItsReport)
{
    // The product is bought at 850.00. The delivery line has a quantity of 1000 (10.00) and an
    // amount of 10 000.00, so the margin is 10 000.00 - 10 × 850.00 = 1 500.00.
    exec(DB_PROD, u"insert into fprod (Codeprod,fam,ref,Prod,Um,Qi,Pa,Pvd,Pvg) values (1,'CIMENTERIE','','CIMENT 50KG','SAC',0,85000,0,0)"_s);
    exec(DB_FAM, u"insert into ffam (fam) values ('CIMENTERIE')"_s);
    exec(DB_BL, u"insert into fBL (Numdoc,DateDoc,DateNum,CodeCF,CodeProd,Qte,Mnt,frais) values (1,'05/03/2026',?,1,1,1000,1000000,1)"_s,
         {toDateNum(u"05/03/2026"_s)});
    open(TreasuryWindow::TAB_MARGIN);
    MarginTab* margin = window.marginTab();
    EXPECT_EQ(margin->family->count(), 1);
    // F2 before any F8 finds an empty list and refuses to print.
    press(Qt::Key_F2);
    EXPECT_EQ(shown(), std::vector<ShownBox>{error("Il n'y a rien à imprimer ! ")});
    press(Qt::Key_F8);
    // The list holds the product's row plus the total, and the progress bar ends at
    // MARGIN_PROGRESS_END.
    ASSERT_EQ(margin->list->rows().size(), 2);
    EXPECT_EQ(margin->list->rows().rows[0][MARGIN_MARGIN], u"1 500.00"_s);
    EXPECT_EQ(margin->progress->value(), MARGIN_PROGRESS_END);
    press(Qt::Key_F2);
    ASSERT_EQ(printers.jobs.size(), 1u);
    EXPECT_TRUE(printers.last().hasText(u"CIMENT 50KG"_s));

    // A family typed unticks "Toutes"; ticking it again empties the family.
    typeIn(margin->family, u"PEINTURE"_s);
    // Typing a family unticks "Toutes". Showing then lists only the total, since no product
    // belongs to PEINTURE.
    EXPECT_FALSE(margin->allFamilies->isChecked());
    QTest::mouseClick(margin->showButton, Qt::LeftButton);
    EXPECT_EQ(margin->list->rows().size(), 1); // the total alone
    QTest::mouseClick(margin->allFamilies, Qt::LeftButton, {}, QPoint(5, margin->allFamilies->height() / 2));
    EXPECT_TRUE(margin->allFamilies->isChecked());
    EXPECT_EQ(margin->family->currentText(), QString());
    QTest::mouseClick(margin->printButton, Qt::LeftButton);
    EXPECT_EQ(printers.jobs.size(), 2u);

    // Ctrl+F2 previews what F2 prints, and prints nothing.
    press(Qt::Key_F2, Qt::ControlModifier);
    // The preview counts one page, and the job count stays at two.
    QPrintPreviewDialog* preview = shownPreview(window);
    ASSERT_NE(preview, nullptr);
    EXPECT_EQ(previewPageCount(preview), 1);
    preview->close();
    EXPECT_EQ(printers.jobs.size(), 2u);
}

TEST_F(TreasuryWindowTest, EveryPrintButtonHasItsPreviewBesideIt)
{
    open(TreasuryWindow::TAB_CASH);
    // The two payment tabs, the two statements, the global balances and the margin (the books print nothing).
    EXPECT_EQ(printButtonsWithTheirPreview(window), 6);
}

TEST_F(TreasuryWindowTest, StatementRowsLeadToTheirDocuments)
{
    addPayment("fVerR", 7, 1, 5000, u"CHEQUE N° 1"_s);
    // Received payment 7 of 50.00 by cheque belongs to client 1, and the payment access code is
    // 1234.
    env.params.mpVer = u"1234"_s;
    open(TreasuryWindow::TAB_CUMULATIVE_STATEMENT);
    window.openDocumentFromStatement(u"REMISE BL N° 12"_s);
    window.openDocumentFromStatement(u"BR N° 3"_s);
    window.openDocumentFromStatement(u"Versement émis Bon N° 2"_s);
    window.openDocumentFromStatement(u"ANCIEN SOLDE AU 01/03/2026"_s);
    // Delivery and reception labels go straight to the opener. The issued payment and the
    // opening-balance labels open nothing and ask nothing.
    EXPECT_EQ(openedDocuments, (std::vector<std::pair<int, qint64>>{{1, 12}, {0, 3}})); // Livraisons, Réceptions
    EXPECT_TRUE(dialogs.shown.empty());

    // A wrong code leaves the statement shown and the payment tab untouched.
    dialogs.inputs = {u"0000"_s};
    window.openDocumentFromStatement(u"Versement reçu Bon N° 7 (CHEQUE N° 1)"_s);
    EXPECT_EQ(window.tabs()->currentIndex(), TreasuryWindow::TAB_CUMULATIVE_STATEMENT);
    EXPECT_EQ(received->number->text(), QString());
    EXPECT_EQ(shown().back(), error("Mot de passe incorrect ! "));

    // The right one shows payment 7 on its tab, no new payment started.
    dialogs.inputs = {u"1234"_s};
    window.openDocumentFromStatement(u"Versement reçu Bon N° 7 (CHEQUE N° 1)"_s);
    EXPECT_EQ(window.tabs()->currentIndex(), TreasuryWindow::TAB_RECEIVED);
    EXPECT_EQ(received->number->text(), u"7"_s);
    EXPECT_EQ(received->amount->text(), u"50.00"_s);
    EXPECT_EQ(received->name->currentText(), u"BATIR PLUS"_s);
    // Showing a stored payment leaves lastKnownReceivedPaymentNumber at 0, because no new number
    // was proposed.
    EXPECT_EQ(env.state.lastKnownReceivedPaymentNumber, 0);

    // A click on a row, or Return on it, reaches the handler once the click is over; moving
    // along the list opens nothing.
    selectTab(TreasuryWindow::TAB_CUMULATIVE_STATEMENT);
    ListTable* list = window.cumulativeStatementTab()->list;
    ListView rowsShown;
    rowsShown.append({u"05/03/2026"_s, u"BL N° 44"_s, u""_s, u""_s, u""_s});
    rowsShown.append({u"06/03/2026"_s, u"BR N° 45"_s, u""_s, u""_s, u""_s});
    // Two rows are shown directly, BL N° 44 then BR N° 45.
    list->showRows(rowsShown);
    openedDocuments.clear();
    const QRect first = list->visualRect(list->model()->index(0, CS_LABEL));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, first.center());
    EXPECT_TRUE(openedDocuments.empty());
    QCoreApplication::processEvents();
    EXPECT_EQ(openedDocuments, (std::vector<std::pair<int, qint64>>{{1, 44}}));
    focus(list);
    // Arrow down selects the second row without opening it. Return then opens reception 45 on tab
    // 0.
    press(Qt::Key_Down);
    QCoreApplication::processEvents();
    EXPECT_EQ(openedDocuments.size(), 1u);
    press(Qt::Key_Return);
    QCoreApplication::processEvents();
    EXPECT_EQ(openedDocuments.back(), (std::pair<int, qint64>{0, 45}));
}

TEST_F(TreasuryWindowTest, TheFermerTabAndEveryCloseButtonCloseTheWindow)
{
    open(TreasuryWindow::TAB_CASH);
    // The tab at index TAB_COUNT lies just past the working tabs. Selecting it hides the window.
    selectTab(TreasuryWindow::TAB_COUNT); // " FERMER"
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(window.tabs()->tabText(TreasuryWindow::TAB_COUNT), u" FERMER"_s);

    const std::pair<int, QToolButton*> buttons[] = {
        {TreasuryWindow::TAB_CASH, cash->closeButton},
        {TreasuryWindow::TAB_BANK, window.bankTab()->closeButton},
        {TreasuryWindow::TAB_RECEIVED, received->closeButton},
        {TreasuryWindow::TAB_ISSUED, window.issuedTab()->closeButton},
        {TreasuryWindow::TAB_DETAILED_STATEMENT, window.detailedStatementTab()->closeButton},
        {TreasuryWindow::TAB_CUMULATIVE_STATEMENT, window.cumulativeStatementTab()->closeButton},
        {TreasuryWindow::TAB_GLOBAL_BALANCES, window.globalBalanceTab()->closeButton},
        {TreasuryWindow::TAB_MARGIN, window.marginTab()->closeButton},
    };
    for (const auto& [tab, button] : buttons) {
        // Each round reopens the window on the button's own tab, so that button is visible and can
        // be clicked.
        open(tab);
        ASSERT_TRUE(window.isVisible());
        QTest::mouseClick(button, Qt::LeftButton);
        EXPECT_FALSE(window.isVisible()) << tab;
    }
}

TEST_F(TreasuryWindowTest, TheGlobalBalanceBoxesTurnOverAsAPairAndTheReportShowsAndPrints)
{
    open(TreasuryWindow::TAB_GLOBAL_BALANCES);
    GlobalBalanceTab* global = window.globalBalanceTab();
    // By default debtors are ticked, creditors are not, and zero balances are shown.
    EXPECT_TRUE(global->debtors->isChecked());
    EXPECT_FALSE(global->creditors->isChecked());
    EXPECT_TRUE(global->showZeroBalances->isChecked());
    press(Qt::Key_F8);
    // Only client 1, at 2 000.00, is a debtor. Supplier 2, at -1 000.00, is listed only among the
    // creditors.
    ASSERT_EQ(global->list->rows().size(), 2); // BATIR PLUS and the totals
    EXPECT_EQ(global->list->rows().rows[0][GB_NAME], u"BATIR PLUS"_s);
    EXPECT_EQ(global->progress->value(), GLOBAL_BALANCES_PROGRESS_MAXIMUM);
    press(Qt::Key_F2);
    ASSERT_EQ(printers.jobs.size(), 1u);
    EXPECT_TRUE(printers.last().hasText(u"FICHE GLOBALE DES CREDITS"_s));

    // Turning the pair over empties the list: nothing of the other side is left to print.
    QTest::mouseClick(global->creditors, Qt::LeftButton, {}, QPoint(5, global->creditors->height() / 2));
    // Ticking creditors unticks debtors, so the two behave as a pair.
    EXPECT_TRUE(global->creditors->isChecked());
    EXPECT_FALSE(global->debtors->isChecked());
    EXPECT_EQ(global->list->rows().size(), 0);
    QTest::mouseClick(global->printButton, Qt::LeftButton);
    EXPECT_EQ(shown(), std::vector<ShownBox>{error("Il n'y a rien à imprimer ! ")});
    QTest::mouseClick(global->showButton, Qt::LeftButton);
    ASSERT_EQ(global->list->rows().size(), 2);
    EXPECT_EQ(global->list->rows().rows[0][GB_NAME], u"SARL ATLAS"_s);
    // Showing lists the creditor, but the refused print earlier left the job count at one.
    EXPECT_EQ(printers.jobs.size(), 1u);
}

TEST_F(TreasuryWindowTest, TheStatementTabsShowAndPrintTheirOwnStatement)
{
    // Delivery 12 is for client 1 on 5 March: a line of quantity 300 (3.00) worth 3 000.00, and a
    // summary paying 1 000.00 in cash.
    addLine(DB_BL, 12, 1, 1, 300, 300000, u"05/03/2026"_s);
    addSummary(DB_BL, 12, 1, 300000, 0, 100000, u"ESPECE"_s, u"05/03/2026"_s);
    open(TreasuryWindow::TAB_DETAILED_STATEMENT);
    // Both statement tabs go through the same steps, each selected in turn.
    for (StatementTab* tab : {window.detailedStatementTab(), window.cumulativeStatementTab()}) {
        const int index = tab == window.detailedStatementTab() ? TreasuryWindow::TAB_DETAILED_STATEMENT
                                                               : TreasuryWindow::TAB_CUMULATIVE_STATEMENT;
        selectTab(index);
        ASSERT_TRUE(hasFocus(tab->clientSupplier)) << index;
        // Return on an empty name: refused, nothing listed.
        press(Qt::Key_Return);
        EXPECT_EQ(shown(), std::vector<ShownBox>{error("Le nom du client-fournisseur est incorrect !")});
        EXPECT_EQ(tab->list->rows().size(), 0);
        typeIn(tab->clientSupplier, u"batir plus"_s);
        press(Qt::Key_Return);
        EXPECT_TRUE(dialogs.shown.empty());
        EXPECT_EQ(tab->openingBalance->text(), u"2 000.00"_s);
        EXPECT_EQ(tab->newBalance->text(), u"4 000.00"_s); // 2 000 + 3 000 delivered - 1 000 paid
        EXPECT_EQ(tab->progress->value(), STATEMENT_PROGRESS_MAXIMUM);
        const size_t rowsShown = static_cast<size_t>(tab->list->rows().size());
        press(Qt::Key_F8);
        // F8 on a statement already shown gives the same number of rows.
        EXPECT_EQ(static_cast<size_t>(tab->list->rows().size()), rowsShown);
        press(Qt::Key_F2);
        // Another name typed and not shown: the printout still belongs to the rows it prints.
        tab->clientSupplier->setEditText(u"SARL ATLAS"_s);
        // The name and start date are changed but not shown. The printout keeps the shown name and
        // the period from 01/03/2026 to 14/03/2026.
        tab->from->setDate(QDate(2026, 3, 6));
        QTest::mouseClick(tab->printButton, Qt::LeftButton);
        EXPECT_TRUE(printers.last().hasText(u"BATIR PLUS"_s));
        EXPECT_FALSE(printers.last().hasText(u"SARL ATLAS"_s));
        EXPECT_TRUE(printers.last().hasText(u"PERIODE DU: 01/03/2026 AU 14/03/2026"_s));
        tab->clientSupplier->setEditText(u"BATIR PLUS"_s);
    }
    // Each tab kept its own statement: the line in the detailed one, the document in the other.
    EXPECT_EQ(window.detailedStatementTab()->list->rows().rows[1][DS_QUANTITY], u"3.00"_s);
    EXPECT_EQ(window.cumulativeStatementTab()->list->rows().rows[1][CS_LABEL], u"BL N° 12"_s);
    // Each tab printed twice, once by F2 and once by the button, so jobs 0 and 2 are the first
    // print of each tab.
    ASSERT_EQ(printers.jobs.size(), 4u);
    EXPECT_TRUE(printers.jobs[0]->hasText(u"FICHE CLIENT-FOURNISSEUR (Détails)"_s));
    EXPECT_TRUE(printers.jobs[2]->hasText(u"FICHE CLIENT-FOURNISSEUR (Cumul)"_s));
    EXPECT_TRUE(printers.jobs[2]->hasText(u"BATIR PLUS"_s));
    for (StatementTab* tab : {window.detailedStatementTab(), window.cumulativeStatementTab()}) {
        // With the name cleared, each picker offers both partners.
        tab->clientSupplier->setEditText({});
        EXPECT_EQ(namesOffered(tab->clientSupplier).size(), 2);
    }
}

} // namespace
