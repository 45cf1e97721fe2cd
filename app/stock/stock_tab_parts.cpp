/*
 * Builds the widgets and layouts shared by the stock window's tabs, sets texts and list rows only
 * when they differ, and runs FormTab operations. FormTab::apply is the only path from a tab's
 * widgets to its form and back: pull, the operation, then push, guarded so that signals raised
 * during the push cannot start a nested operation.
 */
#include "stock/stock_tab_parts.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QTreeWidget>

#include "common/list_view.h"
#include "stock/payment_options.h"
#include "stock/stock.h"
#include "widgets/form_widgets.h"
#include "widgets/list_export.h"

std::tuple<QToolButton*, QLineEdit*, QToolButton*> numberNavigator(QWidget* parent)
{
    auto* number = new QLineEdit(parent);
    number->setMaximumWidth(90);
    // The order matches std::tie(previous, number, next) in callers: previous button, number
    // field, next button.
    return {imageButton(QStringLiteral(":/icons/previous.png"), 28, 28, QStringLiteral("Numéro précédent"), parent), number,
            imageButton(QStringLiteral(":/icons/next.png"), 28, 28, QStringLiteral("Numéro suivant"), parent)};
}

void addNumberNavigator(QBoxLayout* row, const QString& caption, QToolButton* previous, QLineEdit* number, QToolButton* next)
{
    row->addWidget(fieldLabel(caption, number));
    row->addWidget(previous);
    row->addWidget(number);
    row->addWidget(next);
}

std::tuple<QButtonGroup*, QRadioButton*, QRadioButton*, QRadioButton*, QRadioButton*>
paymentOptionButtons(QWidget* parent, const QString& transferCaption)
{
    auto* group = new QButtonGroup(parent);
    const auto option = [group, parent](const QString& caption, PaymentOption id) {
        auto* button = new QRadioButton(caption, parent);
        // The id is the PaymentOption value, so the group's checked id converts straight back to
        // it; a QButtonGroup is exclusive by default, so one option at a time is checked.
        group->addButton(button, static_cast<int>(id));
        return button;
    };
    return {group, option(QStringLiteral("ESPECE"), PaymentOption::Espece), option(QStringLiteral("CHEQUE"), PaymentOption::Cheque),
            option(transferCaption, PaymentOption::Virement), option(QStringLiteral("A TERME"), PaymentOption::ATerme)};
}

QToolButton* closeButton(QWidget* parent)
{
    return imageButton(QStringLiteral(":/icons/close.png"), 32, 32, QStringLiteral("Fermer"), parent);
}

QToolButton* initialiseButton(QWidget* parent)
{
    return imageButton(QStringLiteral(":/icons/clear.png"), 30, 30, QStringLiteral("Initialiser"), parent);
}

QHBoxLayout* titleRow(QLabel* title, QToolButton* close)
{
    auto* row = new QHBoxLayout;
    row->addWidget(title, 1);
    if (close) row->addWidget(close, 0, Qt::AlignRight | Qt::AlignTop);
    return row;
}

QPushButton* keyButton(const QString& caption, QWidget* parent)
{
    auto* button = new QPushButton(caption, parent);
    // Not auto-default, and focusable by Tab only, so a mouse click leaves the focus in the field
    // being typed in.
    button->setAutoDefault(false);
    button->setFocusPolicy(Qt::TabFocus);
    return button;
}

void addField(QBoxLayout* row, const QString& label, QWidget* field, int stretch)
{
    row->addWidget(fieldLabel(label, field));
    row->addWidget(field, stretch);
}

QGroupBox* frame(QLayout* content, QWidget* parent)
{
    auto* box = new QGroupBox(parent);
    box->setLayout(content);
    return box;
}

QGroupBox* captionedFrame(const QString& caption, QWidget* content, QWidget* parent)
{
    auto* box = new QGroupBox(caption, parent);
    auto* layout = new QVBoxLayout(box);
    layout->setContentsMargins(6, 4, 6, 6);
    layout->addWidget(content);
    return box;
}

void showLineAmountOf(QLineEdit* quantity, QLineEdit* unitPrice, QLineEdit* amount)
{
    // The amount cannot be typed in or focused; it only reflects the other two fields.
    amount->setReadOnly(true);
    amount->setFocusPolicy(Qt::NoFocus);
    const auto show = [=] { amount->setText(typedLineAmount(quantity->text(), unitPrice->text())); };
    // textChanged also fires on setText, so a pushed quantity or price updates the amount just as
    // typing does.
    QObject::connect(quantity, &QLineEdit::textChanged, amount, show);
    QObject::connect(unitPrice, &QLineEdit::textChanged, amount, show);
}

void showText(QLineEdit* edit, const QString& text)
{
    if (edit->text() != text) edit->setText(text);
}

void showText(QLabel* label, const QString& text)
{
    if (label->text() != text) label->setText(text);
}

void showText(QComboBox* box, const QString& text)
{
    // setEditText changes the editable text only, without choosing an item, so a value outside the
    // list can be shown.
    if (box->currentText() != text) box->setEditText(text);
}

void showLines(QTreeWidget* list, const ListView& lines, ListView& shown, bool zebra)
{
    // The list is rebuilt only when rows or alignment differ; a change of selection alone keeps
    // the items and only moves the current row.
    if (lines.rows != shown.rows || lines.alignment != shown.alignment) {
        showList(list, lines, zebra);
        shown = lines;
    }
    if (lines.selected >= 0)
        list->setCurrentItem(list->topLevelItem(lines.selected));
    else
        list->clearSelection();
}

int selectedLine(const QTreeWidget* list)
{
    QTreeWidgetItem* current = list->currentItem();
    // The current item counts only while selected, since clearSelection leaves a current item
    // behind.
    return current && current->isSelected() ? list->indexOfTopLevelItem(current) : -1;
}

void nameExportAfterDocument(QTreeWidget* lines, const QLabel* title, const QLineEdit* number)
{
    // Title and number are read when exporting, so the file takes the document number shown at
    // that moment.
    setCsvTitle(lines, [title, number] { return title->text() + u' ' + number->text().trimmed(); });
}

void FormTab::apply(const std::function<void()>& operation)
{
    // A call made during another operation is dropped, not queued.
    if (busy_) return;
    busy_ = true;
    pullForm();
    operation();
    pushForm();
    busy_ = false;
}
