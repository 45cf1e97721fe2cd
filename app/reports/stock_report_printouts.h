#pragma once
// The printed stock journals and stock card: the rows of their list as shown, under the family,
// date or period the list was made for, on as many pages as they need.

#include <QString>

class PrinterChoice;
struct Env;
struct StockCardForm;
struct StockJournalForm;

// F2 on the purchase-cost journal: "JOURNAL DE STOCK (PMP)" under the letterhead, the initial
// quantity, stock, price and value of each row ("Il n'y a rien à imprimer ! " while it is empty).
void printStockJournalPmp(Env& env, PrinterChoice& printers, const StockJournalForm& form);
// F2 on the sale-price journal: "JOURNAL DE STOCK (PV)" without letterhead.
void printStockJournalSalePrice(Env& env, PrinterChoice& printers, const StockJournalForm& form);
// F2 on the stock card: "FICHE DE STOCK" with the product and the period.
void printStockCard(Env& env, PrinterChoice& printers, const StockCardForm& form);
// Its title, with the product it was made for: what its files are named after.
QString stockCardTitle(const StockCardForm& form);
