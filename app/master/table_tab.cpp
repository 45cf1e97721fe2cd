/*
 * Lays out the widgets both tabs of the tables window share and updates their combo boxes and
 * edits. Each show helper writes to a widget only when what it holds differs, so a push after
 * every operation does not rebuild a combo box or move an edit's cursor.
 */
#include "master/table_tab.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "widgets/form_widgets.h"
#include "widgets/screen_fonts.h"

void TableTab::buildLayout(const QString& title, QGroupBox* fields, const QString& newCaption, ListTable* list,
                           const std::vector<QCheckBox*>& sortOptions)
{
    auto* layout = new QVBoxLayout(this);

    auto* heading = new QLabel(title);
    heading->setFont(screenFont(TITLE_FONT));
    layout->addWidget(heading);
    layout->addWidget(fields);

    auto* buttons = new QHBoxLayout;
    // Member pointers to the virtual operations, so each button runs the concrete tab's override,
    // as the window's keys do.
    const std::pair<QString, void (TableTab::*)()> actions[] = {
        {QStringLiteral("(#Alt+#SUP) Supprimer"), &TableTab::remove},
        {newCaption, &TableTab::startNew},
        {QStringLiteral("(#F5) Valider"), &TableTab::save},
    };
    for (const auto& [caption, action] : actions) {
        auto* button = new QPushButton(caption);
        button->setAutoDefault(false);
        connect(button, &QPushButton::clicked, this, action);
        buttons->addWidget(button);
    }
    buttons->addStretch();
    layout->addLayout(buttons);
    // A narrow face, so the cells fit the columns' widths.
    list->setFont(screenFont(1));
    // Stretch factor 1: the list takes all the height left by the title, the fields, the buttons
    // and the sort row.
    layout->addWidget(list->withFilterField(), 1);

    auto* sorting = new QHBoxLayout;
    sorting->addWidget(new QLabel(QStringLiteral("Trier la liste sur >>")));
    for (QCheckBox* option : sortOptions) sorting->addWidget(option);
    sorting->addStretch();
    layout->addLayout(sorting);
}

void TableTab::showCombo(QComboBox* combo, const QStringList& items, const QString& text)
{
    QStringList shown;
    for (int i = 0; i < combo->count(); ++i) shown.append(combo->itemText(i));
    // Rebuilding only when the items differ spares the clear, which would drop the combo box's
    // current item and text.
    if (shown != items) {
        combo->clear();
        combo->addItems(items);
    }
    showEditText(combo, text);
}

void TableTab::showEditText(QComboBox* combo, const QString& text)
{
    if (combo->currentText() != text) {
        // The index goes to -1 first, so the text shown is not left tied to the item that was
        // current before.
        combo->setCurrentIndex(-1);
        combo->setEditText(text);
    }
}

void TableTab::showText(QLineEdit* edit, const QString& text)
{
    if (edit->text() != text) edit->setText(text);
}

QLabel* TableTab::codeLabel()
{
    auto* label = new QLabel;
    setBackground(label, QColor(176, 217, 214));
    label->setFixedWidth(100);
    return label;
}

QToolButton* TableTab::clearButton()
{
    return imageButton(QStringLiteral(":/icons/init39.png"), 39, 39, QStringLiteral("Initialiser les champs de saisie..."));
}
