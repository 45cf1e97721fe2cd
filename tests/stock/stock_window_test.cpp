// The stock window's dispatch: which keys act on which tab, the Return chain of the reception
// tab, the initialisation of a selected tab, F2 on each document tab, and closing.
#include <functional>
#include <QButtonGroup>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QSettings>
#include <QTimer>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>

#include "widget_finders.h"
#include "stock/invoice_tab.h"
#include "stock/proforma_tab.h"
#include "stock/regularisation_tab.h"
#include "stock/note_tab.h"
#include "stock/purchase_order_tab.h"
#include "stock/stock_window.h"
#include "stock_window_fixture.h"
#include "widgets/functional_window.h"
#include "widgets/list_export.h"

using namespace Qt::StringLiterals;

namespace {

// handlesKey answers from a table of tab and event pairs, without any form. F8 belongs to no
// document tab. The two journals and the stock card take none of the editing keys. The
// regularisation tab lacks F2 and F12, and the purchase order tab lacks only F12.
TEST_F(StockWindowTest, EachTabHasItsKeysAndOnlyThose)
{
    const int documentTabs[] = {StockWindow::TAB_RECEPTION, StockWindow::TAB_DELIVERY, StockWindow::TAB_INVOICE,
                                StockWindow::TAB_PROFORMA, StockWindow::TAB_REGULARISATION, StockWindow::TAB_PURCHASE_ORDER};
    for (int tab : documentTabs) EXPECT_FALSE(window.handlesKey(tab, EV_F8)) << tab;
    for (int tab : {StockWindow::TAB_JOURNAL_PURCHASE_COST, StockWindow::TAB_JOURNAL_SALE_PRICE, StockWindow::TAB_STOCK_CARD})
        for (int event : {EV_F3, EV_F5, EV_F6, EV_F12, EV_ALT_DELETE}) EXPECT_FALSE(window.handlesKey(tab, event)) << tab << " " << event;
    // F2 prints on the five document tabs whose forms exist, the proforma's included.
    for (int tab : {StockWindow::TAB_RECEPTION, StockWindow::TAB_DELIVERY, StockWindow::TAB_INVOICE, StockWindow::TAB_PROFORMA})
        for (int event : {EV_F2, EV_F3, EV_F5, EV_F6, EV_F12, EV_ALT_DELETE})
            EXPECT_TRUE(window.handlesKey(tab, event)) << tab << " " << event;
    EXPECT_FALSE(window.handlesKey(StockWindow::TAB_REGULARISATION, EV_F2));
    for (int event : {EV_F3, EV_F5, EV_F6, EV_ALT_DELETE}) EXPECT_TRUE(window.handlesKey(StockWindow::TAB_REGULARISATION, event));
    for (int event : {EV_F2, EV_F3, EV_F5, EV_F6, EV_ALT_DELETE})
        EXPECT_TRUE(window.handlesKey(StockWindow::TAB_PURCHASE_ORDER, event));
    EXPECT_FALSE(window.handlesKey(StockWindow::TAB_REGULARISATION, EV_F12));
    EXPECT_FALSE(window.handlesKey(StockWindow::TAB_PURCHASE_ORDER, EV_F12));
    // The loop stops before TAB_COUNT, the index of the " FERMER" tab, so only real tabs are
    // checked.
    for (int tab = 0; tab < StockWindow::TAB_COUNT; ++tab)
        for (int event : {EV_F1, EV_F4, EV_ESCAPE}) EXPECT_FALSE(window.handlesKey(tab, event));
}

TEST_F(StockWindowTest, FunctionKeysReachTheOperationsOfTheCurrentTab)
{
    open(StockWindow::TAB_RECEPTION);
    // F6 starts a new reception: number 1, payment on credit by default.
    focus(reception->number);
    press(Qt::Key_F6);
    EXPECT_EQ(reception->number->text(), u"1"_s);
    EXPECT_EQ(reception->paymentMode->text(), u"A TERME"_s);
    EXPECT_TRUE(reception->creditOption->isChecked());

    // F8 is nothing on a document tab.
    reception->number->setText(u"7"_s);
    // Number 7 and the empty dialog list show that F8 reached no operation.
    press(Qt::Key_F8);
    EXPECT_EQ(reception->number->text(), u"7"_s);
    EXPECT_TRUE(dialogs.shown.empty());

    // With no line selected and nothing in the line fields, Alt+Delete and F5 each show only their
    // validation error.
    press(Qt::Key_Delete, Qt::AltModifier);
    EXPECT_EQ(shown(), std::vector<ShownBox>{error("Sélectionnez la ligne à supprimer !")});
    press(Qt::Key_F5);
    EXPECT_EQ(shown(), std::vector<ShownBox>{error("Prix unitaire incorrect !")});

    // The same keys on the delivery tab act on the delivery.
    selectTab(StockWindow::TAB_DELIVERY);
    // The delivery gives the same message, and the reception number staying at 7 shows that the
    // reception was not touched.
    focus(window.deliveryTab()->quantity);
    press(Qt::Key_F5);
    EXPECT_EQ(shown(), std::vector<ShownBox>{error("Prix unitaire incorrect !")});
    EXPECT_EQ(reception->number->text(), u"7"_s);
}

// The partner box upper-cases what is typed. Its old balance, -1 000.00, is shown as soon as the
// name matches.
TEST_F(StockWindowTest, ReturnWalksTheReceptionLineFromSupplierToValidation)
{
    open(StockWindow::TAB_RECEPTION);
    press(Qt::Key_F6);
    focus(reception->partner);
    QTest::keyClicks(reception->partner->lineEdit(), u"sarl atlas"_s);
    EXPECT_EQ(reception->partner->currentText(), u"SARL ATLAS"_s); // typed in capitals
    EXPECT_EQ(reception->oldBalance->text(), u"-1 000.00"_s);       // shown as soon as the name is there
    // Return leaves the supplier for the product and computes the totals, so the new balance
    // already equals the old one.
    press(Qt::Key_Return);
    EXPECT_TRUE(hasFocus(reception->product));
    EXPECT_EQ(reception->newBalance->text(), u"-1 000.00"_s); // the totals were computed

    // Typing the designation is enough for the change handler to show the unit, the purchase price
    // and the stock (1000 hundredths, "10").
    QTest::keyClicks(reception->product->lineEdit(), u"CIMENT 50KG"_s);
    EXPECT_EQ(reception->unit->text(), u"SAC"_s);
    EXPECT_EQ(reception->unitPrice->text(), u"850.00"_s);
    EXPECT_EQ(reception->stock->text(), u"10"_s);
    press(Qt::Key_Return);
    EXPECT_TRUE(hasFocus(reception->quantity));
    QTest::keyClicks(reception->quantity, u"4"_s);
    press(Qt::Key_Return);
    EXPECT_TRUE(hasFocus(reception->unitPrice));
    // The amount is 4 × 850.00 = 3 400.00.
    EXPECT_EQ(reception->amount->text(), u"3 400.00"_s); // shown as the line is typed
    press(Qt::Key_Return);
    EXPECT_TRUE(hasFocus(reception->product)); // validated; ready for the next line

    EXPECT_TRUE(dialogs.shown.empty());
    // Ordering by frais puts the line (1) before the 9999 summary row (99). Quantities and prices
    // are stored in hundredths: 4 units is 400, 850.00 is 85000.
    EXPECT_EQ(rows(DB_BR, u"select frais,CodeProd,Um,Qte,Pu from fBr order by frais"_s),
              Rows({{u"1"_s, u"1"_s, u"SAC"_s, u"400"_s, u"85000"_s}, {u"99"_s, u"9999"_s, u""_s, u""_s, u""_s}}));
    ASSERT_EQ(reception->lines->topLevelItemCount(), 1);
    EXPECT_EQ(reception->lines->topLevelItem(0)->text(5), u"3 400.00"_s);
    EXPECT_EQ(reception->lineCount->text(), u"1"_s);
    EXPECT_EQ(reception->product->currentText(), QString());
    // -1 000.00 - 3 400.00 = -4 400.00.
    EXPECT_EQ(reception->newBalance->text(), u"-4 400.00"_s);
}

TEST_F(StockWindowTest, TheLineListThePaymentOptionsAndTheSaveButtonReachTheirOperations)
{
    open(StockWindow::TAB_RECEPTION);
    press(Qt::Key_F6);
    // setEditText fires the product change handler, which proposes 850.00, so the Validate button
    // has a price without any Return.
    reception->partner->setEditText(u"SARL ATLAS"_s);
    reception->product->setEditText(u"CIMENT 50KG"_s);
    reception->quantity->setText(u"2"_s);
    QTest::mouseClick(reception->validateButton, Qt::LeftButton);
    ASSERT_EQ(reception->lines->topLevelItemCount(), 1);

    // Making a line current copies it back into the line fields, with the quantity formatted as
    // "2.00".
    reception->lines->setCurrentItem(reception->lines->topLevelItem(0));
    EXPECT_EQ(reception->lineNumber->text(), u"1"_s);
    EXPECT_EQ(reception->quantity->text(), u"2.00"_s);
    EXPECT_EQ(reception->product->currentText(), u"CIMENT 50KG"_s);

    // Cash sets the payment to the whole amount, 2 × 850.00. The Save button stores it as 170000
    // hundredths in the summary row.
    QTest::mouseClick(reception->cashOption, Qt::LeftButton);
    EXPECT_EQ(reception->paymentMode->text(), u"ESPECE"_s);
    EXPECT_EQ(reception->payment->text(), u"1 700.00"_s);
    QTest::mouseClick(reception->saveButton, Qt::LeftButton);
    EXPECT_EQ(rows(DB_BR, u"select modep,ver from fBr where codeprod=9999"_s), Rows({{u"ESPECE"_s, u"170000"_s}}));

    // Initialise empties the line fields without any question.
    QTest::mouseClick(reception->initialiseButton, Qt::LeftButton);
    EXPECT_EQ(reception->lineNumber->text(), QString());
    EXPECT_EQ(reception->quantity->text(), QString());
    EXPECT_TRUE(dialogs.shown.empty());
}

TEST_F(StockWindowTest, OpeningOnATabPreparesItAsSelectingItDoes)
{
    // Opening straight on a tab runs the same preparation as selecting it: a new number, the name
    // lists, the default payment and the focus on the partner.
    open(StockWindow::TAB_RECEPTION);
    EXPECT_EQ(reception->number->text(), u"1"_s);
    EXPECT_EQ(env.state.lastNewReceptionNumber, 1);
    EXPECT_EQ(namesOffered(reception->partner).value(0), u"SARL ATLAS"_s);
    EXPECT_EQ(namesOffered(reception->product).value(0), u"CIMENT 50KG"_s);
    EXPECT_EQ(reception->paymentMode->text(), u"A TERME"_s);
    EXPECT_TRUE(reception->creditOption->isChecked());
    EXPECT_TRUE(hasFocus(reception->partner));

    selectTab(StockWindow::TAB_DELIVERY);
    // Selecting a tab records its index in the shared state.
    EXPECT_EQ(env.state.stockTabIndex, StockWindow::TAB_DELIVERY);
    DeliveryTab* delivery = window.deliveryTab();
    EXPECT_EQ(delivery->number->text(), u"1"_s);
    EXPECT_EQ(env.state.lastNewDeliveryNumber, 1);
    // The delivery partner box offers clients only, so SARL ATLAS is left out.
    EXPECT_EQ(namesOffered(delivery->partner), QStringList{u"BATIR PLUS"_s}); // clients only
    EXPECT_EQ(delivery->partner->currentText(), QString());
    EXPECT_TRUE(hasFocus(delivery->partner));

    selectTab(StockWindow::TAB_INVOICE);
    // Only CIMENT 50KG exists in this fixture.
    EXPECT_EQ(namesOffered(window.invoiceTab()->product).size(), 1);
    EXPECT_TRUE(hasFocus(window.invoiceTab()->client));

    // Coming back to the reception keeps number 1 rather than starting another document.
    selectTab(StockWindow::TAB_RECEPTION);
    EXPECT_EQ(reception->number->text(), u"1"_s);
    EXPECT_EQ(env.state.stockTabIndex, StockWindow::TAB_RECEPTION);
}

// A reception typed with the keyboard alone right after the window opened from the menu: the
// document takes the default payment mode and is not recorded as paid.
TEST_F(StockWindowTest, AReceptionTypedRightAfterOpeningRecordsNoPaymentNobodyTyped)
{
    // Only keys are used after opening: the partner, the product, the quantity, then two Returns
    // that pass through the unit price and validate.
    open(StockWindow::TAB_RECEPTION);
    QTest::keyClicks(reception->partner->lineEdit(), u"sarl atlas"_s);
    press(Qt::Key_Return);
    QTest::keyClicks(reception->product->lineEdit(), u"CIMENT 50KG"_s);
    press(Qt::Key_Return);
    QTest::keyClicks(reception->quantity, u"3"_s);
    press(Qt::Key_Return);
    press(Qt::Key_Return);
    EXPECT_TRUE(dialogs.shown.empty());
    // The summary keeps the default A TERME with no payment. ht is 3 × 850.00 = 2 550.00, stored
    // as 255000.
    EXPECT_EQ(rows(DB_BR, u"select Numdoc,modep,ver,ht from fBr where codeprod=9999"_s),
              Rows({{u"1"_s, u"A TERME"_s, u"0"_s, u"255000"_s}}));
    EXPECT_EQ(reception->payment->text(), u"0.00"_s);
}

// Changing the product of a line in the product box replaces what the previous product had
// shown; a designation that is no product leaves none of it, so Return never sells at it.
TEST_F(StockWindowTest, AnotherProductInTheBoxReplacesThePreviousProductsPriceAndStock)
{
    // VERNIS 1L has 500 hundredths in stock (5 units) and a sale price of 75.00.
    addProduct(2, u"PEINTURE"_s, u"VERNIS 1L"_s, u"U"_s, 500, 5000, 7500);
    open(StockWindow::TAB_DELIVERY);
    DeliveryTab* delivery = window.deliveryTab();
    // Picked from the boxes' lists (typing opens their lists of matches, which the offscreen
    // platform does not give the focus back from).
    delivery->partner->setEditText(u"BATIR PLUS"_s);
    press(Qt::Key_Return);
    delivery->product->setEditText(u"CIMENT 50KG"_s);
    press(Qt::Key_Return);
    EXPECT_TRUE(hasFocus(delivery->quantity));
    EXPECT_EQ(delivery->unitPrice->text(), u"980.00"_s);
    EXPECT_EQ(delivery->stock->text(), u"10"_s);

    // A prefix that is no product empties the price, family, sale price, stock and purchase price,
    // so the next Return cannot use 980.00.
    delivery->product->setEditText(u"CIMENT"_s); // no such product
    for (QLineEdit* field : {delivery->unitPrice, delivery->family, delivery->salePrice}) EXPECT_EQ(field->text(), QString());
    EXPECT_EQ(delivery->stock->text(), QString());
    EXPECT_EQ(delivery->purchasePrice->text(), QString());

    delivery->product->setEditText(u"VERNIS 1L"_s);
    focus(delivery->product);
    // The product is known by now, so Return proposes its own sale price and moves on to the
    // quantity.
    press(Qt::Key_Return);
    EXPECT_EQ(delivery->unitPrice->text(), u"75.00"_s);
    EXPECT_EQ(delivery->stock->text(), u"5"_s);
    EXPECT_TRUE(hasFocus(delivery->quantity));
    QTest::keyClicks(delivery->quantity, u"2"_s);
    press(Qt::Key_Return);
    EXPECT_TRUE(hasFocus(delivery->unitPrice));
    press(Qt::Key_Return);
    EXPECT_TRUE(dialogs.shown.empty());
    // The stored line is 2 × 75.00: Qte 200, Pu 7500, Mnt 15000 in hundredths.
    EXPECT_EQ(rows(DB_BL, u"select CodeProd,Qte,Pu,Mnt from fBL where codeprod<>9999"_s),
              Rows({{u"2"_s, u"200"_s, u"7500"_s, u"15000"_s}}));
}

// F2 prints what is stored: a payment chosen on screen is saved first. Leaving a document with
// such a change (another tab, closing the window) asks whether to save it.
TEST_F(StockWindowTest, APaymentChangedOnScreenIsSavedBeforePrintingOrOfferedWhenLeaving)
{
    open(StockWindow::TAB_RECEPTION);
    reception->partner->setEditText(u"SARL ATLAS"_s);
    press(Qt::Key_Return);
    reception->product->setEditText(u"CIMENT 50KG"_s);
    press(Qt::Key_Return);
    QTest::keyClicks(reception->quantity, u"2"_s);
    press(Qt::Key_Return);
    press(Qt::Key_Return);
    // The summary row holds the payment mode, the payment and the discount in hundredths. The
    // first Return steps through the document without saving any payment.
    const QString summary = u"select modep,ver,remise from fBr where codeprod=9999"_s;
    ASSERT_EQ(rows(DB_BR, summary), Rows({{u"A TERME"_s, u"0"_s, u"0"_s}}));

    // Choosing cash changes only the screen until F2 saves it, and the print follows the save.
    QTest::mouseClick(reception->cashOption, Qt::LeftButton);
    EXPECT_EQ(reception->payment->text(), u"1 700.00"_s);
    press(Qt::Key_F2);
    EXPECT_EQ(rows(DB_BR, summary), Rows({{u"ESPECE"_s, u"170000"_s, u"0"_s}}));
    ASSERT_EQ(printers.jobs.size(), 1u);
    EXPECT_TRUE(printers.last().hasText(u"Versement:"_s)); // printed only for a payment
    EXPECT_TRUE(dialogs.shown.empty()); // nothing to ask: what is printed is stored

    // A discount typed, then another tab: the question, and Yes saves.
    reception->discount->setText(u"100"_s);
    dialogs.answers = {Dialogs::Answer::Yes};
    selectTab(StockWindow::TAB_DELIVERY);
    const ShownBox question{u"yesno"_s, u"Confirmation"_s, u"Enregistrer les modifications du document ?"_s};
    EXPECT_EQ(shown(), std::vector<ShownBox>{question});
    EXPECT_EQ(rows(DB_BR, summary), Rows({{u"ESPECE"_s, u"170000"_s, u"10000"_s}}));

    // Back on it, another change and the window closed: No leaves the stored summary alone.
    selectTab(StockWindow::TAB_RECEPTION);
    focus(reception->number);
    reception->number->setText(u"1"_s);
    // Return in the number field reloads document 1 from the tables, so the credit click
    // afterwards is a fresh unsaved change.
    press(Qt::Key_Return); // loads reception 1
    QTest::mouseClick(reception->creditOption, Qt::LeftButton);
    // Answering No on closing leaves the summary as it was last saved.
    dialogs.answers = {Dialogs::Answer::No};
    window.close();
    EXPECT_EQ(shown(), std::vector<ShownBox>{question});
    EXPECT_EQ(rows(DB_BR, summary), Rows({{u"ESPECE"_s, u"170000"_s, u"10000"_s}}));
}

TEST_F(StockWindowTest, F2PrintsTheDocumentOfEachTabAndRefusesAnEmptyOne)
{
    InvoiceTab* invoice = window.invoiceTab();
    ProformaTab* proforma = window.proformaTab();
    DeliveryTab* delivery = window.deliveryTab();
    PurchaseOrderTab* order = window.purchaseOrderTab();
    // Each case gives a tab, its number field, the error it shows for an empty number, a closure
    // that types one line, and texts the print must contain.
    struct Case {
        int tab;
        QLineEdit* number;
        const char* emptyMessage; // F2 on a form whose number was emptied
        std::function<void()> typeLine;
        std::vector<QString> printed; // texts of the printed form
    };
    // Reception and delivery are both passed as NoteTab*, so one closure fills either form's
    // partner, product, quantity and unit price.
    const auto noteLine = [](NoteTab* tab, const QString& partner) {
        return [tab, partner] {
            tab->partner->setEditText(partner);
            tab->product->setEditText(u"CIMENT 50KG"_s);
            tab->quantity->setText(u"2"_s);
            tab->unitPrice->setText(u"980"_s);
        };
    };
    const Case cases[] = {
        {StockWindow::TAB_RECEPTION, reception->number, "Il n'y a rien à imprimer ! ", noteLine(reception, u"SARL ATLAS"_s),
         {u"BON DE RECEPTION N° 1"_s, u"SARL ATLAS"_s, u"CIMENT 50KG"_s, u"SAC"_s}},
        {StockWindow::TAB_DELIVERY, delivery->number, "N° de BL incorrect !", noteLine(delivery, u"BATIR PLUS"_s),
         // The client's address and the product's code are read from the tables.
         {u"BON DE LIVRAISON N° 1"_s, u"BATIR PLUS x"_s, u"CIMENT 50KG"_s, u"MODE DE PAYEMENT:"_s}},
        {StockWindow::TAB_INVOICE, invoice->number, "N° de facture incorrect !",
         [&] {
             // The amount in words checks the invoice totals: HT 1 960.00, VAT 19 % of 372.40, TTC
             // 2 332.40, and a cash stamp of 1 % (23.32), giving 2 355.72.
             invoice->client->setEditText(u"BATIR PLUS"_s);
             invoice->product->setEditText(u"CIMENT 50KG"_s);
             invoice->quantity->setText(u"2"_s);
             invoice->unitPrice->setText(u"980"_s);
         },
         {u"FACTURE N° 1"_s, u"BATIR PLUS  -  x"_s, u"CIMENT 50KG"_s,
          u"Deux Mille Trois Cent Cinquante Cinq Dinars 72 Cts"_s}},
        {StockWindow::TAB_PROFORMA, proforma->number, "N° de facture incorrect !",
         [&] {
             // The proforma's client and designation are line edits, not combo boxes.
             proforma->client->setText(u"BATIR PLUS"_s);
             proforma->designation->setText(u"CIMENT 50KG"_s);
             proforma->quantity->setText(u"2"_s);
             proforma->unitPrice->setText(u"980"_s);
         },
         {u"FACTURE PROFORMA N° 1"_s, u"BATIR PLUS"_s, u"CIMENT 50KG"_s}},
        {StockWindow::TAB_PURCHASE_ORDER, order->number, "N° de bc incorrect !",
         [&] {
             order->supplier->setEditText(u"SARL ATLAS"_s);
             order->product->setEditText(u"CIMENT 50KG"_s);
             order->quantity->setText(u"2"_s);
             order->unitPrice->setText(u"980"_s);
         },
         {u"BON DE COMMANDE N° 1"_s, u"SARL ATLAS"_s, u"CIMENT 50KG"_s, u"1 960.00"_s}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tab);
        // The print counters are reset for each case, so the counts below cover that tab alone.
        printers.jobs.clear();
        printers.asked = 0;
        open(c.tab);
        focus(c.number);
        press(Qt::Key_F2);
        // A tab just opened has a number but no line, so F2 refuses before asking for a printer.
        EXPECT_EQ(shown(), std::vector<ShownBox>{error("Il n'y a rien à imprimer ! ")});
        c.number->clear();
        press(Qt::Key_F2);
        EXPECT_EQ(shown(), std::vector<ShownBox>{error(c.emptyMessage)});
        EXPECT_EQ(printers.asked, 0);

        // F6 renews the emptied number before the line is typed and validated with F5.
        press(Qt::Key_F6);
        c.typeLine();
        press(Qt::Key_F5);
        ASSERT_EQ(shown(), std::vector<ShownBox>{});
        press(Qt::Key_F2);
        EXPECT_TRUE(dialogs.shown.empty());
        ASSERT_EQ(printers.jobs.size(), 1u);
        for (const QString& text : c.printed) EXPECT_TRUE(printers.last().hasText(text)) << qUtf8Printable(text);

        // A cancelled print dialog prints nothing and says nothing.
        printers.cancel = true;
        press(Qt::Key_F2);
        printers.cancel = false;
        // Two print dialogs were asked for since the reset, but the cancelled one added no job.
        EXPECT_EQ(printers.asked, 2);
        EXPECT_EQ(printers.jobs.size(), 1u);
        EXPECT_TRUE(dialogs.shown.empty());
    }
}

TEST_F(StockWindowTest, TheFermerTabAndTheCloseButtonsCloseTheWindow)
{
    open(StockWindow::TAB_DELIVERY);
    // The " FERMER" tab sits at index TAB_COUNT, just past the counted tabs. Selecting it hides
    // the window.
    selectTab(StockWindow::TAB_COUNT); // " FERMER"
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(window.tabs()->tabText(StockWindow::TAB_COUNT), u" FERMER"_s);

    open(StockWindow::TAB_RECEPTION);
    QTest::mouseClick(reception->closeButton, Qt::LeftButton);
    EXPECT_FALSE(window.isVisible());
}

// The context menu of a document's lines writes them as the list shows them.
TEST_F(StockWindowTest, TheContextMenuOfTheDeliveryLinesExportsThem)
{
    // The designation holds quotes and a semicolon to test CSV quoting. Its sale price of 123450
    // hundredths is 1234.50.
    addProduct(2, u"QUINCAILLERIE"_s, u"VIS \"6MM\"; INOX"_s, u"U"_s, 500000, 100000, 123450, 120000);
    // The settings file and the folder answer decide where the export is written.
    window.setSettings(std::make_unique<QSettings>(dir.filePath(u"settings.ini"_s), QSettings::IniFormat));
    dialogs.folders = {dir.path()};
    open(StockWindow::TAB_DELIVERY);
    DeliveryTab* delivery = window.deliveryTab();
    press(Qt::Key_F6);
    for (const auto& [product, quantity] : {std::pair{u"CIMENT 50KG"_s, u"2"_s}, std::pair{u"VIS \"6MM\"; INOX"_s, u"1200"_s}}) {
        delivery->partner->setEditText(u"BATIR PLUS"_s);
        delivery->product->setEditText(product);
        delivery->quantity->setText(quantity);
        QTest::mouseClick(delivery->validateButton, Qt::LeftButton);
    }
    ASSERT_EQ(delivery->lines->topLevelItemCount(), 2);
    // Dialogs shown while typing the lines are dropped, so only the export's message is checked.
    dialogs.takeShown();

    // The menu is run as the user right-clicks the list; its entry is picked once it shows.
    QString picked;
    // The timer fires inside the menu's own event loop, after the context menu event opens it.
    // Return then triggers the active action. picked ends as the text of the last entry, so the
    // check also needs the export to be the menu's last entry. If no popup is active, picked stays
    // empty.
    QTimer::singleShot(0, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu) return;
        for (QAction* action : menu->actions()) {
            picked = action->text();
            if (action->text() == CSV_EXPORT_TEXT) menu->setActiveAction(action);
        }
        QTest::keyClick(menu, Qt::Key_Return);
    });
    const QRect firstLine = delivery->lines->visualItemRect(delivery->lines->topLevelItem(0));
    // The event carries the row's centre in viewport and global coordinates. sendEvent delivers it
    // at once, so the menu runs before the check.
    QContextMenuEvent rightClick(QContextMenuEvent::Mouse, firstLine.center(), delivery->lines->viewport()->mapToGlobal(firstLine.center()));
    QApplication::sendEvent(delivery->lines->viewport(), &rightClick);
    EXPECT_EQ(picked, CSV_EXPORT_TEXT);

    // The file is named after the document title and its trimmed number, in the folder the dialog
    // answered.
    const QString file = dir.filePath(u"BON DE LIVRAISON %1.csv"_s.arg(delivery->number->text().trimmed()));
    EXPECT_EQ(dialogs.takeShown().back().text, u"Liste enregistrée dans « %1 »."_s.arg(file));
    QFile csv(file);
    ASSERT_TRUE(csv.open(QIODevice::ReadOnly));
    // The file starts with the UTF-8 byte order mark. It uses semicolons, comma decimals without
    // grouping, and CRLF line ends. The designation is quoted with its inner quotes doubled, and
    // its amount is 1200 × 1234.50.
    EXPECT_EQ(csv.readAll(), "\xEF\xBB\xBF" + (u"Code;Désignation du produit;U.M.;Quantité;Prix unitaire;Montant\r\n"
                                                 "1;CIMENT 50KG;SAC;2,00;980,00;1960,00\r\n"
                                                 "2;\"VIS \"\"6MM\"\"; INOX\";U;1200,00;1234,50;1481400,00\r\n"_s).toUtf8());
}

} // namespace
