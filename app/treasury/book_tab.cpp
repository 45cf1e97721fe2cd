/*
 * Builds the tab shared by the cash and bank books from a set of captions, and moves values
 * between its widgets and its BookForm. The constructor lays out the entry fields, the three
 * action buttons, the list with its filter field, and a side panel of position figures; only the
 * captions, the text column width and the list colour differ between the two tabs. pullForm copies
 * what the user typed into the form before an operation runs, and pushForm shows the whole form
 * afterwards, including the totals, which are never pulled back.
 */
#include "treasury/book_tab.h"

#include <utility>
#include <QCheckBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

#include "widgets/form_widgets.h"
#include "widgets/list_table.h"

namespace {

// The background of the position figures the user cannot type.
const QColor POSITION_YELLOW(246, 227, 132);

// An amount field for the side panel. When it is not typed it is read-only, skipped by focus and
// painted yellow, so only pushForm can fill it.
QLineEdit* positionField(QWidget* parent, bool typed)
{
    QLineEdit* edit = amountEdit(parent);
    edit->setMinimumWidth(140);
    if (!typed) {
        edit->setReadOnly(true);
        edit->setFocusPolicy(Qt::NoFocus);
        setBackground(edit, POSITION_YELLOW);
    }
    return edit;
}

} // namespace

BookTabCaptions cashTabCaptions()
{
    // The values follow the member order of BookTabCaptions: title, number label, text label, list
    // column caption, its width, show-all caption and list colour.
    return {QStringLiteral("OPERATIONS DE CAISSE"),
            QStringLiteral("N° opération:"),
            QStringLiteral("Motif:"),
            QStringLiteral(" Motif de l'opération"),
            180,
            QStringLiteral("Afficher toutes les opérations de caisse"),
            QColor(232, 245, 224)};
}

BookTabCaptions bankTabCaptions()
{
    return {QStringLiteral("OPERATIONS BANCAIRES"),
            QStringLiteral("N° de l'opération:"),
            QStringLiteral("Références bancaires:"),
            QStringLiteral(" Références bancaires"),
            250,
            QStringLiteral("Afficher toutes les opérations bancaires"),
            QColor(224, 236, 250)};
}

BookTab::BookTab(const BookTabCaptions& captions, QWidget* parent) : FormTab(parent)
{
    title = titleLabel(captions.title, this);
    // The :: qualifier calls the free function closeButton, not the member that is being assigned.
    closeButton = ::closeButton(this);

    number = new QLineEdit(this);
    number->setMaximumWidth(90);
    number->setAlignment(Qt::AlignCenter);
    date = datePicker(this);
    receipt = amountEdit(this);
    expense = amountEdit(this);
    for (QLineEdit* amount : {receipt, expense}) amount->setMaximumWidth(180);
    text = new QLineEdit(this);
    makeUpperCase(text);
    auto* fields = new QGridLayout;
    fields->addWidget(fieldLabel(captions.numberLabel, number, this), 0, 0);
    fields->addWidget(number, 0, 1, Qt::AlignLeft);
    fields->addWidget(fieldLabel(QStringLiteral("Date:"), date, this), 0, 2);
    fields->addWidget(date, 0, 3, Qt::AlignLeft);
    fields->addWidget(fieldLabel(QStringLiteral("Recette:"), receipt, this), 1, 0);
    fields->addWidget(receipt, 1, 1);
    fields->addWidget(fieldLabel(QStringLiteral("Dépense:"), expense, this), 1, 2);
    fields->addWidget(expense, 1, 3);
    fields->addWidget(fieldLabel(captions.textLabel, text, this), 2, 0);
    // The text field spans columns 1 to 4. Column 4 takes the spare width, so the number and
    // amount fields stay at their maximum widths.
    fields->addWidget(text, 2, 1, 1, 4);
    fields->setColumnStretch(4, 1);

    deleteButton = keyButton(QStringLiteral("(#Alt+#SUP) Supprimer"), this);
    newButton = keyButton(QStringLiteral("(#F6) Nouvelle opération"), this);
    validateButton = keyButton(QStringLiteral("(#F5) Valider"), this);
    auto* buttons = new QHBoxLayout;
    for (QPushButton* button : {deleteButton, newButton, validateButton}) buttons->addWidget(button);
    buttons->addStretch(1);

    // Five columns in the order that listLine and save in books.cpp fill them: number, date, text,
    // receipt, expense.
    list = new ListTable({{QStringLiteral("N/O"), 50},
                          {QStringLiteral(" Date"), 80},
                          {captions.textColumn, captions.textColumnWidth},
                          {QStringLiteral(" Recette"), 90},
                          {QStringLiteral(" Dépense"), 90}},
                         captions.listColour, this);
    // Click focus only, so tabbing through the entry fields never lands on the list.
    list->setFocusPolicy(Qt::ClickFocus);

    showAll = new QCheckBox(captions.showAllCaption, this);
    refreshButton = keyButton(QStringLiteral("(#F9) Actualiser les soldes"), this);
    // Only the opening balance can be typed; the three other figures are computed by the book
    // operations.
    opening = positionField(this, true);
    totalReceipts = positionField(this, false);
    totalExpenses = positionField(this, false);
    newBalance = positionField(this, false);
    auto* position = new QGridLayout;
    const std::pair<const char*, QLineEdit*> figures[] = {{"SOLDE INITIAL: ", opening},
                                                          {"TOTAL RECETTES : ", totalReceipts},
                                                          {"TOTAL DEPENSES : ", totalExpenses},
                                                          {"NOUVEAU SOLDE: ", newBalance}};
    int row = 0;
    for (const auto& [caption, field] : figures) {
        position->addWidget(fieldLabel(QString::fromUtf8(caption), field, this), row, 0);
        // The row advances after each pair, so the four figures stack in the order of the array.
        position->addWidget(field, row++, 1);
    }
    auto* side = new QVBoxLayout;
    side->addWidget(showAll);
    side->addSpacing(12);
    side->addWidget(frame(position, this));
    side->addWidget(refreshButton);
    side->addStretch(1);

    auto* middle = new QHBoxLayout;
    middle->addWidget(list->withFilterField(), 1);
    middle->addLayout(side);

    auto* page = new QVBoxLayout(this);
    page->addLayout(titleRow(title, closeButton));
    page->addWidget(frame(fields, this));
    page->addLayout(buttons);
    page->addLayout(middle, 1);
}

QWidget* BookTab::fieldWidget(BookField field) const
{
    switch (field) {
    case BookField::Number: return number;
    case BookField::Date: return date;
    case BookField::Receipt: return receipt;
    case BookField::Expense: return expense;
    case BookField::Text: return text;
    case BookField::None: break;
    }
    return nullptr;
}

void BookTab::pullForm()
{
    form.number = number->text();
    form.date = datePickerText(date);
    form.receipt = receipt->text();
    form.expense = expense->text();
    form.text = text->text();
    form.showAll = showAll->isChecked();
    // The selection is the only part of the list that is read back. Its rows stay as the
    // operations last set them.
    form.list.selected = list->selectedRow();
    // The only position figure pulled is the typed opening balance; the totals come from the
    // operations and are only pushed.
    form.opening = opening->text();
}

void BookTab::pushForm()
{
    showText(number, form.number);
    setDatePickerText(date, form.date);
    showText(receipt, form.receipt);
    showText(expense, form.expense);
    showText(text, form.text);
    showAll->setChecked(form.showAll);
    list->showRows(form.list);
    showText(opening, form.opening);
    showText(totalReceipts, form.totalReceipts);
    showText(totalExpenses, form.totalExpenses);
    showText(newBalance, form.newBalance);
    // std::exchange reads the requested focus and resets it to None in one step. A focus request
    // is therefore honoured once, and a later push without a request leaves the focus where it is;
    // None maps to no widget.
    if (QWidget* next = fieldWidget(std::exchange(form.focus, BookField::None))) next->setFocus(Qt::TabFocusReason);
}
