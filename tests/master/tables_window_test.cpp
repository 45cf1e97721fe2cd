// The tables window: its keys reach the operations of the selected tab, and a tab's list and
// name boxes are filled as soon as the tab is shown, whether the window opened on it or the
// user selected it.
#include <QApplication>
#include <QAbstractItemView>
#include <QCheckBox>
#include <QCompleter>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSettings>
#include <QTabWidget>
#include <QTest>

#include "data_fixture.h"
#include "master/client_supplier_tab.h"
#include "master/records.h"
#include "master/product_tab.h"
#include "master/tables_window.h"
#include "widgets/form_widgets.h"
#include "widgets/list_export.h"
#include "widgets/list_table.h"
#include "widgets/name_box.h"

namespace {

class TablesWindowTest : public DataFixture {
protected:
    TablesWindowTest()
    {
        for (const auto& [code, designation] : {std::pair{1, "CIMENT"}, std::pair{2, "BRIQUE"}, std::pair{3, "ASPHALTE"}})
            exec(DB_PROD, QStringLiteral("insert into fprod (Codeprod,fam,ref,Prod,Um,Qi,Pa,Pvd,Pvg) values (?,'BÂTIMENT','',?,'U',0,100,200,150)"),
                 {code, QString::fromUtf8(designation)});
        exec(DB_FAM, QStringLiteral("insert into ffam (fam) values ('BÂTIMENT')"));
        for (const auto& [code, name] : {std::pair{1, "ZOHRA"}, std::pair{2, "AMINE"}})
            exec(DB_CF, QStringLiteral("insert into fCF (CodeCF,CF,Ad,Tel,Rc,Mf,Art,Nis,Si,typecf) values (?,?,'','','','','','',0,'C')"),
                 {code, QString::fromUtf8(name)});
    }

    void open(int tab)
    {
        window.showOnTab(tab);
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }
    void selectTab(int tab) { window.tabs()->setCurrentIndex(tab); }
    // The entry field a label names (its accessible name), inside a tab.
    template <typename Widget>
    Widget* field(QWidget* tab, const QString& label)
    {
        for (Widget* widget : tab->findChildren<Widget*>())
            if (widget->accessibleName() == label) return widget;
        ADD_FAILURE() << "no field " << qUtf8Printable(label);
        return nullptr;
    }
    static QCheckBox* sortOption(QWidget* tab, const QString& caption)
    {
        for (QCheckBox* box : tab->findChildren<QCheckBox*>())
            if (box->text() == caption) return box;
        ADD_FAILURE() << "no option " << qUtf8Printable(caption);
        return nullptr;
    }
    static ListTable* list(QWidget* tab) { return tab->findChild<ListTable*>(); }
    static int rowCount(QWidget* tab) { return list(tab)->model()->rowCount(); }
    static QVariant cell(QWidget* tab, int row, int column, int role = Qt::DisplayRole)
    {
        return list(tab)->model()->index(row, column).data(role);
    }
    static QWidget* focused() { return QApplication::focusWidget(); }
    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(focused() ? focused() : static_cast<QWidget*>(&window), key, modifiers);
    }
    // Types like a keyboard would, accented letters included (QTest::keyClicks knows ASCII only).
    static void type(const QString& text)
    {
        for (const QChar letter : text)
            QTest::sendKeyEvent(QTest::Click, focused(), Qt::Key(letter.toUpper().unicode()), QString(letter), Qt::NoModifier);
    }
    void typeAndReturn(const QString& text)
    {
        type(text);
        press(Qt::Key_Return);
    }
    static void clickRow(QWidget* tab, int row)
    {
        ListTable* table = list(tab);
        table->scrollTo(table->model()->index(row, 0));
        const QRect cell = table->visualRect(table->model()->index(row, 0));
        QTest::mouseClick(table->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
    }
    // What a name box offers once `text` is typed in it.
    QStringList offeredFor(QComboBox* box, const QString& text)
    {
        box->setFocus();
        box->lineEdit()->clear();
        type(text);
        const QStringList offered = static_cast<NameBox*>(box)->offeredNames();
        box->lineEdit()->completer()->popup()->hide();
        box->lineEdit()->clear();
        return offered;
    }
    // The field that has the focus, by its label.
    static QString focusedLabel()
    {
        for (QWidget* widget = focused(); widget; widget = widget->parentWidget())
            if (!widget->accessibleName().isEmpty()) return widget->accessibleName();
        return {};
    }

    TablesWindow window{env};
};

TEST_F(TablesWindowTest, ATabIsFilledWhenShownAndFermerClosesTheWindow)
{
    open(PRODUCTS_TAB);
    ProductTab* products = window.productTab();
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Logiciel de gestion commerciale - Tables"));
    EXPECT_EQ(window.tabs()->tabText(2), QStringLiteral(" FERMER"));
    EXPECT_EQ(focusedLabel(), QStringLiteral("Famille/Marque :"));
    EXPECT_EQ(rowCount(window.clientSupplierTab()), 0); // not shown yet

    selectTab(CLIENTS_SUPPLIERS_TAB);
    EXPECT_EQ(rowCount(window.clientSupplierTab()), 2);
    EXPECT_EQ(focusedLabel(), QStringLiteral("Nom ou Raison sociale:"));
    selectTab(PRODUCTS_TAB);
    ASSERT_EQ(rowCount(products), 3);
    EXPECT_EQ(cell(products, 0, 2).toString(), QStringLiteral("ASPHALTE"));
    EXPECT_EQ(field<QComboBox>(products, QStringLiteral("Famille/Marque :"))->count(), 1);
    // Every second row is shaded; amounts stand on the right.
    EXPECT_EQ(cell(products, 1, 0, Qt::BackgroundRole).value<QColor>(), ZEBRA_GREY);
    EXPECT_FALSE(cell(products, 0, 0, Qt::BackgroundRole).isValid());
    EXPECT_TRUE(cell(products, 0, 5, Qt::TextAlignmentRole).value<Qt::Alignment>() & Qt::AlignRight);
    EXPECT_TRUE(field<QLineEdit>(products, QStringLiteral("Prix d'achat:"))->alignment() & Qt::AlignRight);

    // Ticking a sort option unticks the others; unticking it keeps the order.
    auto* byCode = sortOption(products, QStringLiteral("Code produit"));
    auto* byDesignation = sortOption(products, QStringLiteral("Désignation du produit"));
    EXPECT_TRUE(byDesignation->isChecked());
    byCode->click();
    EXPECT_EQ(cell(products, 0, 2).toString(), QStringLiteral("CIMENT"));
    EXPECT_FALSE(byDesignation->isChecked());
    exec(DB_PROD, QStringLiteral("insert into fprod (Codeprod,Prod) values (0,'ZÉRO')"));
    byCode->click();
    EXPECT_FALSE(byCode->isChecked());
    EXPECT_EQ(rowCount(products), 3);
    EXPECT_EQ(cell(products, 0, 2).toString(), QStringLiteral("CIMENT"));

    selectTab(2);
    EXPECT_FALSE(window.isVisible());
}

TEST_F(TablesWindowTest, TheProductKeysReachTheProductOperations)
{
    open(PRODUCTS_TAB);
    ProductTab* products = window.productTab();
    QLabel* code = field<QLabel>(products, QStringLiteral("Code interne:"));

    // F6: a new code and the focus on the family; Return walks the fields and saves at the last.
    press(Qt::Key_F6);
    EXPECT_EQ(code->text(), QStringLiteral("4"));
    EXPECT_EQ(focusedLabel(), QStringLiteral("Famille/Marque :"));
    typeAndReturn(QStringLiteral("peinture é"));
    EXPECT_EQ(products->form().family, QStringLiteral("PEINTURE É"));
    EXPECT_EQ(focusedLabel(), QStringLiteral("Désignation:"));
    typeAndReturn(QStringLiteral("vernis"));
    EXPECT_EQ(focusedLabel(), QStringLiteral("Unité de mesure:"));
    typeAndReturn(QStringLiteral("pot"));
    for (const char* amount : {"0,5", "", "12,5"}) typeAndReturn(QString::fromLatin1(amount));
    EXPECT_EQ(focusedLabel(), QStringLiteral("Prix de vente en gros:"));
    EXPECT_TRUE(rows(DB_PROD, QStringLiteral("select * from fprod where Codeprod=4")).empty());
    press(Qt::Key_Return);
    EXPECT_EQ(rows(DB_PROD, QStringLiteral("select fam,Prod,Um,Qi,Pa,Pvd from fprod where Codeprod=4")),
              (Rows{{"PEINTURE É", "VERNIS", "POT", "50", "0", "1250"}}));
    EXPECT_EQ(code->text(), QString());
    // The boxes offer what was just saved.
    EXPECT_GE(field<QComboBox>(products, QStringLiteral("Famille/Marque :"))->findText(QStringLiteral("PEINTURE É")), 0);
    auto* designation = field<QComboBox>(products, QStringLiteral("Désignation:"));
    EXPECT_EQ(offeredFor(designation, QStringLiteral("ver")), QStringList{QStringLiteral("VERNIS")});

    // F5 saves from anywhere, a refusal keeps what was typed.
    field<QComboBox>(products, QStringLiteral("Désignation:"))->setEditText(QStringLiteral("GRILLAGE"));
    field<QLineEdit>(products, QStringLiteral("Quantité initiale:"))->setText(QStringLiteral("2"));
    press(Qt::Key_F5);
    EXPECT_EQ(dialogs.takeShown(), (std::vector<ShownBox>{{"message", QStringLiteral("Erreur"), QStringLiteral("Le prix d'achat est obligatoire !")}}));
    field<QLineEdit>(products, QStringLiteral("Prix d'achat:"))->setText(QStringLiteral("3"));
    press(Qt::Key_F5);
    EXPECT_TRUE(dialogs.shown.empty());
    EXPECT_EQ(rows(DB_PROD, QStringLiteral("select Codeprod,Qi,Pa from fprod where Prod='GRILLAGE'")), (Rows{{"5", "200", "300"}}));
    // The three listed at opening and the two saved, in designation order.
    ASSERT_EQ(rowCount(products), 5);
    EXPECT_EQ(cell(products, 3, 2).toString(), QStringLiteral("GRILLAGE"));

    // A row click fills the form; Alt+Delete asks and deletes.
    clickRow(products, 4);
    EXPECT_EQ(code->text(), QStringLiteral("4"));
    EXPECT_EQ(focusedLabel(), QStringLiteral("Quantité initiale:"));
    dialogs.answers = {Dialogs::Answer::Yes};
    press(Qt::Key_Delete, Qt::AltModifier);
    EXPECT_EQ(dialogs.takeShown().size(), 1u);
    EXPECT_TRUE(rows(DB_PROD, QStringLiteral("select * from fprod where Codeprod=4")).empty());
    EXPECT_EQ(rowCount(products), 4);
    EXPECT_EQ(offeredFor(designation, QStringLiteral("ver")), QStringList());

    // The keys of the other tab do not touch this one.
    selectTab(CLIENTS_SUPPLIERS_TAB);
    press(Qt::Key_F6);
    EXPECT_EQ(code->text(), QString());
    EXPECT_EQ(field<QLabel>(window.clientSupplierTab(), QStringLiteral("Code interne:"))->text(), QStringLiteral("3"));
}

// "Stock minimum:" comes after the wholesale price with Tab (Return there still saves), saves
// with Return, and shows again when the product is picked in the list.
TEST_F(TablesWindowTest, TheMinimumStockFieldFollowsTheWholesalePriceAndIsSavedWithTheProduct)
{
    open(PRODUCTS_TAB);
    ProductTab* products = window.productTab();
    clickRow(products, 1); // BRIQUE
    QLineEdit* minimum = field<QLineEdit>(products, QStringLiteral("Stock minimum:"));
    EXPECT_EQ(minimum->text(), QString());
    field<QLineEdit>(products, QStringLiteral("Prix de vente en gros:"))->setFocus();
    press(Qt::Key_Tab);
    EXPECT_EQ(focusedLabel(), QStringLiteral("Stock minimum:"));
    typeAndReturn(QStringLiteral("25"));
    EXPECT_TRUE(dialogs.shown.empty());
    EXPECT_EQ(rows(DB_PROD, QStringLiteral("select CodeProd,QteMin from fprodmin")), (Rows{{"2", "2500"}}));
    EXPECT_EQ(minimum->text(), QString());

    clickRow(products, 0);
    EXPECT_EQ(minimum->text(), QString());
    clickRow(products, 1);
    EXPECT_EQ(minimum->text(), QStringLiteral("25.00"));
}

TEST_F(TablesWindowTest, TheClientSupplierKeysReachTheClientSupplierOperations)
{
    open(CLIENTS_SUPPLIERS_TAB);
    ClientSupplierTab* clients = window.clientSupplierTab();
    EXPECT_EQ(rowCount(clients), 2);
    QLabel* code = field<QLabel>(clients, QStringLiteral("Code interne:"));

    press(Qt::Key_F6);
    EXPECT_EQ(code->text(), QStringLiteral("3"));
    EXPECT_EQ(focusedLabel(), QStringLiteral("Nom ou Raison sociale:"));
    typeAndReturn(QStringLiteral("sarl l'étoile"));
    EXPECT_EQ(focusedLabel(), QStringLiteral("Adresse:"));
    for (const char* text : {"rue des frères", "021", "rc", "mf", "art", "nis"}) typeAndReturn(QString::fromUtf8(text));
    EXPECT_EQ(focusedLabel(), QStringLiteral("Solde initial:"));
    type(QStringLiteral("-1 500,5"));
    press(Qt::Key_Return);
    EXPECT_TRUE(dialogs.shown.empty());
    EXPECT_EQ(rows(DB_CF, QStringLiteral("select * from fCF where CodeCF=3")),
              (Rows{{"3", "SARL L'ÉTOILE", "RUE DES FRÈRES", "021", "rc", "mf", "art", "nis", "-150050", "C"}}));

    ASSERT_EQ(rowCount(clients), 3);

    // Return in the name field finds an existing one.
    auto* name = field<QComboBox>(clients, QStringLiteral("Nom ou Raison sociale:"));
    name->setFocus();
    name->setEditText(QStringLiteral("ZOHRA"));
    press(Qt::Key_Return);
    EXPECT_EQ(code->text(), QStringLiteral("1"));
    EXPECT_EQ(focusedLabel(), QStringLiteral("Adresse:"));

    // F5 refuses a name another code has.
    code->clear();
    press(Qt::Key_F5);
    EXPECT_EQ(dialogs.takeShown(), (std::vector<ShownBox>{{"message", QStringLiteral("Erreur"), QStringLiteral("Ce Nom existe avec un autre code")}}));

    // A row click, then Alt+Delete.
    clickRow(clients, 0);
    EXPECT_EQ(name->currentText(), QStringLiteral("AMINE"));
    EXPECT_EQ(focusedLabel(), QStringLiteral("Adresse:"));
    dialogs.answers = {Dialogs::Answer::Yes};
    press(Qt::Key_Delete, Qt::AltModifier);
    EXPECT_EQ(dialogs.takeShown().size(), 1u);
    EXPECT_TRUE(rows(DB_CF, QStringLiteral("select * from fCF where CodeCF=2")).empty());
    EXPECT_EQ(rowCount(clients), 2);
}

TEST_F(TablesWindowTest, TheProductListOfThreeThousandProductsShowsTheRightRowsAfterASaveAndADelete)
{
    exec(DB_PROD, QStringLiteral("delete from fprod"));
    {
        Transaction bulk(store, DB_PROD);
        PreparedStatement insert = store.prepare(DB_PROD, QStringLiteral("insert into fprod (Codeprod,fam,Prod,Um) values (?,'F',?,'U')"));
        // Designations in no order of their codes, half of them accented.
        for (int code = 1; code <= 3000; ++code)
            insert.run({code, QStringLiteral("%1 %2").arg(code % 2 ? QStringLiteral("ÉCROU") : QStringLiteral("EMBOUT"))
                                  .arg((code * 7919) % 3000, 4, 10, QLatin1Char('0'))});
        ASSERT_TRUE(bulk.commit());
    }
    open(PRODUCTS_TAB);
    ProductTab* products = window.productTab();
    // The list matches the table in French order, as far as it was fetched.
    const auto expectTheTablesFirstRows = [&] {
        const Rows table = rows(DB_PROD, QStringLiteral("select Codeprod, Prod from fprod order by Prod COLLATE FRENCH limit ?"),
                                {rowCount(products)});
        ASSERT_EQ(static_cast<int>(table.size()), rowCount(products));
        for (int row = 0; row < rowCount(products); ++row) {
            ASSERT_EQ(cell(products, row, 0).toString(), table[row][0]) << row;
            ASSERT_EQ(cell(products, row, 2).toString(), table[row][1]) << row;
        }
    };
    EXPECT_EQ(rowCount(products), TABLE_LIST_PAGE);
    list(products)->scrollToBottom();
    QCoreApplication::processEvents();
    EXPECT_EQ(rowCount(products), 2 * TABLE_LIST_PAGE);
    expectTheTablesFirstRows();

    // A row renamed moves to its new place; one renamed beyond the rows fetched leaves them.
    clickRow(products, 10);
    const QString renamed = cell(products, 10, 0).toString();
    auto* designation = field<QComboBox>(products, QStringLiteral("Désignation:"));
    designation->setEditText(QStringLiteral("ÉCROU 0001 BIS"));
    press(Qt::Key_F5);
    EXPECT_TRUE(dialogs.shown.empty());
    EXPECT_EQ(cell(products, 1, 0).toString(), renamed);
    EXPECT_EQ(list(products)->selectedRow(), 1);
    clickRow(products, 20);
    designation->setEditText(QStringLiteral("ZINC"));
    press(Qt::Key_F5);
    EXPECT_EQ(rowCount(products), 2 * TABLE_LIST_PAGE - 1);
    expectTheTablesFirstRows();

    clickRow(products, 5);
    dialogs.answers = {Dialogs::Answer::Yes};
    press(Qt::Key_Delete, Qt::AltModifier);
    EXPECT_EQ(rowCount(products), 2 * TABLE_LIST_PAGE - 2);
    expectTheTablesFirstRows();
    // Scrolling on fetches the rows after them, none twice.
    list(products)->scrollToBottom();
    QCoreApplication::processEvents();
    EXPECT_EQ(rowCount(products), 3 * TABLE_LIST_PAGE - 2);
    expectTheTablesFirstRows();
}

TEST_F(TablesWindowTest, CtrlEExportsTheWholeProductTableNotOnlyTheRowsFetched)
{
    exec(DB_PROD, QStringLiteral("delete from fprod"));
    {
        Transaction bulk(store, DB_PROD);
        PreparedStatement insert =
            store.prepare(DB_PROD, QStringLiteral("insert into fprod (Codeprod,fam,ref,Prod,Um,Qi,Pa,Pvd,Pvg) values (?,'F','',?,'U',0,?,0,0)"));
        for (int code = 1; code <= 2 * TABLE_LIST_PAGE + 50; ++code)
            insert.run({code, QStringLiteral("ÉCROU %1").arg(code, 4, 10, QLatin1Char('0')), code * 123456});
        ASSERT_TRUE(bulk.commit());
    }
    window.setSettings(std::make_unique<QSettings>(dir.filePath(QStringLiteral("settings.ini")), QSettings::IniFormat));
    dialogs.folders = {dir.path()};
    open(PRODUCTS_TAB);
    ProductTab* products = window.productTab();
    ASSERT_EQ(rowCount(products), TABLE_LIST_PAGE);

    list(products)->setFocus();
    press(Qt::Key_E, Qt::ControlModifier);
    const QString file = dir.filePath(QStringLiteral("Table des produits.csv"));
    ASSERT_EQ(dialogs.takeShown().back().text, QString::fromUtf8("Liste enregistrée dans « %1 ».").arg(file));
    QFile csv(file);
    ASSERT_TRUE(csv.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = csv.readAll().split('\n');
    ASSERT_EQ(lines.size(), 2 + 2 * TABLE_LIST_PAGE + 50); // the titles, every product, the empty end
    EXPECT_EQ(lines.front(), QByteArray("\xEF\xBB\xBF" "Code;Famille;D\xC3\xA9signation du produit;U. M.;Qt\xC3\xA9 initiale;"
                                        "Prix d'achat;P.Vente D.;P.Vente G.\r"));
    EXPECT_EQ(lines[1], QByteArray("1;F;\xC3\x89" "CROU 0001;U;0,00;1234,56;0,00;0,00\r"));
    EXPECT_EQ(lines[2 * TABLE_LIST_PAGE + 50], QByteArray("450;F;\xC3\x89" "CROU 0450;U;0,00;555552,00;0,00;0,00\r"));
    // The list shows them all now, as it would have after scrolling to its end.
    EXPECT_EQ(rowCount(products), 2 * TABLE_LIST_PAGE + 50);
}

TEST_F(TablesWindowTest, TheProductFilterSearchesTheWholeTableAPageAtATime)
{
    exec(DB_PROD, QStringLiteral("delete from fprod"));
    {
        Transaction bulk(store, DB_PROD);
        PreparedStatement insert = store.prepare(DB_PROD, QStringLiteral("insert into fprod (Codeprod,fam,Prod,Um,Pa) values (?,'F',?,'U',100)"));
        for (int code = 1; code <= 3000; ++code)
            insert.run({code, QStringLiteral("%1 %2").arg(code % 2 ? QStringLiteral("ÉCROU") : QStringLiteral("EMBOUT")).arg(code, 4, 10, QLatin1Char('0'))});
        // Far beyond the first page, and the only product at 1 234.50.
        exec(DB_PROD, QStringLiteral("insert into fprod (Codeprod,fam,Prod,Um,Pa) values (3001,'F','ZÉNITH SPÉCIAL','U',123450)"));
        ASSERT_TRUE(bulk.commit());
    }
    open(PRODUCTS_TAB);
    ProductTab* products = window.productTab();
    QLineEdit* filter = list(products)->filterField();
    ASSERT_TRUE(filter);
    press(Qt::Key_F, Qt::ControlModifier);
    EXPECT_EQ(focused(), filter);

    // Typed, it filters shortly after the last key; Return filters at once.
    type(QStringLiteral("zenith special"));
    QTRY_COMPARE(rowCount(products), 1);
    EXPECT_EQ(cell(products, 0, PRODUCT_CODE).toString(), QStringLiteral("3001"));
    const auto filterBy = [&](const QString& text) {
        filter->setText(text);
        QTest::keyClick(filter, Qt::Key_Return);
    };
    filterBy(QStringLiteral("1234,5"));
    ASSERT_EQ(rowCount(products), 1);
    EXPECT_EQ(cell(products, 0, PRODUCT_CODE).toString(), QStringLiteral("3001"));
    // The row picked opens its product; saved under a name the filter no longer finds, it leaves.
    clickRow(products, 0);
    auto* designation = field<QComboBox>(products, QStringLiteral("Désignation:"));
    EXPECT_EQ(designation->currentText(), QStringLiteral("ZÉNITH SPÉCIAL"));
    designation->setEditText(QStringLiteral("ZÉNITH"));
    press(Qt::Key_F5);
    EXPECT_EQ(rowCount(products), 1);
    EXPECT_EQ(cell(products, 0, PRODUCT_DESIGNATION).toString(), QStringLiteral("ZÉNITH"));
    filterBy(QStringLiteral("spécial"));
    EXPECT_EQ(rowCount(products), 0);

    // Half the table holds "embout", all after the other half: its rows come a page at a time,
    // in the list's order.
    filterBy(QStringLiteral("embout"));
    EXPECT_EQ(rowCount(products), TABLE_LIST_PAGE);
    list(products)->scrollToBottom();
    QCoreApplication::processEvents();
    ASSERT_EQ(rowCount(products), 2 * TABLE_LIST_PAGE);
    for (int row = 0; row < rowCount(products); ++row)
        ASSERT_EQ(cell(products, row, PRODUCT_DESIGNATION).toString(), QStringLiteral("EMBOUT %1").arg(2 * row + 2, 4, 10, QLatin1Char('0')));

    // Escape in the field clears the filter: the table's first page again.
    filter->setFocus();
    press(Qt::Key_Escape);
    EXPECT_TRUE(filter->text().isEmpty());
    EXPECT_EQ(rowCount(products), TABLE_LIST_PAGE);
    EXPECT_EQ(cell(products, 1, PRODUCT_DESIGNATION).toString(), QStringLiteral("ÉCROU 0003"));
    EXPECT_TRUE(window.isVisible());
    EXPECT_TRUE(dialogs.shown.empty());
}

} // namespace
