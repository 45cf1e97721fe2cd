#pragma once
// The profit margin of a period ("MARGE BENEFICIAIRE"): every product delivered in the period,
// optionally of one family, with the quantity sold, its value at the product's current purchase
// price, its sales value and the margin, then the total margin.

#include <functional>
#include <QString>
#include <QStringList>

#include "common/list_view.h"

struct Env;

// Columns of the margin list.
enum MarginColumn { MARGIN_FAMILY, MARGIN_DESIGNATION, MARGIN_QUANTITY, MARGIN_PURCHASE, MARGIN_SALES, MARGIN_MARGIN };

// The progress bar's range.
inline constexpr int MARGIN_PROGRESS_END = 800;

// The total row: grey, its label and total dark blue on khaki.
inline const RowTone MARGIN_TOTAL_TONE{0x191970, 0xCDCDCD, accentOn({MARGIN_SALES, MARGIN_MARGIN}), 0xF0E68C};
inline const QString MARGIN_TOTAL_LABEL = QStringLiteral("TOTAL... ");

// The margin tab as the user sees it.
struct ProfitMarginForm {
    QString family; // empty: every family
    bool allFamilies = true; // "Toutes"
    QString from;   // "PERIODE DU :"
    QString to;     // "AU :"
    ListView list;  // the product rows, then the total row
    // The period the list was computed for (the report prints it, whatever the pickers show now).
    QString listedFrom, listedTo;
    QStringList familyItems;
    int progress = 0;
    // Called as the report advances, so that the bar moves while it is computed.
    std::function<void(int)> progressChanged;
};

// "Toutes" was ticked or cleared: ticked, it empties the family field.
void chooseAllFamilies(ProfitMarginForm& form);
// The family field was edited: "Toutes" holds only while it is empty.
void chooseFamily(ProfitMarginForm& form);

// F8: checks the period, then lists the products sold in it with their figures and the total.
void showProfitMargin(Env& env, ProfitMarginForm& form);
