#pragma once
// The "MARGE BENEFICIAIRE" tab: the options (family, period), the list and its buttons.

#include "reports/profit_margin.h"
#include "stock/stock_tab_parts.h"

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QProgressBar;
class QPushButton;
class QToolButton;
class ListTable;

class MarginTab final : public FormTab {
    Q_OBJECT
public:
    explicit MarginTab(QWidget* parent = nullptr);

    ProfitMarginForm form;

    QLabel* title;
    QToolButton* closeButton;
    QComboBox* family;      // "Famille de produits :"
    QCheckBox* allFamilies; // "Toutes"
    QDateEdit* from;        // "PERIODE DU :"
    QDateEdit* to;          // "AU :"
    QPushButton* printButton; // "(#F2) Imprimer"
    QProgressBar* progress;   // 0 to 800
    QPushButton* showButton;  // "(#F8) Afficher"
    ListTable* list;

protected:
    void pullForm() override;
    void pushForm() override;

private:
    QStringList shownFamilyItems_;
};
