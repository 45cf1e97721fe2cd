#pragma once
// Finding the controls of a window the way the user does: by their text.

#include <gtest/gtest.h>
#include <QAbstractItemView>
#include <QApplication>
#include <QBoxLayout>
#include <QCompleter>
#include <QLineEdit>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPushButton>

#include "widgets/functional_window.h"
#include "widgets/name_box.h"

inline QPushButton* buttonOf(QWidget& window, const QString& text)
{
    for (QPushButton* button : window.findChildren<QPushButton*>())
        if (button->text() == text) return button;
    ADD_FAILURE() << "no button " << qUtf8Printable(text);
    return nullptr;
}

// The names a name box offers from its arrow, for the text it holds (the popup closed again;
// the offscreen platform may leave the window inactive after it: call it last in a test).
inline QStringList namesOffered(QComboBox* box)
{
    auto* names = qobject_cast<NameBox*>(box);
    if (!names) {
        ADD_FAILURE() << "not a name box";
        return {};
    }
    QWidget* focused = QApplication::focusWidget();
    names->showPopup();
    const QStringList offered = names->offeredNames();
    names->lineEdit()->completer()->popup()->hide();
    if (focused) focused->setFocus();
    return offered;
}

// The widget right after this one in its row, nullptr when it is the last.
inline QWidget* widgetAfter(QWidget* widget)
{
    for (QBoxLayout* box : widget->parentWidget()->findChildren<QBoxLayout*>())
        if (const int index = box->indexOf(widget); index >= 0 && index + 1 < box->count())
            return box->itemAt(index + 1)->widget();
    return nullptr;
}

// How many "(#F2) Imprimer" buttons the window has, each checked to have "Aperçu" right after it.
inline int printButtonsWithTheirPreview(QWidget& window)
{
    int printButtons = 0;
    for (QPushButton* print : window.findChildren<QPushButton*>()) {
        if (print->text() != PRINT_BUTTON_TEXT) continue;
        ++printButtons;
        auto* next = qobject_cast<QPushButton*>(widgetAfter(print));
        EXPECT_TRUE(next && next->text() == PREVIEW_BUTTON_TEXT) << qUtf8Printable(print->parentWidget()->objectName());
    }
    return printButtons;
}

// The print preview the window shows, nullptr when none is shown.
inline QPrintPreviewDialog* shownPreview(QWidget& window)
{
    QApplication::processEvents();
    for (QPrintPreviewDialog* preview : window.findChildren<QPrintPreviewDialog*>())
        if (preview->isVisible()) return preview;
    return nullptr;
}

inline int previewPageCount(QPrintPreviewDialog* preview) { return preview->findChild<QPrintPreviewWidget*>()->pageCount(); }
