#pragma once
// The payment tabs ("VERSEMENT RECU" and "VERSEMENT EMIS"): the same controls on their own set.

#include "stock/stock_tab_parts.h"
#include "treasury/payments.h"

class QButtonGroup;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QToolButton;

class PaymentTab final : public FormTab {
    Q_OBJECT
public:
    explicit PaymentTab(const QString& titleText, QWidget* parent = nullptr);

    PaymentForm form;

    QLabel* title;
    QToolButton* closeButton;
    QToolButton* previousButton;
    QLineEdit* number; // "VERSEMENT N°"
    QToolButton* nextButton;
    QDateEdit* date;      // "Date de versement:"
    QComboBox* name;      // "Client-Fournisseur:", upper case
    QLineEdit* amount;    // "Montant versé:"
    QComboBox* mode;      // "Mode de versement:", upper case
    QLineEdit* observations;
    QPushButton* printButton;    // "(#F2) Imprimer"
    QPushButton* deleteButton;   // "(#Alt+#SUP) Supprimer"
    QPushButton* newButton;      // "(#F6) Nouveau versement"
    QPushButton* validateButton; // "(#F5) Valider"
    // The particulars of a new client-supplier.
    QLineEdit* address;
    QLineEdit* telephone;
    QLineEdit* tradeRegister;     // "N° RC:"
    QLineEdit* taxIdentification; // "N° MF:"
    QLineEdit* taxArticle;        // "N° Art:"
    QLineEdit* statisticalNumber; // "N° NIS:"
    QButtonGroup* relationOptions; // ids: 0 CLIENT, 1 FOURNISSEUR, 2 CLIENT-FOURNISSEUR
    QRadioButton* clientOption;
    QRadioButton* supplierOption;
    QRadioButton* bothOption;
    QPushButton* refreshButton; // "Actualiser"
    QLabel* oldBalance;         // "ANCIEN SOLDE:"
    QLabel* newBalance;         // "NOUVEAU SOLDE:"

    QWidget* fieldWidget(PaymentField field) const;

protected:
    void pullForm() override;
    void pushForm() override;

private:
};
