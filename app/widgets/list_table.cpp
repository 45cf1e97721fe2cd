#include "widgets/list_table.h"

#include <QAbstractTableModel>
#include <QHeaderView>
#include <QScrollBar>
#include <QStyledItemDelegate>

#include "widgets/list_export.h"

class ListTableModel final : public QAbstractTableModel {
public:
    ListTableModel(QStringList titles, QObject* parent) : QAbstractTableModel(parent), titles_(std::move(titles)) {}

    const ListView& rows() const { return rows_; }
    int columns() const { return static_cast<int>(titles_.size()); }
    QString title(int column) const { return titles_.value(column); }

    // Tells the view only what changed: rows removed, inserted or rewritten between the rows
    // both lists begin and end with (rows share their texts, so comparing them is cheap).
    void show(const ListView& rows, bool zebra)
    {
        if (rows.alignment != rows_.alignment || rows.columnTones != rows_.columnTones || zebra != zebra_) {
            beginResetModel();
            rows_ = rows;
            zebra_ = zebra;
            endResetModel();
            return;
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
            endRemoveRows();
        } else if (newMiddle > oldMiddle) {
            beginInsertRows({}, head + oldMiddle, head + newMiddle - 1);
            shown.insert(shown.begin() + head + oldMiddle, now.begin() + head + oldMiddle, now.begin() + head + newMiddle);
            endInsertRows();
        }
        const bool tonesChanged = rows.tones != rows_.tones;
        rows_ = rows;
        const int rewritten = std::min(oldMiddle, newMiddle);
        if (tonesChanged && newSize > 0)
            emit dataChanged(index(0, 0), index(newSize - 1, columns() - 1));
        else if (rewritten > 0)
            emit dataChanged(index(head, 0), index(head + rewritten - 1, columns() - 1));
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
            if (zebra_ && row % 2 == 1) return ZEBRA_GREY;
            return {};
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
};

namespace {

QStringList titlesOf(const std::vector<ListColumn>& columns)
{
    QStringList titles;
    for (const ListColumn& column : columns) titles.append(column.title);
    return titles;
}

} // namespace

ListTable::ListTable(const std::vector<ListColumn>& columns, const QColor& background, QWidget* parent)
    : QTreeView(parent), model_(new ListTableModel(titlesOf(columns), this))
{
    setModel(model_);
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
        if (!showing_ && index.isValid()) emit rowPicked(index.row());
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
    model_->show(rows, zebra);
    widenColumnsToContents(this);
    if (rows.selected >= 0 && rows.selected < rows.size()) {
        const QModelIndex index = model_->index(rows.selected, 0);
        setCurrentIndex(index);
        scrollTo(index);
    } else {
        clearSelection();
        selectionModel()->setCurrentIndex({}, QItemSelectionModel::NoUpdate);
    }
    showing_ = false;
}

const ListView& ListTable::rows() const { return model_->rows(); }

int ListTable::selectedRow() const
{
    const QModelIndexList selected = selectionModel()->selectedRows();
    return selected.isEmpty() ? -1 : selected.first().row();
}

int ListTable::columnCount() const { return model_->columns(); }

QString ListTable::columnTitle(int column) const { return model_->title(column); }
