#pragma once
// Manual stock regularisations (BRS, table fbrs): numbered documents whose lines each add a
// quantity to a product's stock or take one out of it, with a reason. No counterparty, no
// price, no summary row; a product has at most one line per BRS.

#include <QString>
#include <QStringList>

#include "common/list_view.h"

struct Env;

// Line list columns.
enum RegularisationColumn { BRS_CODE = 0, BRS_DESIGNATION, BRS_ENTERED, BRS_TAKEN_OUT, BRS_REASON };

// Where the keyboard focus goes after an operation.
enum class RegularisationField { None, Product };

// The BRS tab as the user sees it.
struct RegularisationForm {
    QString number;
    QString date; // dd/mm/yyyy: each line is written with the date shown when it is validated
    QString product; // designation
    QString stock;   // stock display (whole units)
    QString entered;  // "Qté entrée:"
    QString takenOut; // "Qté sortie:"
    QString reason;   // "Observations:"
    ListView lines;
    RegularisationField focus = RegularisationField::None;
};

void newRegularisation(Env& env, RegularisationForm& form);
void allocateRegularisationNumber(Env& env, RegularisationForm& form);
void loadRegularisation(Env& env, RegularisationForm& form);
void previousRegularisation(Env& env, RegularisationForm& form);
void nextRegularisation(Env& env, RegularisationForm& form);
void validateRegularisationLine(Env& env, RegularisationForm& form);
void deleteRegularisationLine(Env& env, RegularisationForm& form);
void cancelRegularisation(Env& env, RegularisationForm& form);
// Empties the line being entered ("Initialiser").
void clearRegularisationLine(RegularisationForm& form);
// Empties the line and the list; the number stays.
void clearRegularisationForm(RegularisationForm& form);
// The stock of the product named in the box (a change of the box, Return in it).
void showRegularisationProduct(Env& env, RegularisationForm& form);
// A row of the line list was picked: its texts become the line being entered.
void selectRegularisationListRow(Env& env, RegularisationForm& form, int row);

// Whether "Qté entrée:" holds a quantity above zero (0.50 is one): Return then goes on to the
// reason, since a line has an entry or an exit, never both.
bool hasEnteredQuantity(const QString& entered);
