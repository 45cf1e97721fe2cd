#pragma once
// Purchase orders (table fbc): products ordered from a supplier with quantity, unit price and
// amount, and their total. A document only: it moves no stock and changes no price or balance.
// A product has at most one line per order; each line keeps the date and supplier it was
// validated with, and the order shows those of its first line.

#include <QString>
#include <QStringList>

#include "common/list_view.h"

struct Env;

// Line list columns.
enum PurchaseOrderColumn { BC_CODE = 0, BC_DESIGNATION, BC_UNIT, BC_QUANTITY, BC_UNIT_PRICE, BC_AMOUNT };

// Where the keyboard focus goes after an operation.
enum class PurchaseOrderField { None, Supplier, Product };

// The purchase-order tab as the user sees it.
struct PurchaseOrderForm {
    QString number;
    QString date; // dd/mm/yyyy
    QString supplier;
    QString productCode; // "Code ID:" display
    QString stock;       // stock display (whole units)
    QString product;     // designation
    QString quantity;
    QString unitPrice;
    QString amount;
    QString total; // beside "TOTAL HT :", with one blank after the amount
    ListView lines;
    PurchaseOrderField focus = PurchaseOrderField::None;
};

void newPurchaseOrder(Env& env, PurchaseOrderForm& form);
void allocatePurchaseOrderNumber(Env& env, PurchaseOrderForm& form);
void loadPurchaseOrder(Env& env, PurchaseOrderForm& form);
void previousPurchaseOrder(Env& env, PurchaseOrderForm& form);
void nextPurchaseOrder(Env& env, PurchaseOrderForm& form);
void validatePurchaseOrderLine(Env& env, PurchaseOrderForm& form);
void deletePurchaseOrderLine(Env& env, PurchaseOrderForm& form);
void cancelPurchaseOrder(Env& env, PurchaseOrderForm& form);
void computePurchaseOrderTotal(Env& env, PurchaseOrderForm& form);
// Empties the order shown; the number stays.
void clearPurchaseOrderForm(PurchaseOrderForm& form);
void clearPurchaseOrderLine(PurchaseOrderForm& form);
// Return in the product box: its purchase price as the unit price.
void showPurchaseOrderProduct(Env& env, PurchaseOrderForm& form);
// A change of the product box: the product's code and stock (nothing for a designation that is
// no product).
void purchaseOrderProductChanged(Env& env, PurchaseOrderForm& form);
// A row of the line list was picked: its designation and figures become the line being entered.
void selectPurchaseOrderListRow(Env& env, PurchaseOrderForm& form, int row);
