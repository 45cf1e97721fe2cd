#pragma once
// The two account statement tabs of a client-supplier, "FICHE CLIENT-FOURNISSEUR (détails)"
// and "FICHE CLIENT-FOURNISSEUR (cumul)": the period, the client-supplier, the balances before
// and after the period, the statement list, its print and show buttons.

#include "stock/stock_tab_parts.h"
#include "treasury/statements.h"

class QComboBox;
class QDateEdit;
class QLabel;
class QProgressBar;
class QPushButton;
class QToolButton;
class ListTable;

class StatementTab final : public FormTab {
    Q_OBJECT
public:
    enum class Kind { Detailed, Cumulative };
    explicit StatementTab(Kind kind, QWidget* parent = nullptr);

    const Kind kind;
    StatementForm form;

    QLabel* title;
    QToolButton* closeButton;
    QDateEdit* from;             // "Période du: "
    QDateEdit* to;               // "au: "
    QComboBox* clientSupplier;   // "Client-fournisseur:", upper case
    QLabel* openingBalance;      // "Solde initial:"
    QLabel* newBalance;          // "Nouveau solde:"
    QPushButton* printButton;    // "(#F2) Imprimer"
    QProgressBar* progress;      // 0 to 300
    QPushButton* showButton;     // "(#F8) Afficher"
    // Detailed: "Date", " Libellé de l'opération", " Qté", " P. U.", " D E B I T", " C R E D I T",
    // " S O L D E". Cumulative: "Date", " Libellé de l'opération", " D E B I T", " C R E D I T",
    // " S O L D E".
    ListTable* list;

protected:
    void pullForm() override;
    void pushForm() override;
};
