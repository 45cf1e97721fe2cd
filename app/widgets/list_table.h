#pragma once
// A multi-column list that shows a ListView through a model: the rows are not copied into one
// widget item each, so a journal or a report of a hundred thousand rows appears at once and
// scrolls smoothly. Whole-row selection, grid lines, column alignment, zebra rows and the row
// colours the operations give (RowTone).
//
// A long list is laid out under its filter field (withFilterField): Ctrl+F goes to it, and
// typing keeps only the rows that hold the text in a cell, accents and case aside. The view's
// model() is then a filter over the rows; the row numbers the list gives and takes (selectedRow,
// rowPicked, rowOf, ListView::selected) are always those of rows(), hidden rows counted.

#include <functional>
#include <vector>
#include <QColor>
#include <QTreeView>

#include "common/list_view.h"
#include "widgets/form_widgets.h"

class ListTableModel;
class ListFilterModel;
class QLineEdit;
class QTimer;

class ListTable : public QTreeView {
    Q_OBJECT
public:
    ListTable(const std::vector<ListColumn>& columns, const QColor& background, QWidget* parent = nullptr);

    // Shows these rows (every second one grey when `zebra`) and selects `rows.selected`. Only
    // the rows that changed are laid out again (a save touches one row, a fetch adds some at
    // the end), so the list keeps its scroll position.
    void showRows(const ListView& rows, bool zebra = true);
    // Rows shown as the user scrolls: when the list reaches its last row and `canFetch` says
    // there are more, `fetch` runs (and shows the longer list).
    void setFetchMore(std::function<bool()> canFetch, std::function<void()> fetch);
    // What the list shows.
    const ListView& rows() const;
    // The row the user picked, -1 for none.
    int selectedRow() const;
    // The row of rows() shown at `index` of the view (clicked, currentIndex), -1 for none.
    int rowOf(const QModelIndex& index) const;

    // The list with its filter field above it, to lay out in the list's place (made once).
    QWidget* withFilterField();
    // The filter field, null when the list has none.
    QLineEdit* filterField() const { return filterField_; }
    // The rows come from a query the owner runs a page at a time: the list does not hide rows
    // itself but gives the typed text (shortly after the last key) to `filter`, which shows the
    // rows that hold it.
    void setFilterQuery(std::function<void(const QString& typed)> filter);
    int columnCount() const;
    QString columnTitle(int column) const;

signals:
    // The user picked a row, with the mouse or by moving along the list.
    void rowPicked(int row);

private:
    void applyFilter();
    // Selects a row of rows() if the filter shows it, none otherwise.
    void select(int row);
    // Widens the columns for the rows `first` to `first + count - 1` of rows(), if they need it.
    void widenColumnsFor(int first, int count);

    ListTableModel* model_;
    ListFilterModel* filter_;
    QLineEdit* filterField_ = nullptr;
    QWidget* framed_ = nullptr;
    QTimer* filterDelay_ = nullptr;
    std::function<void(const QString&)> filterQuery_;
    bool showing_ = false;
};
