/*
 * Helpers that build and fill the widgets windows share: upper-casing line edits and name boxes,
 * date pickers in the program's date format, labels, colours, image buttons and multi-column lists
 * with grid lines. Two private classes back them. One is an event filter that runs an action on
 * focus loss, used by onNameBoxEdited. The other is a delegate that draws grid lines after the
 * style paints each cell, installed by setupList. Lists are filled from ListView values and read
 * back into them; showList widens each column to fit its content without ever narrowing it.
 */
#include "widgets/form_widgets.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QComboBox>
#include <QDateEdit>
#include <QEvent>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QToolButton>
#include <QTreeWidget>

#include "common/values.h"
#include "widgets/list_export.h"
#include "widgets/name_box.h"
#include "widgets/screen_fonts.h"

namespace {

// Calls an action when the watched widget loses the keyboard focus.
class FocusLossWatcher : public QObject {
public:
    // The parent owns the watcher, so it is deleted along with the widget it is attached to.
    FocusLossWatcher(QObject* parent, std::function<void()> action) : QObject(parent), action_(std::move(action)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::FocusOut) action_();
        // The event is passed on rather than consumed, so the watched widget still handles its own
        // focus loss.
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> action_;
};

// Draws the grid lines of a list over the normal cell, so row colours and the selection stay
// as the style paints them (an item style sheet would hide both).
class GridLinesDelegate final : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QStyledItemDelegate::paint(painter, option, index);
        // Saving and restoring the painter keeps the grey pen from carrying over to whatever is
        // painted after the cell.
        painter->save();
        painter->setPen(QColor(180, 180, 180));
        // Only the right and bottom edges are drawn; the neighbouring cells' edges complete the
        // grid.
        painter->drawLine(option.rect.topRight(), option.rect.bottomRight());
        painter->drawLine(option.rect.bottomLeft(), option.rect.bottomRight());
        painter->restore();
    }
};

} // namespace

void makeUpperCase(QLineEdit* edit)
{
    // textEdited fires only for user edits and not for setText, so the setText below does not run
    // this handler again.
    QObject::connect(edit, &QLineEdit::textEdited, edit, [edit](const QString& text) {
        const QString upper = text.toUpper();
        // Text that is already upper case is left alone, so the cursor and the undo history stay
        // untouched.
        if (upper == text) return;
        // setText moves the cursor to the end, so its position is saved and restored; typing "a"
        // between "B" and "C" leaves the cursor after the new "A".
        const int cursor = edit->cursorPosition();
        edit->setText(upper);
        edit->setCursorPosition(cursor);
    });
}

QComboBox* upperCaseComboBox(QWidget* parent)
{
    auto* box = new NameBox(parent);
    makeUpperCase(box->lineEdit());
    return box;
}

void setComboItems(QComboBox* box, const QStringList& items)
{
    const QString typed = box->currentText();
    // Blocking signals keeps clear, addItems and setEditText from triggering an action connected
    // through onNameBoxEdited.
    const QSignalBlocker quiet(box);
    box->clear();
    box->addItems(items);
    // Index -1 selects no item, and the text typed beforehand is then put back as the edit text.
    box->setCurrentIndex(-1);
    box->setEditText(typed);
}

void onNameBoxEdited(QComboBox* box, std::function<void()> action)
{
    QObject::connect(box, &QComboBox::editTextChanged, box, [action] { action(); });
    // The watcher is attached to the line edit, where the focus actually is, and owned by the box.
    box->lineEdit()->installEventFilter(new FocusLossWatcher(box, action));
}

QDateEdit* datePicker(QWidget* parent)
{
    auto* picker = new QDateEdit(parent);
    picker->setDisplayFormat(QString::fromLatin1(DATE_FORMAT));
    picker->setCalendarPopup(true);
    return picker;
}

QString datePickerText(const QDateEdit* picker) { return dateText(picker->date()); }

void setDatePickerText(QDateEdit* picker, const QString& text)
{
    // The trimmed text is parsed with DATE_FORMAT; a text such as "31/02/2024" gives an invalid
    // date and the picker keeps its value.
    const QDate date = QDate::fromString(text.trimmed(), QString::fromLatin1(DATE_FORMAT));
    if (date.isValid()) picker->setDate(date);
}

void checkOption(QButtonGroup* options, int id)
{
    // A known id is checked, and the group's exclusivity unchecks the others.
    if (QAbstractButton* button = options->button(id)) {
        button->setChecked(true);
        return;
    }
    // An exclusive group never unchecks its last button by itself.
    options->setExclusive(false);
    // Exclusivity is switched off only while every button is unchecked, then switched back on,
    // which leaves the group with none checked.
    for (QAbstractButton* button : options->buttons()) button->setChecked(false);
    options->setExclusive(true);
}

QLabel* titleLabel(const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setFont(screenFont(TITLE_FONT));
    return label;
}

QLabel* displayLabel(const QColor& background, QWidget* parent)
{
    auto* label = new QLabel(parent);
    label->setFrameShape(QFrame::StyledPanel);
    label->setFrameShadow(QFrame::Sunken);
    label->setAlignment(Qt::AlignCenter);
    setBackground(label, background);
    return label;
}

QLineEdit* amountEdit(QWidget* parent)
{
    auto* edit = new QLineEdit(parent);
    edit->setAlignment(Qt::AlignRight);
    return edit;
}

QLabel* fieldLabel(const QString& text, QWidget* field, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setBuddy(field);
    nameField(field, text);
    return label;
}

void nameField(QWidget* field, const QString& name) { field->setAccessibleName(name.trimmed()); }

void setBackground(QWidget* widget, const QColor& colour)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, colour);
    palette.setColor(QPalette::Base, colour);
    widget->setPalette(palette);
    // Without autoFillBackground, a plain widget does not paint the Window colour set above.
    widget->setAutoFillBackground(true);
}

void setTextColours(QWidget* widget, const QColor& text, const QColor& background)
{
    // The background is set first, and the text colours are then added to the palette it produced,
    // so both are kept.
    setBackground(widget, background);
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, text);
    palette.setColor(QPalette::Text, text);
    widget->setPalette(palette);
}

QToolButton* imageButton(const QString& picture, int width, int height, const QString& toolTip, QWidget* parent)
{
    auto* button = new QToolButton(parent);
    button->setIcon(QIcon(picture));
    // The icon is 4 pixels smaller each way than the button: a 32 by 32 button shows a 28 by 28
    // picture.
    button->setIconSize(QSize(width - 4, height - 4));
    button->setFixedSize(width, height);
    button->setToolTip(toolTip);
    button->setAccessibleName(toolTip);
    button->setAutoRaise(true);
    return button;
}

QStyledItemDelegate* gridLinesDelegate(QObject* parent) { return new GridLinesDelegate(parent); }

void setupList(QTreeWidget* list, const std::vector<ListColumn>& columns, const QColor& background)
{
    QStringList titles;
    for (const ListColumn& column : columns) titles.append(column.title);
    list->setColumnCount(static_cast<int>(columns.size()));
    list->setHeaderLabels(titles);
    // Widths are set column by column after the header has the same number of columns.
    for (int i = 0; i < static_cast<int>(columns.size()); ++i) list->setColumnWidth(i, columns[i].width);
    list->setRootIsDecorated(false);
    list->setItemsExpandable(false);
    list->setUniformRowHeights(true);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setSelectionBehavior(QAbstractItemView::SelectRows);
    list->setAllColumnsShowFocus(true);
    list->setItemDelegate(gridLinesDelegate(list));
    // With no stretched last section, the set widths hold when the list is wider than its columns.
    list->header()->setStretchLastSection(false);
    setBackground(list->viewport(), background);
    setBackground(list, background);
    offerCsvExport(list);
}

void widenColumnsToContents(QTreeView* list)
{
    // The header measures a bounded number of rows, so a long list costs no more than a short one.
    for (int column = 0; column < list->model()->columnCount(); ++column) {
        const int set = list->columnWidth(column);
        list->resizeColumnToContents(column);
        // A column whose set width is 120 and whose content needs 80 goes back to 120; one whose
        // content needs 200 keeps 200.
        if (list->columnWidth(column) < set) list->setColumnWidth(column, set);
    }
}

void showList(QTreeWidget* list, const ListView& rows, bool zebra)
{
    list->clear();
    QList<QTreeWidgetItem*> items;
    // All items are built first, then added in a single call.
    items.reserve(rows.size());
    for (int r = 0; r < rows.size(); ++r) {
        auto* item = new QTreeWidgetItem(rows.rows[r]);
        for (int c = 0; c < list->columnCount(); ++c) {
            const int alignment = rows.alignmentOf(c);
            // Alignments other than ALIGN_RIGHT and ALIGN_CENTRE fall back to left.
            item->setTextAlignment(c, alignment == ALIGN_RIGHT    ? Qt::AlignRight | Qt::AlignVCenter
                                      : alignment == ALIGN_CENTRE ? Qt::AlignCenter
                                                                  : Qt::AlignLeft | Qt::AlignVCenter);
            // Rows at odd indexes, the second, fourth and so on, are grey.
            if (zebra && r % 2 == 1) item->setBackground(c, ZEBRA_GREY);
        }
        items.append(item);
    }
    list->addTopLevelItems(items);
    widenColumnsToContents(list);
    // A selected index outside the rows leaves no current item.
    if (rows.selected >= 0 && rows.selected < rows.size()) list->setCurrentItem(items[rows.selected]);
}

ListView readList(QTreeWidget* list)
{
    ListView view;
    for (int r = 0; r < list->topLevelItemCount(); ++r) {
        QStringList cells;
        const QTreeWidgetItem* item = list->topLevelItem(r);
        for (int c = 0; c < list->columnCount(); ++c) cells.append(item->text(c));
        view.append(cells);
        // selected is set only for the row that is the list's current item.
        if (item == list->currentItem()) view.selected = r;
    }
    return view;
}
