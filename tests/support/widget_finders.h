#pragma once
// Finding the controls of a window the way the user does: by their text.

#include <gtest/gtest.h>
#include <QAbstractItemView>
#include <QApplication>
#include <QCompleter>
#include <QLineEdit>
#include <QPushButton>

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
