#pragma once
// A large data set for benchmarks: years of receptions and deliveries with their products,
// clients-suppliers and payments, written in one transaction.

#include <QString>
#include <QtGlobal>

struct Env;

struct ScaleDataSize {
    qint64 documents = 0; // receptions + deliveries
    qint64 lines = 0;
    qint64 products = 0;
    qint64 clientsSuppliers = 0;
    qint64 payments = 0;
    qint64 bookOperations = 0; // cash and bank operations
};

// A wholesaler's catalogue instead of the default one (documents / 50 products named PRODUIT
// 000001..., documents / 200 clients-suppliers named CLIENT-FOURNISSEUR 00001...): that many
// products and clients-suppliers with varied French designations and names, a few of them with
// very long histories (product 1 in a third of the documents, product 2 in a seventh, the
// first client in a fifth of the deliveries, the first supplier in a fifth of the receptions).
struct ScaleCatalogue {
    qint64 products = 0;         // 0: the default
    qint64 clientsSuppliers = 0; // 0: the default
};

// The designation and the name that number `index` (from 0) of a catalogue gets, different for
// every index.
QString catalogueDesignation(qint64 index);
QString catalogueName(qint64 index);

// Adds `documents` receptions and deliveries (half each, one to five lines, dated over six
// years), the products and clients-suppliers they name, one payment (in cash or by cheque) and
// one cash and one bank operation for every ten documents, and the opening cash and bank
// balances. Summary rows carry the running balances. False when a write failed (nothing is then
// kept; the cash and bank books, in files of their own, are committed right after the rest).
bool addScaleData(Env& env, qint64 documents, ScaleDataSize* size = nullptr, const ScaleCatalogue& catalogue = {});
