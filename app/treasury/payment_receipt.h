#pragma once
// The printed receipt of a payment: "RECU DE VERSEMENT N°" for a payment received, "RECU DE
// VERSEMENT EMIS N°" for one issued, with the date, the client-supplier, the amount, the mode,
// the observations and the balances as the tab shows them, and room for the stamp.

#include "treasury/payments.h"

class PrinterChoice;
struct Env;

// F2 on a payment tab. A receipt stands for money recorded: a payment typed or changed on the
// form is saved first (F5's checks may refuse it, and nothing is printed then); an empty form has
// nothing to print ("Il n'y a rien à imprimer ! ").
void printPaymentReceipt(Env& env, PrinterChoice& printers, PaymentKind kind, PaymentForm& form);
