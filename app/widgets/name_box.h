#pragma once
// The upper-case name box of every window. Left to itself it offers its own items, like any
// combo box; once told which names to offer (offer()), it holds no items at all: each key asks
// the store for the first screenful of names beginning with the text, the popup fetches the
// next ones only when the user scrolls to them, and the arrow shows the names from the text on.

#include <QComboBox>

#include "store/names.h"

class NameMatches;

class NameBox : public QComboBox {
    Q_OBJECT
public:
    explicit NameBox(QWidget* parent = nullptr);

    // From now on the box offers these names of the store's Data folder.
    void offer(Store& store, NameList list);
    // The names the matches popup holds now (the first screenful and what scrolling fetched).
    QStringList offeredNames() const;

    void showPopup() override;

private:
    NameMatches* matches_ = nullptr;
};

// The same for a box made by upperCaseComboBox.
void offerNames(QComboBox* box, Store& store, NameList list);
