#pragma once
// A large data set for benchmarks: years of receptions and deliveries with their products,
// clients-suppliers and payments, written in one transaction.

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

// Adds `documents` receptions and deliveries (half each, one to five lines, dated over six
// years), the products and clients-suppliers they name, one payment (in cash or by cheque) and
// one cash and one bank operation for every ten documents, and the opening cash and bank
// balances. Summary rows carry the running balances. False when a write failed (nothing is then
// kept; the cash and bank books, in files of their own, are committed right after the rest).
bool addScaleData(Env& env, qint64 documents, ScaleDataSize* size = nullptr);
