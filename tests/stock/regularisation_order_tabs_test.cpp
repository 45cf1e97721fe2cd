// The BRS and purchase-order tabs: their Return chains, keys, buttons and line lists reach the
// operations, as the user types.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>

#include "stock/purchase_order_tab.h"
#include "stock/regularisation_tab.h"
#include "stock_window_fixture.h"
#include "widget_finders.h"

using namespace Qt::StringLiterals;

namespace {

// Return moves focus one field at a time. A Return in the reason field validates the line, stores
// it and sends focus back to the product for the next line.
TEST_F(StockWindowTest, ReturnWalksTheBrsLineFromProductToValidation)
{
    open(StockWindow::TAB_REGULARISATION);
    RegularisationTab* brs = window.regularisationTab();
    EXPECT_EQ(brs->number->text(), u"1"_s);
    EXPECT_TRUE(hasFocus(brs->product));

    brs->product->setEditText(u"CIMENT 50KG"_s);
    // The stock label follows the edited text directly, so no Return is needed before it fills.
    EXPECT_EQ(brs->stock->text(), u"10"_s); // shown as soon as the name is there
    press(Qt::Key_Return);
    EXPECT_TRUE(hasFocus(brs->entered));
    // No entry goes on to the exit; an entry, half a unit included, to the reason.
    for (const auto& [entered, next] : {std::pair{QString(), brs->takenOut}, std::pair{u"0"_s, brs->takenOut},
                                        std::pair{u"0.50"_s, brs->reason}}) {
        focus(brs->entered);
        brs->entered->setText(entered);
        press(Qt::Key_Return);
        EXPECT_TRUE(hasFocus(next)) << qUtf8Printable(entered);
    }
    // The loop leaves focus on the reason field. Clearing the entry and pressing Return puts focus
    // back on the exit field before the exit is typed.
    focus(brs->entered);
    brs->entered->clear();
    press(Qt::Key_Return);
    QTest::keyClicks(brs->takenOut, u"3"_s);
    press(Qt::Key_Return);
    EXPECT_TRUE(hasFocus(brs->reason));
    QTest::keyClicks(brs->reason, u"casse"_s);
    press(Qt::Key_Return);

    EXPECT_TRUE(dialogs.shown.empty());
    EXPECT_TRUE(hasFocus(brs->product)); // validated; ready for the next line
    // Quantities are stored in hundredths, so the typed exit 3 is stored as 300. The reason is
    // stored upper-cased: casse becomes CASSE.
    EXPECT_EQ(rows(DB_BRS, u"select Numdoc,codeProd,qe,qs,obs from fbrs"_s),
              Rows({{u"1"_s, u"1"_s, u"0"_s, u"300"_s, u"CASSE"_s}}));
    ASSERT_EQ(brs->lines->topLevelItemCount(), 1);
    // Column 3 of the list shows the exit with two decimals.
    EXPECT_EQ(brs->lines->topLevelItem(0)->text(3), u"3.00"_s);
    EXPECT_EQ(brs->product->currentText(), QString());
    EXPECT_EQ(brs->stock->text(), QString());
    // The product combo's offered names are filtered by prefix once it has been cleared after
    // validation.
    brs->product->setEditText(u"CIM"_s);
    EXPECT_EQ(namesOffered(brs->product), QStringList{u"CIMENT 50KG"_s});
}

TEST_F(StockWindowTest, TheBrsKeysButtonsAndListReachTheirOperations)
{
    open(StockWindow::TAB_REGULARISATION);
    RegularisationTab* brs = window.regularisationTab();
    // F5 validates like the validate button, so with no product it only raises the designation
    // error.
    press(Qt::Key_F5);
    EXPECT_EQ(shown(), std::vector<ShownBox>{error("Désignation du produit incorrecte !")});
    brs->product->setEditText(u"CIMENT 50KG"_s);
    brs->entered->setText(u"2"_s);
    brs->reason->setText(u"INVENTAIRE"_s);
    QTest::mouseClick(brs->validateButton, Qt::LeftButton);
    ASSERT_EQ(brs->lines->topLevelItemCount(), 1);

    // Picking a row reloads its fields. The stock reads 12 because it was 10 before, as shown in
    // the first test, and this line entered 2.
    brs->lines->setCurrentItem(brs->lines->topLevelItem(0));
    EXPECT_EQ(brs->product->currentText(), u"CIMENT 50KG"_s);
    EXPECT_EQ(brs->entered->text(), u"2.00"_s);
    EXPECT_EQ(brs->stock->text(), u"12"_s);
    QTest::mouseClick(brs->initialiseButton, Qt::LeftButton);
    EXPECT_EQ(brs->product->currentText(), QString());
    EXPECT_EQ(brs->reason->text(), QString());

    // Re-selecting the item that is already current emits no change, so the selection is cleared
    // first. Picking the same row again then reloads the fields emptied by initialise.
    brs->lines->setCurrentItem(nullptr);
    brs->lines->setCurrentItem(brs->lines->topLevelItem(0));
    // Alt+Delete removes the picked line from both the list and the fbrs table.
    press(Qt::Key_Delete, Qt::AltModifier);
    EXPECT_EQ(brs->lines->topLevelItemCount(), 0);
    EXPECT_EQ(rows(DB_BRS, u"select count(*) from fbrs"_s), Rows({{u"0"_s}}));

    // F3 asks before cancelling; the number is then free for F6 again.
    brs->product->setEditText(u"CIMENT 50KG"_s);
    brs->entered->setText(u"1"_s);
    brs->reason->setText(u"X"_s);
    press(Qt::Key_F5);
    // The answer is queued before the click because the dialog stub takes its answer from this
    // list when the question is asked.
    dialogs.answers.push_back(Dialogs::Answer::Yes);
    QTest::mouseClick(brs->cancelButton, Qt::LeftButton);
    // Only the confirmation box appears, so the F5 validation above went through without error
    // before the cancel removed it.
    EXPECT_EQ(shown(), std::vector<ShownBox>({{u"yesno"_s, u"Confirmation"_s, u"Etes-vous sûr de vouloir annuler ce brs?"_s}}));
    EXPECT_EQ(brs->lines->topLevelItemCount(), 0);
    EXPECT_EQ(rows(DB_BRS, u"select count(*) from fbrs"_s), Rows({{u"0"_s}}));
    // After the cancel, the new button proposes 1 again.
    QTest::mouseClick(brs->newButton, Qt::LeftButton);
    EXPECT_EQ(brs->number->text(), u"1"_s);
}

TEST_F(StockWindowTest, ReturnWalksThePurchaseOrderLineFromSupplierToValidation)
{
    open(StockWindow::TAB_PURCHASE_ORDER);
    PurchaseOrderTab* order = window.purchaseOrderTab();
    EXPECT_EQ(order->number->text(), u"1"_s);
    EXPECT_TRUE(hasFocus(order->supplier));

    QTest::keyClicks(order->supplier->lineEdit(), u"ets nouveau"_s);
    press(Qt::Key_Return);
    EXPECT_TRUE(hasFocus(order->product));
    QTest::keyClicks(order->product->lineEdit(), u"CIMENT 50KG"_s);
    EXPECT_EQ(order->productCode->text(), u"1"_s);
    EXPECT_EQ(order->stock->text(), u"10"_s);
    press(Qt::Key_Return);
    EXPECT_TRUE(hasFocus(order->quantity));
    EXPECT_EQ(order->unitPrice->text(), u"850.00"_s); // the purchase price, proposed
    QTest::keyClicks(order->quantity, u"4"_s);
    press(Qt::Key_Return);
    EXPECT_TRUE(hasFocus(order->unitPrice));
    // The amount is 4 × 850.00 = 3 400.00, shown with a space as the thousands separator.
    EXPECT_EQ(order->amount->text(), u"3 400.00"_s);
    press(Qt::Key_Return);

    EXPECT_TRUE(dialogs.shown.empty());
    EXPECT_TRUE(hasFocus(order->product));
    EXPECT_EQ(rows(DB_BC, u"select Numdoc,CodeCF,CodeProd,Qte,Pu,Mnt from fbc"_s),
              Rows({{u"1"_s, u"3"_s, u"1"_s, u"400"_s, u"85000"_s, u"340000"_s}}));
    // The total label ends with a trailing space.
    EXPECT_EQ(order->total->text(), u"3 400.00 "_s);

    // Return in the number field loads the order of that number.
    press(Qt::Key_F6);
    EXPECT_EQ(order->number->text(), u"2"_s);
    focus(order->number);
    order->number->setText(u"1"_s);
    press(Qt::Key_Return);
    EXPECT_EQ(order->lines->topLevelItemCount(), 1);
    EXPECT_EQ(order->supplier->currentText(), u"ETS NOUVEAU"_s);
    // The supplier created with the line is offered from now on.
    order->supplier->setEditText(u"ETS"_s);
    EXPECT_TRUE(namesOffered(order->supplier).contains(u"ETS NOUVEAU"_s));
}

TEST_F(StockWindowTest, ThePurchaseOrderButtonsAndListReachTheirOperations)
{
    addProduct(2, u"BRIQUES"_s, u"BRIQUE"_s, u"U"_s, 0, 2500, 3000);
    open(StockWindow::TAB_PURCHASE_ORDER);
    PurchaseOrderTab* order = window.purchaseOrderTab();
    order->supplier->setEditText(u"SARL ATLAS"_s);
    // Each product gets a line of 10 × 100 = 1 000.00, so the total is 2 000.00 before one line is
    // deleted.
    for (const QString& product : {u"CIMENT 50KG"_s, u"BRIQUE"_s}) {
        order->product->setEditText(product);
        order->quantity->setText(u"10"_s);
        order->unitPrice->setText(u"100"_s);
        QTest::mouseClick(order->validateButton, Qt::LeftButton);
    }
    // Unlike the regularisation tab, an unknown designation here is refused, not created, so the
    // order keeps its two lines.
    order->product->setEditText(u"PLATRE"_s);
    order->quantity->setText(u"1"_s);
    order->unitPrice->setText(u"1"_s);
    press(Qt::Key_F5);
    EXPECT_EQ(shown(), std::vector<ShownBox>{error("Ce produit n'existe pas !")});
    ASSERT_EQ(order->lines->topLevelItemCount(), 2);

    // Picking the second row loads BRIQUE with its code 2, which tells the delete button which
    // line to remove.
    order->lines->setCurrentItem(order->lines->topLevelItem(1));
    EXPECT_EQ(order->product->currentText(), u"BRIQUE"_s);
    EXPECT_EQ(order->productCode->text(), u"2"_s);
    QTest::mouseClick(order->deleteButton, Qt::LeftButton);
    EXPECT_EQ(order->lines->topLevelItemCount(), 1);
    // One line of 1 000.00 remains.
    EXPECT_EQ(order->total->text(), u"1 000.00 "_s);

    QTest::mouseClick(order->newButton, Qt::LeftButton);
    EXPECT_EQ(order->number->text(), u"2"_s);
    // Previous loads order 1 with its supplier. Next returns to the empty number 2 proposed by the
    // new button.
    QTest::mouseClick(order->previousButton, Qt::LeftButton);
    EXPECT_EQ(order->number->text(), u"1"_s);
    EXPECT_EQ(order->supplier->currentText(), u"SARL ATLAS"_s);
    QTest::mouseClick(order->nextButton, Qt::LeftButton);
    EXPECT_EQ(order->number->text(), u"2"_s);
    EXPECT_EQ(order->lines->topLevelItemCount(), 0);

    // The cancel applies to order 1, the one holding the stored line, so fbc ends up empty.
    QTest::mouseClick(order->previousButton, Qt::LeftButton);
    dialogs.answers.push_back(Dialogs::Answer::Yes);
    QTest::mouseClick(order->cancelButton, Qt::LeftButton);
    EXPECT_EQ(shown(), std::vector<ShownBox>(
                           {{u"yesno"_s, u"Confirmation"_s, u"Etes-vous sûr de vouloir annuler ce bon de commande?"_s}}));
    EXPECT_EQ(rows(DB_BC, u"select count(*) from fbc"_s), Rows({{u"0"_s}}));
    EXPECT_EQ(order->lines->topLevelItemCount(), 0);
}

} // namespace
