#pragma once
// The cash and bank tabs: the same controls in the same order, with their own captions. The
// tab copies its fields into its form before an operation (pull) and shows the form again
// after it (push).

#include <QColor>

#include "stock/stock_tab_parts.h"
#include "treasury/books.h"

class QCheckBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;
class ListTable;

struct BookTabCaptions {
    QString title;
    QString numberLabel;
    QString textLabel;      // "Motif:" or "Références bancaires:"
    QString textColumn;     // its list column
    int textColumnWidth;
    QString showAllCaption;
    QColor listColour;
};

class BookTab final : public FormTab {
    Q_OBJECT
public:
    explicit BookTab(const BookTabCaptions& captions, QWidget* parent = nullptr);

    BookForm form;

    QLabel* title;
    QToolButton* closeButton;
    QLineEdit* number;
    QDateEdit* date;
    QLineEdit* receipt; // "Recette:"
    QLineEdit* expense; // "Dépense:"
    QLineEdit* text;    // "Motif:" or "Références bancaires:", upper case
    QPushButton* deleteButton;   // "(#Alt+#SUP) Supprimer"
    QPushButton* newButton;      // "(#F6) Nouvelle opération"
    QPushButton* validateButton; // "(#F5) Valider"
    ListTable* list;
    QCheckBox* showAll;
    QPushButton* refreshButton; // "(#F9) Actualiser les soldes"
    QLineEdit* opening;         // SOLDE INITIAL, typed
    QLineEdit* totalReceipts;
    QLineEdit* totalExpenses;
    QLineEdit* newBalance;

    QWidget* fieldWidget(BookField field) const;

protected:
    void pullForm() override;
    void pushForm() override;
};

// The captions of the two tabs.
BookTabCaptions cashTabCaptions();
BookTabCaptions bankTabCaptions();
