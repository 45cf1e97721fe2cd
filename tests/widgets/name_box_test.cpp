// The name boxes: matches offered in a popup from the table's French index as the user types,
// more names as the popup is scrolled, a pick written into the field and told.
#include <QAbstractItemView>
#include <QCompleter>
#include <QLineEdit>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

#include "data_fixture.h"
#include "widgets/form_widgets.h"
#include "widgets/name_box.h"

namespace {

// Puts 124 products in fprod with codes 1 to 124 and hooks a fresh box to the product names before
// each test.
class NameBoxTest : public DataFixture {
protected:
    NameBoxTest()
    {
        QStringList designations{QStringLiteral("CIMENT"), QStringLiteral("CÂBLE"), QStringLiteral("ÉLECTRICITÉ"),
                                 QStringLiteral("ÉCROU")};
        // The numbers are padded to three digits so that sorting follows number order: "PRODUIT
        // 009" comes before "PRODUIT 010", and "PRODUIT 119" comes last.
        for (int i = 0; i < 120; ++i) designations.append(QStringLiteral("PRODUIT %1").arg(i, 3, 10, QLatin1Char('0')));
        int code = 0;
        for (const QString& designation : designations)
            exec(DB_PROD, QStringLiteral("insert into fprod (Codeprod,Prod) values (?,?)"), {++code, designation});
        offerNames(box, store, NameList::Products);
        // The box is shown, activated and focused so key clicks reach its line edit and the popup
        // can appear.
        box->show();
        box->activateWindow();
        box->lineEdit()->setFocus();
    }
    // The fixture owns the box and deletes it itself.
    ~NameBoxTest() override { delete box; }

    // Types like a keyboard would, accented letters included.
    void type(const QString& text)
    {
        // The key code comes from the upper-cased letter, so "e" sends Key_E, while the event text
        // keeps the letter as typed.
        for (const QChar letter : text)
            QTest::sendKeyEvent(QTest::Click, box->lineEdit(), Qt::Key(letter.toUpper().unicode()), QString(letter), Qt::NoModifier);
    }
    QAbstractItemView* popup() const { return box->lineEdit()->completer()->popup(); }
    // offeredNames belongs to NameBox, hence the cast of the box that upperCaseComboBox returns.
    QStringList offered() const { return static_cast<NameBox*>(box)->offeredNames(); }

    QComboBox* box = upperCaseComboBox();
};

TEST_F(NameBoxTest, TypingOffersTheMatchesAccentsAsideWithoutWritingThemIntoTheField)
{
    type(QStringLiteral("elec"));
    // The field shows "ELEC" because the box upper-cases what is typed, yet the match ignores
    // accents and finds "ÉLECTRICITÉ".
    EXPECT_EQ(box->currentText(), QStringLiteral("ELEC"));
    EXPECT_TRUE(popup()->isVisible());
    EXPECT_EQ(offered(), QStringList{QStringLiteral("ÉLECTRICITÉ")});
    // The names live in the completer's popup, not as combo items.
    EXPECT_EQ(box->count(), 0); // no copy of the names in the box
    // Return with no match chosen closes the popup and keeps the new name as typed.
    QTest::keyClick(popup(), Qt::Key_Return);
    EXPECT_FALSE(popup()->isVisible());
    EXPECT_EQ(box->currentText(), QStringLiteral("ELEC"));

    box->lineEdit()->clear();
    type(QStringLiteral("C"));
    // Matches are by start of name: "C" offers CÂBLE and CIMENT but not ÉCROU or ÉLECTRICITÉ,
    // which only contain a C.
    EXPECT_EQ(offered(), (QStringList{QStringLiteral("CÂBLE"), QStringLiteral("CIMENT")}));
    type(QStringLiteral("X"));
    // "CX" matches nothing, so the popup hides.
    EXPECT_FALSE(popup()->isVisible());
}

TEST_F(NameBoxTest, APickedNameIsWrittenAndTold)
{
    QSignalSpy picked(box, &QComboBox::textActivated);
    type(QStringLiteral("C"));
    // Following the order checked above, the first Down selects CÂBLE and the second selects
    // CIMENT.
    QTest::keyClick(popup(), Qt::Key_Down);
    QTest::keyClick(popup(), Qt::Key_Down);
    QTest::keyClick(popup(), Qt::Key_Return);
    EXPECT_EQ(box->currentText(), QStringLiteral("CIMENT"));
    ASSERT_EQ(picked.size(), 1);
    EXPECT_EQ(picked[0][0].toString(), QStringLiteral("CIMENT"));
}

TEST_F(NameBoxTest, ThePopupFetchesMoreNamesOnlyWhenScrolled)
{
    type(QStringLiteral("PRO"));
    // "PRO" matches all 120 padded names, but only the first NAME_PAGE are offered until the popup
    // is scrolled.
    ASSERT_EQ(offered().size(), NAME_PAGE);
    for (int page = 0; page < 3; ++page) {
        popup()->scrollToBottom();
        // Each scroll to the bottom is followed by processEvents so the next page can be fetched
        // before the next scroll.
        QCoreApplication::processEvents();
    }
    EXPECT_EQ(offered().size(), 120);
    EXPECT_EQ(offered().back(), QStringLiteral("PRODUIT 119"));
}

TEST_F(NameBoxTest, TheArrowShowsTheNamesFromTheTypedTextOn)
{
    // With empty text, the arrow lists names from the start, sorted with accents aside: É sorts as
    // E, so ÉCROU follows CIMENT.
    box->showPopup();
    EXPECT_TRUE(popup()->isVisible());
    EXPECT_EQ(offered().mid(0, 3), (QStringList{QStringLiteral("CÂBLE"), QStringLiteral("CIMENT"), QStringLiteral("ÉCROU")}));
    popup()->hide();
    box->setEditText(QStringLiteral("PRODUIT 11"));
    box->showPopup();
    // The names starting with "PRODUIT 11" are 110 to 119, which makes ten.
    EXPECT_EQ(offered().size(), 10);
}

} // namespace
