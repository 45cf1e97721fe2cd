#pragma once
// The printed account statements of a client-supplier and the printed global balance report:
// the list of their tab as shown.

#include <QString>

class PrinterChoice;
struct Env;
struct GlobalBalancesForm;
struct StatementForm;

// "FICHE CLIENT-FOURNISSEUR (Détails)" and "FICHE CLIENT-FOURNISSEUR (Cumul)", under the name and
// the period the statement was built for.
void printDetailedStatement(Env& env, PrinterChoice& printers, const StatementForm& form);
void printCumulativeStatement(Env& env, PrinterChoice& printers, const StatementForm& form);
// Their titles, with the name they were built for: what their files are named after.
QString detailedStatementTitle(const StatementForm& form);
QString cumulativeStatementTitle(const StatementForm& form);

// "FICHE GLOBALE DES CREDITS", dated the day it is printed ("ARRETE AU : ").
void printGlobalBalances(Env& env, PrinterChoice& printers, const GlobalBalancesForm& form);
