#pragma once
// The "FICHE DE STOCK" tab: one product's movements over a period.

#include "reports/stock_card.h"
#include "stock/stock_tab_parts.h"

class QComboBox;
class QDateEdit;
class QLabel;
class QPushButton;
class QToolButton;
class ListTable;

class StockCardTab final : public FormTab {
    Q_OBJECT
public:
    explicit StockCardTab(QWidget* parent = nullptr);

    StockCardForm form;

    QLabel* title;
    QToolButton* closeButton;
    QComboBox* product; // "Nom du produit:"
    QDateEdit* from;    // "Période du: "
    QDateEdit* to;      // "au"
    QPushButton* printButton; // "(#F2) Imprimer"
    QPushButton* showButton;  // "(#F8) Afficher"
    // Columns "Date", " Doc.", " N° doc.", " Mouvement du stock", " Qté entrée", " Qté sortie", " Stock".
    ListTable* lines;

protected:
    void pullForm() override;
    void pushForm() override;
};
