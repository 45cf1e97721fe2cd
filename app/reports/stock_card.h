#pragma once
// The stock card ("FICHE DE STOCK") of one product over a period: its stock on the eve of the
// period, every reception, delivery and regularisation of the period in date order with the
// running stock, and the totals.

#include <QString>
#include <QStringList>

#include "common/list_view.h"

struct Env;

// Columns of the card.
enum StockCardColumn { CARD_DATE, CARD_KIND, CARD_NUMBER, CARD_LABEL, CARD_IN, CARD_OUT, CARD_BALANCE };

inline const QString CARD_OPENING_LABEL = QStringLiteral(" ANCIEN STOCK ...");
inline const QString CARD_TOTALS_LABEL = QStringLiteral("TOTAUX...");
// Rows alternate between these two, starting with the first; the totals row is grey on its
// first three cells and blue on the others.
inline const RowTone CARD_ODD_ROW_TONE{-1, 0xFEF8B9};
inline const RowTone CARD_EVEN_ROW_TONE{-1, 0xDCECF9};
inline const RowTone CARD_TOTALS_TONE{-1, 0x616161, accentOn({CARD_LABEL, CARD_IN, CARD_OUT, CARD_BALANCE}), 0x82BCEF};

// The card tab as the user sees it.
struct StockCardForm {
    QString product;  // "Nom du produit:"
    QString from, to; // "Période du: " and "au"
    ListView list;    // the opening row, the movements, the totals row
    // What the list was made for, which its printout shows.
    QString listedProduct, listedFrom, listedTo;
};

// F8: checks the period and the product, then lists the card.
void showStockCard(Env& env, StockCardForm& form);

// The text the printed card shows under "Mouvement du stock" for a row of the list: a movement's
// label with its kind and number ("Réception  ( X ) BR N°12"), the opening and totals rows'
// label alone.
QString printedMovementText(const QStringList& row);
