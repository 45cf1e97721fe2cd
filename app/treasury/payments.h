#pragma once
// Payments received from clients-suppliers (fVerR, "VERSEMENT RECU") and issued to them (fVerE,
// "VERSEMENT EMIS") outside a delivery or a reception: numbered per table, saved with the
// client-supplier they concern (created from the form's particulars when the name is new), and
// shown beside that client-supplier's balance before and after the payment. The two tabs are
// twins; a payment received lowers the balance, a payment issued raises it.

#include <QString>
#include <QStringList>

#include "master/clients_suppliers.h"

struct Env;

enum class PaymentKind { Received, Issued };

// The entry fields of a payment tab, for the focus.
enum class PaymentField { None, Number, Date, Name, Amount, Mode, Observations };

// What "Mode de versement:" offers.
inline const QStringList PAYMENT_TAB_MODES{QStringLiteral("ESPECE"), QStringLiteral("CHEQUE N°"), QStringLiteral("VIREMENT N°"),
                                       QStringLiteral("A TERME")};
inline const QString CASH_MODE = QStringLiteral("ESPECE");

// A payment tab as the user sees it.
struct PaymentForm {
    QString number;
    QString date; // dd/mm/yyyy
    QString name; // "Client-Fournisseur:"
    QString amount;
    QString mode = CASH_MODE;
    QString observations;
    // The particulars a new client-supplier is created with.
    QString address, telephone, tradeRegister, taxIdentification, taxArticle, statisticalNumber;
    QString relation = RELATION_CLIENT; // the ticked type: C, F or X
    // ANCIEN SOLDE and NOUVEAU SOLDE.
    QString oldBalance;
    QString newBalance;

    PaymentField focus = PaymentField::None;
};

// F6 and the tab's selection: an empty form with max(numdoc) + 1 and the mode ESPECE.
void newReceivedPayment(Env& env, PaymentForm& form);
void newIssuedPayment(Env& env, PaymentForm& form);
// Return in the number field: the payment of that number with its client-supplier and the
// balances; nothing changes when the number has none.
void loadReceivedPayment(Env& env, PaymentForm& form);
void loadIssuedPayment(Env& env, PaymentForm& form);
// F5: checks the form, creates the client-supplier if the name is new and stores the payment
// (both or neither), then shows it as stored.
void saveReceivedPayment(Env& env, PaymentForm& form);
void saveIssuedPayment(Env& env, PaymentForm& form);
// Alt+Delete: asks, then deletes the payment of that number and empties the form.
void deleteReceivedPayment(Env& env, PaymentForm& form);
void deleteIssuedPayment(Env& env, PaymentForm& form);
// The previous and next image buttons: the payment of the number before or after, or an empty
// form under that number. Never below 1, never past the highest number known on the tab (read
// when a new payment was last started there, or a payment saved since).
void previousReceivedPayment(Env& env, PaymentForm& form);
void nextReceivedPayment(Env& env, PaymentForm& form);
void previousIssuedPayment(Env& env, PaymentForm& form);
void nextIssuedPayment(Env& env, PaymentForm& form);
// ANCIEN SOLDE and NOUVEAU SOLDE: the client-supplier's balance without the payment shown and
// with it, whether it is stored yet or not (0.00 both for a name without an account).
void showReceivedPaymentBalances(Env& env, PaymentForm& form);
void showIssuedPaymentBalances(Env& env, PaymentForm& form);

// Whether the form shows a stored payment as it is stored: its number, date, client-supplier,
// amount, mode and observations (a receipt is printed only then).
bool showsStoredPayment(Env& env, PaymentKind kind, const PaymentForm& form);

// Every operation of one tab, for the code that handles both alike.
struct PaymentOperations {
    using Operation = void (*)(Env&, PaymentForm&);
    PaymentKind kind;
    Operation newPayment, load, save, deletePayment, previous, next, showBalances;
};
extern const PaymentOperations RECEIVED_PAYMENT_OPERATIONS;
extern const PaymentOperations ISSUED_PAYMENT_OPERATIONS;
