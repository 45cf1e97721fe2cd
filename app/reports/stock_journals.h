#pragma once
// The stock journals: every product's stock, made of its initial quantity and of everything ever
// received, delivered and regularised, valued at the purchase price ("JOURNAL DE STOCK (PMP)",
// with the movements and a family filter) or at the retail sale price ("JOURNAL DE STOCK (Prix
// de vente)", every family), with the total value.

#include <functional>
#include <optional>
#include <vector>
#include <QString>
#include <QStringList>

#include "common/amount.h"
#include "common/list_view.h"

struct Env;

// One product's stock and what makes it up.
struct StockLine {
    qint64 code = 0; // the code's integer value, for the sort by code
    QString codeText, family, designation;
    Amount initial, received, delivered, entered, takenOut;
    Amount stock;
    Amount purchasePrice, salePrice;
    Amount value;     // stock at the purchase price
    Amount saleValue; // stock at the retail sale price
    std::optional<Amount> minimum; // the product's minimum stock, if it has one
};

// The progress bar's range on the purchase-cost tab.
inline constexpr int STOCK_JOURNAL_PROGRESS_END = 100;

// The stock of every product (of one family when `familyFilter` is not empty), in designation
// order: the movements are summed in one grouped pass over each table. `progress` hears the
// advance, from 0 to STOCK_JOURNAL_PROGRESS_END. Nothing when a query failed or a figure left
// the bound (its message was shown).
std::optional<std::vector<StockLine>> buildStockLines(Env& env, const QString& familyFilter,
                                                      const std::function<void(int)>& progress = {});

enum class StockJournalSort { None, Code, Designation, Value };

// Columns of the purchase-cost journal; the quantity to order only when it lists the products
// at or below their minimum stock.
enum PmpJournalColumn {
    PMP_CODE, PMP_DESIGNATION, PMP_INITIAL, PMP_RECEIVED, PMP_ENTERED, PMP_TAKEN_OUT, PMP_DELIVERED, PMP_STOCK, PMP_PRICE, PMP_VALUE,
    PMP_TO_ORDER
};
// Columns of the sale-price journal.
enum SalePriceJournalColumn { PV_CODE, PV_DESIGNATION, PV_STOCK, PV_PRICE, PV_VALUE };

inline const QString STOCK_JOURNAL_TOTAL_LABEL = QStringLiteral("T O T A L");
// The total rows, and the " Stock final" column of the purchase-cost journal.
inline const RowTone PMP_TOTAL_TONE{0x00008B, 0xFFFAF0, accentOn({PMP_PRICE, PMP_VALUE}), 0xFFFFE0};
inline const ColumnTone PMP_STOCK_COLUMN_TONE{PMP_STOCK, 0xFFFFFF, 0x8B0000};
inline const RowTone PV_TOTAL_TONE{-1, 0xFBFAB7, accentOn({PV_PRICE, PV_VALUE}), 0x91EEDF};

// A stock journal tab as the user sees it.
struct StockJournalForm {
    QString family;               // "Famille:" (purchase-cost journal only); empty for every family
    bool showZeroStock = false;   // "Afficher le stock nul": stocks of zero and below are listed too
    // "Sous le stock minimum" (purchase-cost journal only): only the products at or below their
    // minimum stock, whatever their stock, with the quantity that brings them back to it.
    bool belowMinimum = false;
    StockJournalSort sort = StockJournalSort::Designation; // "Trier la liste sur >>"
    QString openingDate;          // "ARRETE AU", the date the report is printed under
    ListView list;                // the product rows, then the total row
    QString listedFamily;         // the family the list was made for, which its printout shows
    bool listedBelowMinimum = false; // the list was made with "Sous le stock minimum"
    int progress = 0;
    // Called as the journal advances, so that the bar moves while it is computed.
    std::function<void(int)> progressChanged;
};

// F8 on each tab (and a sort box checked): lists the products in stock, or every product with
// "Afficher le stock nul", or those at or below their minimum with "Sous le stock minimum", in
// the chosen order, then the total value.
void showStockJournalPmp(Env& env, StockJournalForm& form);
void showStockJournalSalePrice(Env& env, StockJournalForm& form);
