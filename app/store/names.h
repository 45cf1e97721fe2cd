#pragma once
// The names the name boxes and search lists offer: products by designation, clients-suppliers
// by name, read straight from the French-ordered index of their table. Nothing is copied per
// box or per window: what the operations create, rename or delete is offered at the next key.

#include <QString>
#include <QStringList>

class Store;

enum class NameList {
    Products,         // fprod.Prod
    Clients,          // fCF.CF of every type but suppliers
    Suppliers,        // fCF.CF of every type but clients
    ClientsSuppliers, // fCF.CF of everybody
};

// How many names a box or a list asks for at a time: a screenful and a little more.
inline constexpr int NAME_PAGE = 50;

// The names that begin with `typed` (accents and case aside) in French order, from the
// `skip`-th on, at most `limit` of them. An empty `typed` offers every name. Empty when the
// query failed (its "Erreur" box is shown).
QStringList namesStartingWith(Store& store, NameList list, const QString& typed, int skip = 0, int limit = NAME_PAGE);
