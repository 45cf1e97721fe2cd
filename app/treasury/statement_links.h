#pragma once
// The rows of a client-supplier's cumulative statement lead to their documents: a delivery or
// reception row to its document in the stock window, a payment received to its payment tab
// (behind the payment access code).

#include <QString>

struct Env;

struct StatementLink {
    enum Kind { None, Delivery, Reception, ReceivedPayment };
    Kind kind = None;
    qint64 number = 0;
};

// What a statement row's label ("BL N° 12", "REMISE BR N° 4", "Versement reçu Bon N° 7 (...)")
// leads to: its kind from how it begins, its number from the first digits in it. None for the
// other rows (balances, payments issued) and for a label without a number.
StatementLink statementLink(const QString& label);

// Asks the payment access code; true when the typed text is the code. A wrong code is told
// ("Mot de passe incorrect ! "); a cancelled question says nothing.
bool askPaymentAccessCode(Env& env);
