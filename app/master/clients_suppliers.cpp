/*
 * Keeps the client-supplier table fCF and a ClientSupplierForm in step. It gives the documents a
 * way to look up, number and create a client-supplier, and gives the tab its paged, filtered and
 * sorted list with select, save and delete. Every list reload goes through fillList, which records
 * the order in form.listOrder, empties the list and fetches the first page. Later pages reuse that
 * order and form.filter. After a save the written row is placed with rowOrder, a C++ copy of the
 * SQL order, so the list keeps its order without a refetch. Opening balances are stored as cents
 * and shown through formatAmount.
 */
#include "master/clients_suppliers.h"

#include "common/env.h"
#include "common/values.h"
#include "master/records.h"
#include "store/french_order.h"

QString nextClientSupplierCode(Env& env)
{
    // When integerScalar gives no value the code is empty, and callers treat an empty code as
    // failure. For example, a highest code of 41 gives "42".
    const std::optional<qint64> highest = env.store.integerScalar(DB_CF, QStringLiteral("SELECT max(codeCF) FROM fCF"));
    return highest ? QString::number(*highest + 1) : QString();
}

bool createClientSupplierFromDocument(Env& env, const QString& code, const QString& name, const QString& relation)
{
    // The six detail columns Ad, Tel, Rc, Mf, Art and Nis get "x", and Si gets 0. The code is
    // bound as an integer, so a code that is not a number is bound as 0.
    const QString x = QStringLiteral("x");
    return env.store.updateChecked(
        DB_CF, QStringLiteral("insert into fCF (CodeCF,CF,Ad,Tel,Rc,Mf,Art,Nis,Si,typecf) values (?,?,?,?,?,?,?,?,?,?)"),
        {code.toLongLong(), name, x, x, x, x, x, x, 0, relation});
}

QString clientSupplierCodeOrNew(Env& env, const QString& name, const QString& relation)
{
    // The name must match exactly. If several rows share it, the first row's column 0, its code,
    // is returned.
    const QueryResult found = env.store.queryChecked(DB_CF, QStringLiteral("SELECT * FROM fCF where CF=?"), {name});
    if (!found.ok) return {};
    if (!found.isEmpty()) return found.first(0);
    // No row has that name, so a code is made and the row inserted. Either step failing gives an
    // empty result, never a half-made code.
    const QString code = nextClientSupplierCode(env);
    if (code.isEmpty()) return {};
    return createClientSupplierFromDocument(env, code, name, relation) ? code : QString();
}

QString clientSupplierName(Env& env, const QString& code)
{
    // Column 1 of the first row is CF, the name.
    const QueryResult found = env.store.queryChecked(DB_CF, QStringLiteral("SELECT * from fCF where codeCF=?"), {code});
    return found.isEmpty() ? UNKNOWN_NAME : found.first(1);
}

namespace {

// A list row from a row of fCF: the same columns, the opening balance as displayed.
QStringList listRow(QStringList clientSupplier)
{
    while (clientSupplier.size() < CS_COLUMN_COUNT) clientSupplier.append(QString());
    // The row is first padded to CS_COLUMN_COUNT cells, so this index and mid() are safe on a
    // short row. mid() drops any columns past the relation.
    clientSupplier[CS_OPENING_BALANCE] = formatAmount(storedAmount(clientSupplier[CS_OPENING_BALANCE]));
    return clientSupplier.mid(0, CS_COLUMN_COUNT);
}

void alignColumns(ListView& list)
{
    // Only the opening balance is right-aligned; every other column is centred.
    for (int column = 0; column < CS_COLUMN_COUNT; ++column)
        setColumnAlignment(list, column, column == CS_OPENING_BALANCE ? ALIGN_RIGHT : ALIGN_CENTRE);
}

ListQuery listQuery(ClientSupplierSort order)
{
    // The ORDER BY here must match rowOrder below. Code order is numeric on codeCf, and name order
    // uses the FRENCH collation that compareFrench mirrors in C++.
    return {"fCF", "CodeCF, CF, Ad, Tel, Rc, Mf, Art, Nis, typecf", "Si",
            order == ClientSupplierSort::Code ? QStringLiteral("codeCf") : QStringLiteral("Cf COLLATE FRENCH")};
}

// The same order on list rows, for a saved client-supplier.
ListOrder rowOrder(ClientSupplierSort order)
{
    // Codes compare as integers, so "9" sorts before "10", as the numeric codeCf order does in
    // SQL.
    if (order == ClientSupplierSort::Code)
        return [](const QStringList& a, const QStringList& b) { return a[CS_CODE].toLongLong() < b[CS_CODE].toLongLong(); };
    return [](const QStringList& a, const QStringList& b) { return compareFrench(a[CS_NAME], b[CS_NAME]) < 0; };
}

// The list's first page in that order.
void fillList(Env& env, ClientSupplierForm& form, ClientSupplierSort order)
{
    // listOrder is set before fetching because fetchMoreClientsSuppliers builds its query from it.
    form.listOrder = order;
    form.list.clear();
    fetchMoreClientsSuppliers(env, form);
}

// The option button a relation letter ticks (a client for anything unknown).
QString relationOf(const QString& letter)
{
    // For example, "F" and "X" are kept, while "C", "" or any other letter gives RELATION_CLIENT.
    return letter == RELATION_SUPPLIER || letter == RELATION_BOTH ? letter : RELATION_CLIENT;
}

// The form's view of one client-supplier (opening balance as displayed).
void showClientSupplier(ClientSupplierForm& form, const QStringList& cells)
{
    // cells.value() returns an empty string for a missing index, so a short row leaves those
    // fields empty.
    form.code = cells.value(CS_CODE);
    form.name = cells.value(CS_NAME);
    form.address = cells.value(CS_ADDRESS);
    form.telephone = cells.value(CS_TELEPHONE);
    form.tradeRegister = cells.value(CS_TRADE_REGISTER);
    form.taxIdentification = cells.value(CS_TAX_IDENTIFICATION);
    form.taxArticle = cells.value(CS_TAX_ARTICLE);
    form.statisticalNumber = cells.value(CS_STATISTICAL_NUMBER);
    form.openingBalance = cells.value(CS_OPENING_BALANCE);
    form.relation = relationOf(cells.value(CS_RELATION));
}

} // namespace

void loadClientSupplierTab(Env& env, ClientSupplierForm& form)
{
    // The ticked option and the list order both start as Name, so the two agree on first load.
    form.sort = ClientSupplierSort::Name;
    fillList(env, form, ClientSupplierSort::Name);
}

void sortClientSupplierList(Env& env, ClientSupplierForm& form)
{
    // With None the list keeps its rows and its listOrder.
    if (form.sort != ClientSupplierSort::None) fillList(env, form, form.sort);
}

// The filter reloads in the order the list already shows (listOrder), not in form.sort.
void filterClientSupplierList(Env& env, ClientSupplierForm& form) { fillList(env, form, form.listOrder); }

namespace {

void fetchClientsSuppliers(Env& env, ClientSupplierForm& form, int rows)
{
    // listRow takes its row by value: a plain function of the shape the page wants.
    fetchListPage(env, DB_CF, listQuery(form.listOrder), form.filter, [](const QStringList& row) { return listRow(row); },
                  form.list, form.listComplete, rows);
    // Alignment is set again after every fetch, over all CS_COLUMN_COUNT columns.
    alignColumns(form.list);
}

} // namespace

// One page of TABLE_LIST_PAGE rows in the current order and filter, added after the rows already
// fetched.
void fetchMoreClientsSuppliers(Env& env, ClientSupplierForm& form) { fetchClientsSuppliers(env, form, TABLE_LIST_PAGE); }

// REST_OF_LIST asks fetchListPage for every remaining row rather than one page.
void fetchRestOfClientsSuppliers(Env& env, ClientSupplierForm& form) { fetchClientsSuppliers(env, form, REST_OF_LIST); }

void newClientSupplier(Env& env, ClientSupplierForm& form)
{
    clearClientSupplierFields(form);
    // If no code can be made, the code label stays empty, and saveClientSupplier will try again
    // for a code.
    form.code = nextClientSupplierCode(env);
    form.focus = ClientSupplierField::Name;
}

void saveClientSupplier(Env& env, ClientSupplierForm& form)
{
    // A new client-supplier without a code gets the next one (the label stays as it is).
    const QString code = integerValue(form.code) > 0 ? form.code : nextClientSupplierCode(env);
    // Getting a code failed; nothing is written and the form is left as typed.
    if (code.isEmpty()) return;
    // A name of only spaces counts as empty and is refused.
    if (form.name.trimmed().isEmpty()) return refuse(env, QStringLiteral("Nom ou Raison sociale incorrecte !"));
    // The same name under the code being saved is allowed, so a client-supplier can be saved over
    // itself. The codes are compared through integerValue, not as text.
    const QueryResult sameName = env.store.queryChecked(DB_CF, QStringLiteral("SELECT * FROM fCF where CF=?"), {form.name});
    if (!sameName.ok) return;
    for (const QStringList& other : sameName.rows)
        if (integerValue(other.value(CS_CODE)) != integerValue(code))
            return refuse(env, QStringLiteral("Ce Nom existe avec un autre code"));
    // A default Amount is zero, and it is kept when the balance field is left empty.
    Amount balance;
    if (!form.openingBalance.trimmed().isEmpty()) {
        const std::optional<Amount> typed =
            readTypedAmount(env.dialogs, form.openingBalance, QStringLiteral("Solde initial incorrect !"));
        if (!typed) return;
        balance = *typed;
    }

    // Whether this code is already in fCF decides between update and insert.
    const QueryResult existing = env.store.queryChecked(DB_CF, QStringLiteral("SELECT * FROM fCF where codeCF=?"), {code});
    if (!existing.ok) return;
    const bool update = !existing.isEmpty();
    // These values follow the update's placeholders. The code goes after them for the WHERE
    // clause, or before them for the insert's CodeCF column.
    const QVariantList details{form.name,         form.address,    form.telephone,         form.tradeRegister,
                               form.taxIdentification, form.taxArticle, form.statisticalNumber, balance.cents(),
                               form.relation};
    const bool written =
        update ? env.store.updateChecked(
                     DB_CF, QStringLiteral("update fCF set CF=?,ad=?,tel=?,rc=?,mf=?,art=?,nis=?,si=?,typecf=? where codeCF=?"),
                     details + QVariantList{code})
               : env.store.updateChecked(
                     DB_CF, QStringLiteral("insert into fCF (CodeCF,CF,ad,tel,rc,mf,art,nis,si,typecf) values (?,?,?,?,?,?,?,?,?,?)"),
                     QVariantList{code} + details);
    if (!written) return;

    // The row is built from the values just written, with the balance as a cents string, so
    // listRow formats it like a fetched row.
    const QStringList row = listRow({code, form.name, form.address, form.telephone, form.tradeRegister,
                                     form.taxIdentification, form.taxArticle, form.statisticalNumber,
                                     QString::number(balance.cents()), form.relation});
    // The row is placed with the same order and filter as the fetched rows.
    showSavedRecord(form.list, row, form.listComplete, rowOrder(form.listOrder), form.filter);
    // The relation letter is not among the cleared fields, so the ticked option carries over to
    // the next entry.
    clearClientSupplierFields(form);
    form.focus = ClientSupplierField::Name;
}

void deleteClientSupplier(Env& env, ClientSupplierForm& form)
{
    // %1 names the kind of document and %2 the document label. A document number follows the final
    // "N°: ".
    const QString used = QStringLiteral(
        "Ce Client-fournisseur est utilisé au niveau des %1. Impossible de le supprimer de la table. Voir %2 N°: ");
    const QString payments = used.arg(QStringLiteral("versements"), QStringLiteral("bon de versement"));
    // Each entry pairs a database and table of documents that refer to client-suppliers with the
    // message for it. The two payment tables share one message.
    const RecordDeletion rules{
        DB_CF,
        "fCF",
        "codeCF",
        QStringLiteral("Code Client-fournisseur introuvable dans la table !"),
        QStringLiteral("Client-fournisseur utilisé"),
        {{DB_BL, "fbl", used.arg(QStringLiteral("livraisons"), QStringLiteral("bon de livraison"))},
         {DB_BR, "fbr", used.arg(QStringLiteral("réceptions"), QStringLiteral("bon de réception"))},
         {DB_FACV, "facv", used.arg(QStringLiteral("factures"), QStringLiteral("facture vente"))},
         {DB_FACP, "facp", used.arg(QStringLiteral("factures"), QStringLiteral("facture proforma"))},
         {DB_VER, "fverR", payments},
         {DB_VER, "fverE", payments},
         // A supplier of purchase orders is used as well: they would print "inconnu".
         {DB_BC, "fbc", used.arg(QStringLiteral("bons de commande"), QStringLiteral("bon de commande"))}},
        QStringLiteral("Confirmation"),
        QStringLiteral("Etes-vous sûr de vouloir supprimer ce Client-fournisseur ?"),
    };
    if (!deleteRecord(env, rules, form.code)) return;
    // Only the list row with this code is removed; the list is not fetched again.
    form.list.removeFirst(CS_CODE, form.code);
    clearClientSupplierFields(form);
}

void clientSupplierReturnPressed(Env& env, ClientSupplierForm& form, ClientSupplierField from)
{
    // The Return order follows the ClientSupplierField values, so the next field is the current
    // value plus one.
    switch (from) {
    case ClientSupplierField::None: return;
    // The opening balance is the last field, so Return there saves instead of moving on.
    case ClientSupplierField::OpeningBalance: saveClientSupplier(env, form); return;
    case ClientSupplierField::Name:
        // A known name fills the form. Focus still moves on, to Address.
        if (!form.name.isEmpty()) findClientSupplierByName(env, form, form.name);
        break;
    default: break;
    }
    // For example, from Name (1) focus goes to Address (2). A new field must be placed in the enum
    // at its place in the Return order.
    form.focus = static_cast<ClientSupplierField>(static_cast<int>(from) + 1);
}

void findClientSupplierByName(Env& env, ClientSupplierForm& form, const QString& name)
{
    // The name must match exactly, and only the first match is shown.
    if (name.isEmpty()) return;
    const QueryResult found = env.store.queryChecked(DB_CF, QStringLiteral("SELECT * FROM fCF where CF=?"), {name});
    // The database row goes through listRow first so the balance reaches the form in display form,
    // as it does from a list row.
    if (!found.isEmpty()) showClientSupplier(form, listRow(found.rows.front()));
}

void selectClientSupplierRow(ClientSupplierForm& form, int row)
{
    // An index out of range, -1 included, is ignored and leaves the form unchanged.
    if (row < 0 || row >= form.list.size()) return;
    form.list.selected = row;
    // List rows are already in display form, so they go to the form directly.
    showClientSupplier(form, form.list.rows[row]);
    form.focus = ClientSupplierField::Address;
}

void clearClientSupplierFields(ClientSupplierForm& form)
{
    // The relation and focus are not in this set, so both keep their values.
    for (QString* field : {&form.code, &form.name, &form.address, &form.telephone, &form.tradeRegister,
                           &form.taxIdentification, &form.taxArticle, &form.statisticalNumber, &form.openingBalance})
        field->clear();
}
