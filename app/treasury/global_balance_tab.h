#pragma once
// The "ETAT GLOBAL DES SOLDES" tab: every client-supplier's balance, debtors or creditors.

#include "stock/stock_tab_parts.h"
#include "treasury/statements.h"

class QCheckBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QToolButton;
class ListTable;

class GlobalBalanceTab final : public FormTab {
    Q_OBJECT
public:
    explicit GlobalBalanceTab(QWidget* parent = nullptr);

    GlobalBalancesForm form;

    QLabel* title;
    QToolButton* closeButton;
    QPushButton* printButton; // "(#F2) Imprimer"
    // A pair: exactly one is checked ("Débiteurs" at opening); changing one sets the other to the
    // opposite state and empties the list.
    QCheckBox* debtors;
    QCheckBox* creditors;
    QPushButton* showButton; // "(#F8) Afficher"
    // " CLIENT-FOURNISSEUR", "SOLDE INITIAL", " CREANCES", " DETTES", "VERS. RECUS", "VERS. EMIS",
    // " S O L D E".
    ListTable* list;
    QCheckBox* showZeroBalances; // "Afficher les soldes nuls", checked at opening
    QProgressBar* progress;      // 0 to 400

signals:
    // The user turned the pair over: the list was emptied.
    void sideChanged();

protected:
    void pullForm() override;
    void pushForm() override;
};
