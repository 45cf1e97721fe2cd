// The model-based list: what it shows, the colours of its rows and the rows the user picks.
#include <gtest/gtest.h>
#include <QSignalSpy>
#include <QTest>

#include <QLineEdit>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "widgets/form_widgets.h"
#include "widgets/list_table.h"

namespace {

ListView sample()
{
    ListView rows;
    rows.append({QStringLiteral("CIMENT"), QStringLiteral("12.50")});
    rows.append({QStringLiteral("SABLE"), QStringLiteral("-3.00")}, RowTone{0xFF0000, -1});
    // The total's amount stands out in blue on its yellow row.
    rows.append({QStringLiteral("TOTAL"), QStringLiteral("9.50")}, RowTone{-1, 0xFFFF00, accentOn({1}), 0x0000FF});
    setColumnAlignment(rows, 1, ALIGN_RIGHT);
    return rows;
}

} // namespace

TEST(ListTable, ShowsCellsAlignmentAndRowColours)
{
    ListTable list({{QStringLiteral("Désignation"), 200}, {QStringLiteral("Montant"), 90}}, Qt::white);
    list.showRows(sample());
    const QAbstractItemModel* model = list.model();
    ASSERT_EQ(model->rowCount(), 3);
    EXPECT_EQ(model->headerData(1, Qt::Horizontal).toString(), QStringLiteral("Montant"));
    EXPECT_EQ(model->index(2, 0).data().toString(), QStringLiteral("TOTAL"));
    EXPECT_EQ(model->index(0, 1).data(Qt::TextAlignmentRole).value<Qt::Alignment>(), Qt::AlignRight | Qt::AlignVCenter);
    // The red text of row 1 over the zebra grey; the total's own yellow wins over the list's.
    EXPECT_EQ(model->index(1, 0).data(Qt::ForegroundRole).value<QColor>(), QColor(255, 0, 0));
    EXPECT_EQ(model->index(1, 0).data(Qt::BackgroundRole).value<QColor>(), ZEBRA_GREY);
    EXPECT_EQ(model->index(2, 0).data(Qt::BackgroundRole).value<QColor>(), QColor(255, 255, 0));
    EXPECT_EQ(model->index(2, 1).data(Qt::BackgroundRole).value<QColor>(), QColor(0, 0, 255));
    EXPECT_FALSE(model->index(0, 0).data(Qt::BackgroundRole).isValid());
}

TEST(ListTable, ReportsOnlyTheRowsTheUserPicks)
{
    ListTable list({{QStringLiteral("Désignation"), 200}, {QStringLiteral("Montant"), 90}}, Qt::white);
    list.resize(400, 300);
    list.show();
    QSignalSpy picked(&list, &ListTable::rowPicked);
    ListView rows = sample();
    rows.selected = 1;
    list.showRows(rows);
    EXPECT_EQ(list.selectedRow(), 1);
    EXPECT_EQ(picked.count(), 0); // shown by the program, not picked

    list.setFocus();
    QTest::keyClick(&list, Qt::Key_Down);
    ASSERT_EQ(picked.count(), 1);
    EXPECT_EQ(picked.takeFirst().at(0).toInt(), 2);
    EXPECT_EQ(list.selectedRow(), 2);

    const QRect first = list.visualRect(list.model()->index(0, 0));
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, first.center());
    ASSERT_FALSE(picked.isEmpty());
    EXPECT_EQ(picked.last().at(0).toInt(), 0);
}

TEST(ListTable, ShowsAHundredThousandRowsWithoutAWidgetEach)
{
    ListTable list({{QStringLiteral("N°"), 60}}, Qt::white);
    ListView rows;
    for (int i = 0; i < 100000; ++i) rows.append({QString::number(i)});
    list.showRows(rows);
    EXPECT_EQ(list.model()->rowCount(), 100000);
    EXPECT_EQ(list.model()->index(99999, 0).data().toString(), QStringLiteral("99999"));
    rows.selected = -1;
    list.showRows(ListView{});
    EXPECT_EQ(list.selectedRow(), -1);
    EXPECT_EQ(list.model()->rowCount(), 0);
}

TEST(ListTable, ColumnsWidenForTheNamesTheyHoldAndNeverNarrow)
{
    // Both kinds of list: the model-based one and the one of widget items.
    ListTable table({{QStringLiteral("Nom"), 60}, {QStringLiteral("Code"), 80}}, Qt::white);
    QTreeWidget items;
    setupList(&items, {{QStringLiteral("Nom"), 60}, {QStringLiteral("Code"), 80}}, Qt::white);
    ListView rows;
    const QString name = QStringLiteral("QUINCAILLERIE L'ÉTOILE DU SUD ET FILS");
    rows.append({name, QStringLiteral("7")});
    table.showRows(rows);
    showList(&items, rows, true);
    for (QTreeView* list : std::initializer_list<QTreeView*>{&table, &items}) {
        EXPECT_GE(list->columnWidth(0), list->fontMetrics().horizontalAdvance(name));
        EXPECT_EQ(list->columnWidth(1), 80);
    }
}

TEST(ListTable, ARowSavedOrFetchedLaterWidensItsColumnsAndAShorterOneNarrowsNothing)
{
    ListTable table({{QStringLiteral("Nom"), 60}, {QStringLiteral("Code"), 40}}, Qt::white);
    ListView rows;
    for (int i = 0; i < 30; ++i) rows.append({QStringLiteral("VIS %1").arg(i), QString::number(i)});
    table.showRows(rows);
    const int before = table.columnWidth(0);
    // One row rewritten in the middle (a save), then many rows added at the end (a fetch).
    const QString saved = QStringLiteral("QUINCAILLERIE GÉNÉRALE DU CENTRE ET DES HAUTS PLATEAUX");
    rows.rows[12] = {saved, QStringLiteral("12")};
    table.showRows(rows);
    EXPECT_GE(table.columnWidth(0), table.fontMetrics().horizontalAdvance(saved));
    const QString fetched = saved + QStringLiteral(" (DÉPÔT NORD)");
    for (int i = 0; i < 40; ++i) rows.append({i == 35 ? fetched : QStringLiteral("ÉCROU"), QStringLiteral("12345678901234")});
    table.showRows(rows);
    EXPECT_GE(table.columnWidth(0), table.fontMetrics().horizontalAdvance(fetched));
    EXPECT_GE(table.columnWidth(1), table.fontMetrics().horizontalAdvance(QStringLiteral("12345678901234")));
    const int widened = table.columnWidth(0);
    rows.rows[12] = {QStringLiteral("VIS"), QStringLiteral("12")};
    table.showRows(rows);
    EXPECT_EQ(table.columnWidth(0), widened);
    EXPECT_GT(widened, before);
}

TEST(ListTable, TellsTheViewOnlyTheRowsThatChangedAndFetchesMoreAtTheEnd)
{
    ListTable list({{QStringLiteral("Désignation"), 200}}, Qt::white);
    ListView rows;
    for (int i = 0; i < 10; ++i) rows.append({QStringLiteral("PRODUIT %1").arg(i)});
    list.showRows(rows);
    const QAbstractItemModel* model = list.model();
    QSignalSpy reset(model, &QAbstractItemModel::modelReset);
    QSignalSpy changed(model, &QAbstractItemModel::dataChanged);
    QSignalSpy inserted(model, &QAbstractItemModel::rowsInserted);
    QSignalSpy removed(model, &QAbstractItemModel::rowsRemoved);

    // A save rewrites one row; a new one and a delete move the others.
    rows.rows[4] = {QStringLiteral("RENOMMÉ")};
    list.showRows(rows);
    rows.rows.insert(rows.rows.begin() + 2, QStringList{QStringLiteral("NOUVEAU")});
    list.showRows(rows);
    rows.rows.erase(rows.rows.begin() + 7);
    list.showRows(rows);
    EXPECT_EQ(reset.count(), 0);
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed[0][0].toModelIndex().row(), 4);
    EXPECT_EQ(changed[0][1].toModelIndex().row(), 4);
    ASSERT_EQ(inserted.count(), 1);
    EXPECT_EQ(inserted[0][1].toInt(), 2);
    ASSERT_EQ(removed.count(), 1);
    EXPECT_EQ(removed[0][1].toInt(), 7);
    ASSERT_EQ(model->rowCount(), 10);
    for (int i = 0; i < 10; ++i) EXPECT_EQ(model->index(i, 0).data().toString(), rows.rows[i][0]) << i;

    // The next rows come only while the source says there are more.
    bool more = true;
    int fetches = 0;
    list.setFetchMore([&] { return more; }, [&] {
        ++fetches;
        rows.append({QStringLiteral("SUIVANT")});
        more = false;
        list.showRows(rows);
    });
    list.resize(300, 120);
    list.show();
    list.scrollToBottom();
    list.scrollToBottom();
    EXPECT_FALSE(more);
    EXPECT_EQ(fetches, 1);
    EXPECT_EQ(inserted.count(), 2);
    EXPECT_EQ(model->index(10, 0).data().toString(), QStringLiteral("SUIVANT"));
}

namespace {

// A journal's rows, three of them about electricity written three ways.
ListView journalRows()
{
    ListView rows;
    for (const char* designation : {"CIMENT", "ÉLECTRICITÉ 1", "SABLE", "Electricite 2", "BRIQUE", "CÂBLE ELECTRICITÉ"})
        rows.append({QString::fromUtf8(designation), QStringLiteral("1 234.50")});
    return rows;
}

QStringList shownDesignations(const ListTable& list)
{
    QStringList shown;
    for (int row = 0; row < list.model()->rowCount(); ++row) shown.append(list.model()->index(row, 0).data().toString());
    return shown;
}

} // namespace

TEST(ListTable, TheFilterShowsTheRowsHoldingTheTextAndTheRowsKeepTheirNumbers)
{
    QWidget window;
    ListTable* list = new ListTable({{QStringLiteral("Désignation"), 200}, {QStringLiteral("Montant"), 90}}, Qt::white);
    auto* layout = new QVBoxLayout(&window);
    layout->addWidget(list->withFilterField());
    window.resize(400, 300);
    window.show();
    ListView rows = journalRows();
    rows.selected = 2; // SABLE, which the filter hides
    list->showRows(rows);
    QSignalSpy picked(list, &ListTable::rowPicked);

    QLineEdit* field = list->filterField();
    field->setFocus();
    QTest::keyClicks(field, QStringLiteral("electricite"));
    // Shortly after the last key, without Return.
    QTRY_COMPARE(list->model()->rowCount(), 3);
    EXPECT_EQ(shownDesignations(*list),
              (QStringList{QStringLiteral("ÉLECTRICITÉ 1"), QStringLiteral("Electricite 2"), QStringLiteral("CÂBLE ELECTRICITÉ")}));
    EXPECT_EQ(list->rows().size(), 6); // nothing left the list itself
    // The hidden row is no longer picked; the zebra runs over the rows shown.
    EXPECT_EQ(list->selectedRow(), -1);
    EXPECT_EQ(picked.count(), 0);
    EXPECT_FALSE(list->model()->index(0, 0).data(Qt::BackgroundRole).isValid());
    EXPECT_EQ(list->model()->index(1, 0).data(Qt::BackgroundRole).value<QColor>(), ZEBRA_GREY);

    // A shown row picked gives its row of the list.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(list->model()->index(1, 0)).center());
    ASSERT_FALSE(picked.isEmpty());
    EXPECT_EQ(picked.last().at(0).toInt(), 3);
    EXPECT_EQ(list->selectedRow(), 3);
    EXPECT_EQ(list->rowOf(list->currentIndex()), 3);

    // Rows shown again (a save) pass the same filter: a row renamed leaves, a new one comes.
    rows.rows[1][0] = QStringLiteral("GRAVIER");
    rows.rows.push_back({QStringLiteral("ÉLECTRICITÉ 3"), QStringLiteral("0.00")});
    rows.selected = 6;
    list->showRows(rows);
    EXPECT_EQ(shownDesignations(*list),
              (QStringList{QStringLiteral("Electricite 2"), QStringLiteral("CÂBLE ELECTRICITÉ"), QStringLiteral("ÉLECTRICITÉ 3")}));
    EXPECT_EQ(list->selectedRow(), 6);

    // An amount is found by its digits; Escape clears the filter and every row comes back.
    field->setFocus();
    field->setText(QStringLiteral("1234,5"));
    QTest::keyClick(field, Qt::Key_Return);
    EXPECT_EQ(list->model()->rowCount(), 6);
    EXPECT_TRUE(list->hasFocus()); // Return goes down to the list
    field->setText(QStringLiteral("sable"));
    QTest::keyClick(field, Qt::Key_Return);
    EXPECT_EQ(shownDesignations(*list), QStringList{QStringLiteral("SABLE")});
    field->setFocus();
    QTest::keyClick(field, Qt::Key_Escape);
    EXPECT_TRUE(field->text().isEmpty());
    EXPECT_EQ(list->model()->rowCount(), 7);
    EXPECT_EQ(list->selectedRow(), -1); // hidden by "sable", it stays unpicked
}
