#pragma once
// The printed receipt of a payment: "RECU DE VERSEMENT N°" for a payment received, "RECU DE
// VERSEMENT EMIS N°" for one issued, with the date, the client-supplier, the amount, the mode,
// the observations and the balances as the tab shows them, and room for the stamp.

#include "treasury/payments.h"

class PrinterChoice;
struct Env;

// F2 on a payment tab. Only a stored payment has a receipt ("Il n'y a rien à imprimer ! "
// otherwise).
void printPaymentReceipt(Env& env, PrinterChoice& printers, PaymentKind kind, const PaymentForm& form);
