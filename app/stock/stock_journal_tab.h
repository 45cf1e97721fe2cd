#pragma once
// The two stock journal tabs: at the purchase price ("JOURNAL DE STOCK (PMP)", with a family
// box and a progress bar) and at the sale price ("JOURNAL DE STOCK (Prix de vente)").

#include "reports/stock_journals.h"
#include "stock/stock_tab_parts.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QToolButton;
class ListTable;

class StockJournalTab final : public FormTab {
    Q_OBJECT
public:
    enum class Valuation { PurchaseCost, SalePrice };
    StockJournalTab(Valuation valuation, const QString& openingDate, QWidget* parent = nullptr);

    StockJournalForm form;

    QLabel* title;
    QToolButton* closeButton;
    QComboBox* family;      // "Famille:" (purchase-cost journal only, else null)
    QLabel* openingDate;    // under "ARRETE AU"
    ListTable* lines;
    QPushButton* printButton; // "(#F2) Imprimer"
    QProgressBar* progress;   // purchase-cost journal only, else null
    QPushButton* showButton;  // "(#F8) Afficher"
    QCheckBox* showZeroStock; // "Afficher le stock nul"
    QCheckBox* belowMinimum;  // "Sous le stock minimum" (purchase-cost journal only, else null)
    // "Trier la liste sur >>": at most one is checked ("Désignation du produit" at opening).
    QCheckBox* sortByCode;
    QCheckBox* sortByDesignation;
    QCheckBox* sortByValue;

signals:
    // The list is to be made again at once: one of the sort boxes became checked (the other two
    // were unchecked), or "Sous le stock minimum" was checked or unchecked.
    void relistRequested();

protected:
    void pullForm() override;
    void pushForm() override;
};
