#include "widgets/list_table.h"

#include <QAbstractTableModel>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QShortcut>
#include <QSortFilterProxyModel>
#include <QStyledItemDelegate>
#include <QTimer>
#include <QVBoxLayout>

#include "store/french_order.h"

#include "widgets/list_export.h"

// Up to this many rows written anew by one show are measured one by one for the columns' widths;
// beyond it the header measures the rows it shows.
constexpr int WIDENED_ONE_BY_ONE = 20;

class ListTableModel final : public QAbstractTableModel {
public:
    ListTableModel(QStringList titles, QObject* parent) : QAbstractTableModel(parent), titles_(std::move(titles)) {}

    const ListView& rows() const { return rows_; }
    bool zebra() const { return zebra_; }
    // The row as the filter sees it, folded once and kept until the row changes.
    const QString& searchKey(int row) const
    {
        QString& key = keys_[static_cast<size_t>(row)];
        if (key.isEmpty()) key = frenchSearchKey(rows_.rows[static_cast<size_t>(row)]);
        return key;
    }
    int columns() const { return static_cast<int>(titles_.size()); }
    QString title(int column) const { return titles_.value(column); }

    // The rows a show() wrote anew (inserted or rewritten): `first` and `count`, or every row
    // when the model was reset.
    struct Written {
        bool all = false;
        int first = 0;
        int count = 0;
    };

    // Tells the view only what changed: rows removed, inserted or rewritten between the rows
    // both lists begin and end with (rows share their texts, so comparing them is cheap).
    Written show(const ListView& rows, bool zebra)
    {
        if (rows.alignment != rows_.alignment || rows.columnTones != rows_.columnTones || zebra != zebra_) {
            beginResetModel();
            rows_ = rows;
            zebra_ = zebra;
            keys_.assign(rows_.rows.size(), QString());
            endResetModel();
            return {true};
        }
        const std::vector<QStringList>& now = rows.rows;
        std::vector<QStringList>& shown = rows_.rows;
        const int oldSize = static_cast<int>(shown.size()), newSize = static_cast<int>(now.size());
        int head = 0;
        while (head < std::min(oldSize, newSize) && shown[head] == now[head]) ++head;
        int tail = 0;
        while (tail < std::min(oldSize, newSize) - head && shown[oldSize - 1 - tail] == now[newSize - 1 - tail]) ++tail;
        const int oldMiddle = oldSize - head - tail, newMiddle = newSize - head - tail;
        if (oldMiddle > newMiddle) {
            beginRemoveRows({}, head + newMiddle, head + oldMiddle - 1);
            shown.erase(shown.begin() + head + newMiddle, shown.begin() + head + oldMiddle);
            keys_.erase(keys_.begin() + head + newMiddle, keys_.begin() + head + oldMiddle);
            endRemoveRows();
        } else if (newMiddle > oldMiddle) {
            beginInsertRows({}, head + oldMiddle, head + newMiddle - 1);
            shown.insert(shown.begin() + head + oldMiddle, now.begin() + head + oldMiddle, now.begin() + head + newMiddle);
            keys_.insert(keys_.begin() + head + oldMiddle, static_cast<size_t>(newMiddle - oldMiddle), QString());
            endInsertRows();
        }
        const bool tonesChanged = rows.tones != rows_.tones;
        rows_ = rows;
        const int rewritten = std::min(oldMiddle, newMiddle);
        std::fill(keys_.begin() + head, keys_.begin() + head + rewritten, QString());
        if (tonesChanged && newSize > 0)
            emit dataChanged(index(0, 0), index(newSize - 1, columns() - 1));
        else if (rewritten > 0)
            emit dataChanged(index(head, 0), index(head + rewritten - 1, columns() - 1));
        return {false, head, newMiddle};
    }

    int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : rows_.size(); }
    int columnCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : columns(); }

    QVariant data(const QModelIndex& index, int role) const override
    {
        if (!index.isValid()) return {};
        const int row = index.row();
        const int column = index.column();
        switch (role) {
        case Qt::DisplayRole:
            return rows_.rows[static_cast<size_t>(row)].value(column);
        case Qt::TextAlignmentRole: {
            const int alignment = rows_.alignmentOf(column);
            return QVariant::fromValue(alignment == ALIGN_RIGHT    ? Qt::AlignRight | Qt::AlignVCenter
                                       : alignment == ALIGN_CENTRE ? Qt::AlignCenter
                                                                   : Qt::AlignLeft | Qt::AlignVCenter);
        }
        case Qt::BackgroundRole: {
            const int background = rows_.backgroundOf(row, column);
            if (background >= 0) return QColor::fromRgb(static_cast<QRgb>(background));
            return {}; // the zebra is the filter's: every second row shown

        }
        case Qt::ForegroundRole: {
            const int text = rows_.textOf(row, column);
            if (text >= 0) return QColor::fromRgb(static_cast<QRgb>(text));
            return {};
        }
        default:
            return {};
        }
    }

    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        if (orientation == Qt::Horizontal && role == Qt::DisplayRole) return titles_.value(section);
        return {};
    }

private:
    QStringList titles_;
    ListView rows_;
    bool zebra_ = true;
    mutable std::vector<QString> keys_; // searchKey of each row, empty until asked
};

// The rows the filter field lets through, in their order; every second one shown is grey.
class ListFilterModel final : public QSortFilterProxyModel {
public:
    ListFilterModel(ListTableModel* rows, QObject* parent) : QSortFilterProxyModel(parent), rows_(rows)
    {
        setSourceModel(rows);
    }

    void setFilter(const QString& filter)
    {
        if (filter == filter_) return;
        filter_ = filter;
        // The rows shown are laid out anew at once: telling the view of every range that came
        // or went costs more than the filter itself in a long list.
        invalidate();
    }

    QVariant data(const QModelIndex& index, int role) const override
    {
        QVariant value = QSortFilterProxyModel::data(index, role);
        if (role == Qt::BackgroundRole && !value.isValid() && rows_->zebra() && index.row() % 2 == 1) return ZEBRA_GREY;
        return value;
    }

protected:
    bool filterAcceptsRow(int row, const QModelIndex&) const override
    {
        return filter_.isEmpty() || rowMatchesFilter(rows_->searchKey(row), filter_);
    }

private:
    ListTableModel* rows_;
    QString filter_; // filterKey of the typed text
};

namespace {

QStringList titlesOf(const std::vector<ListColumn>& columns)
{
    QStringList titles;
    for (const ListColumn& column : columns) titles.append(column.title);
    return titles;
}

// Escape clears the filter (in an empty field Escape is the window's, as anywhere else); Return
// filters at once and goes down to the list. Both are taken before the window's shortcuts.
class FilterField final : public QLineEdit {
public:
    FilterField(std::function<void()> apply, std::function<void()> leave, QWidget* parent)
        : QLineEdit(parent), apply_(std::move(apply)), leave_(std::move(leave))
    {
    }

protected:
    bool event(QEvent* event) override
    {
        if (event->type() == QEvent::ShortcutOverride && isOwnKey(*static_cast<QKeyEvent*>(event))) {
            event->accept();
            return true;
        }
        return QLineEdit::event(event);
    }
    void keyPressEvent(QKeyEvent* event) override
    {
        if (!isOwnKey(*event)) return QLineEdit::keyPressEvent(event);
        if (event->key() == Qt::Key_Escape) {
            clear();
            apply_();
        } else {
            apply_();
            leave_();
        }
        event->accept();
    }

private:
    bool isOwnKey(const QKeyEvent& key) const
    {
        if (key.modifiers() & ~Qt::KeypadModifier) return false;
        return (key.key() == Qt::Key_Escape && !text().isEmpty()) || key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter;
    }

    std::function<void()> apply_;
    std::function<void()> leave_;
};

} // namespace

ListTable::ListTable(const std::vector<ListColumn>& columns, const QColor& background, QWidget* parent)
    : QTreeView(parent), model_(new ListTableModel(titlesOf(columns), this)), filter_(new ListFilterModel(model_, this))
{
    setModel(filter_);
    for (int i = 0; i < static_cast<int>(columns.size()); ++i) setColumnWidth(i, columns[i].width);
    setRootIsDecorated(false);
    setItemsExpandable(false);
    setUniformRowHeights(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setAllColumnsShowFocus(true);
    setItemDelegate(gridLinesDelegate(this));
    header()->setStretchLastSection(false);
    setBackground(viewport(), background);
    setBackground(this, background);
    offerCsvExport(this);

    const auto picked = [this](const QModelIndex& index) {
        if (!showing_ && index.isValid()) emit rowPicked(rowOf(index));
    };
    connect(this, &QAbstractItemView::clicked, this, picked);
    connect(selectionModel(), &QItemSelectionModel::currentRowChanged, this, picked);
}

void ListTable::setFetchMore(std::function<bool()> canFetch, std::function<void()> fetch)
{
    // Driven by the scroll bar rather than the model's fetchMore, which the view also calls
    // whenever it lays the rows out, and would fetch page after page.
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this,
            [this, canFetch = std::move(canFetch), fetch = std::move(fetch)](int value) {
                if (value == verticalScrollBar()->maximum() && !showing_ && canFetch()) fetch();
            });
}

void ListTable::showRows(const ListView& rows, bool zebra)
{
    showing_ = true;
    const ListTableModel::Written written = model_->show(rows, zebra);
    // Measuring every shown row costs more than the rest of a save: a few rows written anew
    // (a saved record, its neighbours) are measured alone, since the columns never narrow.
    if (written.all || written.count > WIDENED_ONE_BY_ONE)
        widenColumnsToContents(this);
    else
        widenColumnsFor(written.first, written.count);
    select(rows.selected);
    showing_ = false;
}

void ListTable::widenColumnsFor(int first, int count)
{
    for (int column = 0; column < model_->columns(); ++column) {
        int width = columnWidth(column);
        for (int row = first; row < first + count; ++row)
            if (const QModelIndex shown = filter_->mapFromSource(model_->index(row, column)); shown.isValid())
                width = std::max(width, sizeHintForIndex(shown).width());
        if (width > columnWidth(column)) setColumnWidth(column, width);
    }
}

void ListTable::select(int row)
{
    const QModelIndex shown = row >= 0 && row < model_->rows().size() ? filter_->mapFromSource(model_->index(row, 0)) : QModelIndex();
    if (shown.isValid()) {
        setCurrentIndex(shown);
        scrollTo(shown);
    } else {
        // A row the filter hides is not picked: nothing may act on a row the user cannot see.
        clearSelection();
        selectionModel()->setCurrentIndex({}, QItemSelectionModel::NoUpdate);
    }
}

const ListView& ListTable::rows() const { return model_->rows(); }

int ListTable::selectedRow() const
{
    const QModelIndexList selected = selectionModel()->selectedRows();
    return selected.isEmpty() ? -1 : rowOf(selected.first());
}

int ListTable::rowOf(const QModelIndex& index) const
{
    const QModelIndex row = filter_->mapToSource(index);
    return row.isValid() ? row.row() : -1;
}

int ListTable::columnCount() const { return model_->columns(); }

QString ListTable::columnTitle(int column) const { return model_->title(column); }

QWidget* ListTable::withFilterField()
{
    if (framed_) return framed_;
    framed_ = new QWidget(parentWidget());
    filterDelay_ = new QTimer(this);
    filterDelay_->setSingleShot(true);
    // A short pause after the last key: a word typed fast filters once.
    filterDelay_->setInterval(150);
    connect(filterDelay_, &QTimer::timeout, this, &ListTable::applyFilter);
    filterField_ = new FilterField([this] { applyFilter(); }, [this] { setFocus(Qt::OtherFocusReason); }, framed_);
    filterField_->setPlaceholderText(QStringLiteral("Ctrl+F"));
    filterField_->setClearButtonEnabled(true);
    filterField_->setAccessibleName(QStringLiteral("Filtrer:"));
    filterField_->setFixedWidth(260);
    filterField_->setToolTip(QStringLiteral("Garde les lignes qui contiennent ce texte (Échap efface le filtre)"));
    connect(filterField_, &QLineEdit::textChanged, filterDelay_, qOverload<>(&QTimer::start));
    // Ctrl+F reaches the field of the list shown; with several shown, each press goes to the next.
    auto* find = new QShortcut(QKeySequence::Find, filterField_, nullptr, nullptr, Qt::WindowShortcut);
    const auto focusField = [this] {
        filterField_->setFocus(Qt::ShortcutFocusReason);
        filterField_->selectAll();
    };
    connect(find, &QShortcut::activated, filterField_, focusField);
    connect(find, &QShortcut::activatedAmbiguously, filterField_, focusField);

    auto* row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    auto* label = new QLabel(QStringLiteral("Filtrer:"), framed_);
    label->setBuddy(filterField_);
    row->addWidget(label);
    row->addWidget(filterField_);
    row->addStretch(1);
    auto* layout = new QVBoxLayout(framed_);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    layout->addLayout(row);
    layout->addWidget(this, 1);
    return framed_;
}

void ListTable::setFilterQuery(std::function<void(const QString& typed)> filter) { filterQuery_ = std::move(filter); }

void ListTable::applyFilter()
{
    if (!filterField_) return;
    filterDelay_->stop();
    const QString typed = filterField_->text();
    if (filterQuery_) return filterQuery_(typed);
    const int selected = selectedRow();
    showing_ = true;
    filter_->setFilter(filterKey(typed));
    select(selected);
    showing_ = false;
}
