#pragma once
// The printed margin report: the rows of the margin list as shown, the total row last, on as
// many pages as they need.

#include <QString>

class PrinterChoice;
struct Env;
struct ProfitMarginForm;

// F2 on the margin tab ("Il n'y a rien à imprimer ! " while the list is empty).
void printProfitMargin(Env& env, PrinterChoice& printers, const ProfitMarginForm& form);
// Its title, with the period it was listed for: what its files are named after.
QString profitMarginTitle(const ProfitMarginForm& form);
