#include "widgets/name_box.h"

#include <QAbstractItemView>
#include <QAbstractListModel>
#include <QCompleter>
#include <QLineEdit>
#include <QScrollBar>

#include "store/store.h"

// The names that begin with the typed text, a page at a time.
class NameMatches final : public QAbstractListModel {
public:
    NameMatches(Store& store, NameList list, QObject* parent) : QAbstractListModel(parent), store_(store), list_(list) {}

    void startWith(const QString& typed)
    {
        beginResetModel();
        typed_ = typed;
        names_ = namesStartingWith(store_, list_, typed_);
        complete_ = names_.size() < NAME_PAGE;
        endResetModel();
    }
    void clear()
    {
        beginResetModel();
        names_.clear();
        complete_ = true;
        endResetModel();
    }
    const QStringList& names() const { return names_; }

    int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : static_cast<int>(names_.size()); }
    QVariant data(const QModelIndex& index, int role) const override
    {
        if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::EditRole)) return {};
        return names_.value(index.row());
    }
    // The next page, when the popup was scrolled to its end. Not the model's fetchMore: the
    // completer calls that after every change, which would fetch every page in turn.
    void fetchNextPage()
    {
        if (complete_) return;
        const QStringList more = namesStartingWith(store_, list_, typed_, static_cast<int>(names_.size()));
        complete_ = more.size() < NAME_PAGE;
        if (more.isEmpty()) return;
        const int first = static_cast<int>(names_.size());
        beginInsertRows({}, first, first + static_cast<int>(more.size()) - 1);
        names_ += more;
        endInsertRows();
    }

private:
    Store& store_;
    NameList list_;
    QString typed_;
    QStringList names_;
    bool complete_ = true;
};

namespace {

// Shows every row of its model: the model holds only names that match already, accents aside,
// which the completer's own prefix test would drop (ELEC must offer ÉLECTRICITÉ).
class MatchesCompleter final : public QCompleter {
public:
    using QCompleter::QCompleter;
    QStringList splitPath(const QString&) const override { return {QString()}; }
};

} // namespace

NameBox::NameBox(QWidget* parent) : QComboBox(parent)
{
    setEditable(true);
    setInsertPolicy(QComboBox::NoInsert);
    // Matching names are offered in a popup, never written into the field: inline completion
    // would turn a new name typed before Return into an existing one.
    completer()->setCompletionMode(QCompleter::PopupCompletion);
    completer()->setCaseSensitivity(Qt::CaseSensitive);
}

void NameBox::offer(Store& store, NameList list)
{
    if (matches_) return;
    clear();
    matches_ = new NameMatches(store, list, this);
    auto* completer = new MatchesCompleter(matches_, this);
    completer->setCompletionMode(QCompleter::PopupCompletion);
    completer->setMaxVisibleItems(maxVisibleItems());
    // Set on the line edit, not the box: the box would look the pick up among its own items
    // (it has none) and empty the field.
    completer->setWidget(this); // as the box's own: the popup under the whole box, the focus back to it
    lineEdit()->setCompleter(completer);
    // What the user types (already in capitals) chooses the matches before the popup shows them.
    connect(lineEdit(), &QLineEdit::textEdited, this, [this] {
        const QString typed = lineEdit()->text();
        matches_->startWith(typed);
        // A name typed in full has nothing more to offer: no popup stands before Return.
        if (matches_->names() == QStringList{typed}) matches_->clear();
    });
    // The name highlighted or picked in the popup goes into the field (the completer's own text
    // would be the typed prefix, its filter being left out), and a pick is told as the box's own.
    connect(completer, qOverload<const QModelIndex&>(&QCompleter::highlighted), this,
            [this](const QModelIndex& index) { lineEdit()->setText(index.data().toString()); });
    connect(completer, qOverload<const QModelIndex&>(&QCompleter::activated), this, [this](const QModelIndex& index) {
        const QString name = index.data().toString();
        lineEdit()->setText(name);
        emit textActivated(name);
    });
    // The next names once the popup shows its last one, the highlighted name kept.
    QAbstractItemView* popup = completer->popup();
    connect(popup->verticalScrollBar(), &QScrollBar::valueChanged, this, [this, popup](int value) {
        if (value < popup->verticalScrollBar()->maximum()) return;
        const int current = popup->currentIndex().row();
        matches_->fetchNextPage();
        if (current >= 0) popup->setCurrentIndex(popup->model()->index(current, 0));
    });
}

QStringList NameBox::offeredNames() const { return matches_ ? matches_->names() : QStringList(); }

void NameBox::showPopup()
{
    if (!matches_) return QComboBox::showPopup();
    matches_->startWith(currentText());
    if (matches_->rowCount() > 0) lineEdit()->completer()->complete();
}

void offerNames(QComboBox* box, Store& store, NameList list)
{
    if (auto* names = qobject_cast<NameBox*>(box)) names->offer(store, list);
}
