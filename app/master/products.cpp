/*
 * Handles products in fprod, with their families in ffam and minimum stock in fprodmin. It numbers
 * and creates products for documents and gives the product tab its list, select, save and delete
 * operations on a ProductForm. The list follows the same pattern as clients and suppliers:
 * fillList sets listOrder and fetches the first page, and rowOrder places a saved row in the same
 * order. A save checks every amount first, then writes the product, its minimum and its family,
 * committing the transaction only if all writes succeed. lastUnit carries the last unit used so
 * that clearing the fields can restore it.
 */
#include "master/products.h"

#include "common/env.h"
#include "common/values.h"
#include "master/records.h"
#include "store/french_order.h"

QString nextProductCode(Env& env)
{
    // No value from the scalar query gives an empty code, which every caller takes as failure.
    const std::optional<qint64> highest = env.store.integerScalar(DB_PROD, QStringLiteral("SELECT max(codeprod) FROM fprod"));
    if (!highest) return {};
    qint64 next = *highest + 1;
    // A code equal to SUMMARY_CODE is never handed out here; the number after it is used instead.
    if (QString::number(next) == SUMMARY_CODE) ++next;
    return QString::number(next);
}

namespace {

// The ref column gets an empty string from createProductFromDocument.
const QString INSERT_PRODUCT =
    QStringLiteral("insert into fprod (Codeprod,fam,ref,Prod,Um,Qi,Pa,Pvd,Pvg) values (?,?,?,?,?,?,?,?,?)");

// A list row from a row of fprod (Codeprod, fam, ref, Prod, Um, Qi, Pa, Pvd, Pvg).
QStringList listRow(const QStringList& product)
{
    // Column 2 of fprod (ref) is dropped, and columns 5 to 8 are formatted from stored cents. So
    // product columns 0, 1, 3 and 4 become list columns 0 to 3, and the amounts become 4 to 7.
    const auto shown = [&product](int column) { return formatAmount(storedAmount(product.value(column))); };
    return {product.value(0), product.value(1), product.value(3), product.value(4), shown(5), shown(6), shown(7), shown(8)};
}

void alignColumns(ListView& list)
{
    for (int column = 0; column < PRODUCT_COLUMN_COUNT; ++column) {
        // Code, family and unit are centred, and every column from the initial quantity on is
        // right-aligned. That leaves only the designation left-aligned.
        const bool centred = column == PRODUCT_CODE || column == PRODUCT_FAMILY || column == PRODUCT_UNIT;
        const bool amount = column >= PRODUCT_INITIAL_QUANTITY;
        setColumnAlignment(list, column, centred ? ALIGN_CENTRE : amount ? ALIGN_RIGHT : ALIGN_LEFT);
    }
}

ListQuery listQuery(ProductSort order)
{
    // Only the ORDER BY changes between sorts; the table and columns stay the same.
    const auto query = [](const QString& orderBy) {
        return ListQuery{"fprod", "codeprod, fam, prod, um", "qi, pa, pvd, pvg", orderBy};
    };
    switch (order) {
    case ProductSort::Code: return query(QStringLiteral("codeprod"));
    case ProductSort::Family: return query(QStringLiteral("fam COLLATE FRENCH, prod COLLATE FRENCH"));
    case ProductSort::None:
    case ProductSort::Designation: break;
    }
    // None and Designation both end here in designation order.
    return query(QStringLiteral("prod COLLATE FRENCH"));
}

// The same order on list rows, for a saved product.
ListOrder rowOrder(ProductSort order)
{
    // Each case mirrors listQuery's ORDER BY. Family order breaks ties on the designation, as the
    // SQL does with its second key.
    switch (order) {
    case ProductSort::Code:
        return [](const QStringList& a, const QStringList& b) {
            return a[PRODUCT_CODE].toLongLong() < b[PRODUCT_CODE].toLongLong();
        };
    case ProductSort::Family:
        return [](const QStringList& a, const QStringList& b) {
            const int family = compareFrench(a[PRODUCT_FAMILY], b[PRODUCT_FAMILY]);
            return family != 0 ? family < 0 : compareFrench(a[PRODUCT_DESIGNATION], b[PRODUCT_DESIGNATION]) < 0;
        };
    case ProductSort::None:
    case ProductSort::Designation: break;
    }
    return [](const QStringList& a, const QStringList& b) {
        return compareFrench(a[PRODUCT_DESIGNATION], b[PRODUCT_DESIGNATION]) < 0;
    };
}

// The list's first page in that order.
void fillList(Env& env, ProductForm& form, ProductSort order)
{
    // listOrder is set first because fetchMoreProducts builds its query from it.
    form.listOrder = order;
    form.list.clear();
    fetchMoreProducts(env, form);
}

// The minimum stock of the product the form shows, as the field shows it.
void showMinimumStock(Env& env, ProductForm& form)
{
    // With no fprodmin row for this code, the field is emptied rather than showing zero.
    const std::optional<Amount> minimum = minimumStock(env, form.code);
    form.minimumStock = minimum ? formatAmount(*minimum) : QString();
}

// Every entry field and the code label, unit included.
void emptyFields(ProductForm& form)
{
    // clearProductFields puts lastUnit back into the unit, and this clears it as well.
    clearProductFields(form);
    form.unit.clear();
}

// The form's view of one product (amounts as displayed).
void showProduct(ProductForm& form, const QStringList& cells)
{
    form.code = cells.value(PRODUCT_CODE);
    form.family = cells.value(PRODUCT_FAMILY);
    form.designation = cells.value(PRODUCT_DESIGNATION);
    form.unit = cells.value(PRODUCT_UNIT);
    form.initialQuantity = cells.value(PRODUCT_INITIAL_QUANTITY);
    form.purchasePrice = cells.value(PRODUCT_PURCHASE_PRICE);
    form.retailPrice = cells.value(PRODUCT_RETAIL_PRICE);
    form.wholesalePrice = cells.value(PRODUCT_WHOLESALE_PRICE);
    // A unit shown from a product becomes the one that a later clear restores.
    form.lastUnit = form.unit;
}

// An amount field as typed, 0.00 when left empty; nothing after `wrong` (or "Montant trop
// élevé !") for a text that is not a number, or for a negative price.
std::optional<Amount> typedOrZero(Env& env, const QString& text, const QString& wrong, bool negativeAllowed)
{
    // For example, an empty price gives 0.00. "-5" is refused when negativeAllowed is false but
    // accepted for the initial quantity.
    if (text.trimmed().isEmpty()) return Amount();
    const std::optional<Amount> amount = readTypedAmount(env.dialogs, text, wrong);
    if (amount && !negativeAllowed && *amount < Amount()) {
        refuse(env, wrong);
        return std::nullopt;
    }
    return amount;
}

} // namespace

QString createProductFromDocument(Env& env, const QString& family, const QString& designation, const QString& unit,
                                  Amount purchasePrice, Amount retailPrice, Amount wholesalePrice)
{
    // An empty code stops the insert. An insert that fails also gives an empty code, so the caller
    // never gets a code without a row.
    const QString code = nextProductCode(env);
    if (code.isEmpty()) return {};
    const bool inserted = env.store.updateChecked(DB_PROD, INSERT_PRODUCT,
                                                  {code.toLongLong(), family, QString(), designation, unit, 0,
                                                   purchasePrice.cents(), retailPrice.cents(), wholesalePrice.cents()});
    return inserted ? code : QString();
}

bool addFamilyIfNew(Env& env, const QString& family)
{
    const QueryResult found = env.store.queryChecked(DB_FAM, QStringLiteral("SELECT * FROM ffam where fam=?"), {family});
    if (!found.ok) return false;
    // The result is true when the family was already there or was inserted, and false when the
    // lookup or the insert failed.
    return !found.isEmpty() || env.store.updateChecked(DB_FAM, QStringLiteral("insert into ffam (fam) values (?)"), {family});
}

void loadProductTab(Env& env, ProductForm& form)
{
    // The tab opens in designation order, with the designation option ticked.
    form.sort = ProductSort::Designation;
    fillList(env, form, ProductSort::Designation);
    const QueryResult families =
        env.store.queryChecked(DB_FAM, QStringLiteral("SELECT * FROM fFam order by Fam COLLATE FRENCH"));
    form.families.clear();
    // The families come in French order, and column 0 of each row is the family name.
    for (const QStringList& family : families.rows) form.families.append(family.value(0));
}

void sortProductList(Env& env, ProductForm& form)
{
    if (form.sort != ProductSort::None) fillList(env, form, form.sort);
}

void filterProductList(Env& env, ProductForm& form) { fillList(env, form, form.listOrder); }

namespace {

void fetchProducts(Env& env, ProductForm& form, int rows)
{
    // listRow takes a const reference, so it can be passed here as it is.
    fetchListPage(env, DB_PROD, listQuery(form.listOrder), form.filter, listRow, form.list, form.listComplete, rows);
    alignColumns(form.list);
}

} // namespace

void fetchMoreProducts(Env& env, ProductForm& form) { fetchProducts(env, form, TABLE_LIST_PAGE); }

void fetchRestOfProducts(Env& env, ProductForm& form) { fetchProducts(env, form, REST_OF_LIST); }

void newProduct(Env& env, ProductForm& form)
{
    // emptyFields also empties the unit, so a new product starts with no unit.
    emptyFields(form);
    form.code = nextProductCode(env);
    form.focus = ProductField::Family;
}

void saveProduct(Env& env, ProductForm& form)
{
    // The new code is kept in the form. If no code can be made, nothing is saved.
    if (form.code.isEmpty()) form.code = nextProductCode(env);
    if (form.code.isEmpty()) return;
    if (form.designation.trimmed().isEmpty()) return refuse(env, QStringLiteral("La désignation du produit est incorrecte !"));
    const auto quantity = typedOrZero(env, form.initialQuantity, QStringLiteral("Quantité initiale incorrecte !"), true);
    if (!quantity) return;
    const bool noPurchasePrice = form.purchasePrice.trimmed().isEmpty();
    // The purchase price is only required when there is stock: a quantity of 3 with no price is
    // refused, while 0 or a negative quantity is not.
    if (noPurchasePrice && quantity->units() > 0) return refuse(env, QStringLiteral("Le prix d'achat est obligatoire !"));
    const auto purchase = typedOrZero(env, form.purchasePrice, QStringLiteral("Prix d'achat incorrect !"), false);
    if (!purchase) return;
    const QString wrongSalePrice = QStringLiteral("Prix de vente incorrect !");
    // Retail and wholesale prices share one error message and may not be negative.
    const auto retail = typedOrZero(env, form.retailPrice, wrongSalePrice, false);
    if (!retail) return;
    const auto wholesale = typedOrZero(env, form.wholesalePrice, wrongSalePrice, false);
    if (!wholesale) return;
    // An empty minimum is none; a typed one is a quantity, zero included (reorder when out of stock).
    std::optional<Amount> minimum;
    if (!form.minimumStock.trimmed().isEmpty()) {
        minimum = readOptionalAmount(env.dialogs, form.minimumStock, QStringLiteral("Stock minimum incorrect !"));
        if (!minimum) return;
    }
    // These values follow the update's placeholders. In the insert, the literal '' for ref sits
    // between Codeprod and fam so the values fall in the same order.
    const QVariantList values{form.family, form.designation, form.unit, quantity->cents(), purchase->cents(),
                              retail->cents(), wholesale->cents()};

    // The product, its family and its minimum are written together or not at all.
    Transaction guard(env.store, DB_PROD);
    const QueryResult existing =
        env.store.queryChecked(DB_PROD, QStringLiteral("SELECT * FROM fprod where codeprod=?"), {form.code});
    // A failed lookup stops the save before anything is written.
    if (!existing.ok) return;
    const bool update = !existing.isEmpty();
    const bool written =
        update ? env.store.updateChecked(
                     DB_PROD, QStringLiteral("update fprod set fam=?,prod=?,um=?,qi=?,pa=?,pvd=?,pvg=? where codeprod=?"),
                     values + QVariantList{form.code})
               : env.store.updateChecked(DB_PROD,
                                         QStringLiteral("insert into fprod (Codeprod,ref,fam,Prod,Um,Qi,Pa,Pvd,Pvg) "
                                                        "values (?,'',?,?,?,?,?,?,?)"),
                                         QVariantList{form.code} + values);
    // A typed minimum replaces any earlier one. An empty field deletes the row, so clearing the
    // field removes the product's minimum.
    const bool minimumWritten =
        minimum ? env.store.updateChecked(DB_PROD, QStringLiteral("insert or replace into fprodmin (CodeProd,QteMin) values (?,?)"),
                                          {form.code.toLongLong(), minimum->cents()})
                : env.store.updateChecked(DB_PROD, QStringLiteral("delete from fprodmin where CodeProd=?"), {form.code.toLongLong()});
    // The checks run in order and stop at the first failure, so nothing after a failed write runs
    // and commit() is reached only when every write has succeeded.
    if (!written || !minimumWritten || !addFamilyIfNew(env, form.family) || !guard.commit()) return;

    // An empty ref goes in column 2 so listRow's column indexes fit. The amounts go in as cents
    // strings, as fetched rows hold them.
    const QStringList row = listRow({form.code, form.family, QString(), form.designation, form.unit,
                                     QString::number(quantity->cents()), QString::number(purchase->cents()),
                                     QString::number(retail->cents()), QString::number(wholesale->cents())});
    showSavedRecord(form.list, row, form.listComplete, rowOrder(form.listOrder), form.filter);
    // The family is added to the box's items when it is new.
    offerInBox(form.families, form.family);
    // The unit just saved becomes the one that a later clear of the fields restores, even though
    // emptyFields below empties the unit now.
    form.lastUnit = form.unit;
    emptyFields(form);
    form.focus = ProductField::Family;
}

void deleteProduct(Env& env, ProductForm& form)
{
    const QString used = QStringLiteral("Ce produit est utilisé au niveau des %1. Impossible de le supprimer de la table. Voir %2 N°: ");
    // Each entry names a database and table of documents that refer to products, with the message
    // for it.
    const RecordDeletion rules{
        DB_PROD,
        "fprod",
        "codeprod",
        QStringLiteral("Code produit introuvable dans la table des produits!"),
        QStringLiteral("Produit utilisé"),
        {{DB_BR, "fbr", used.arg(QStringLiteral("réceptions"), QStringLiteral("bon de réception"))},
         {DB_BL, "fbl", used.arg(QStringLiteral("livraisons"), QStringLiteral("bon de livraison"))},
         {DB_FACV, "facv", used.arg(QStringLiteral("factures"), QStringLiteral("facture"))},
         {DB_BRS, "fbrs", used.arg(QStringLiteral("BRS"), QStringLiteral("BRS"))},
         // A product quoted or ordered is used as well: its documents would lose their lines.
         {DB_FACP, "facp", used.arg(QStringLiteral("factures"), QStringLiteral("facture proforma"))},
         {DB_BC, "fbc", used.arg(QStringLiteral("bons de commande"), QStringLiteral("bon de commande"))}},
        QStringLiteral("Suppression d'un produit"),
        QStringLiteral("Etes-vous sûr de vouloir supprimer ce produit?"),
        {"fprodmin"},
    };
    if (!deleteRecord(env, rules, form.code)) return;
    // Only the list row with this code is removed; the list is not fetched again.
    form.list.removeFirst(PRODUCT_CODE, form.code);
    emptyFields(form);
}

void productReturnPressed(Env& env, ProductForm& form, ProductField from)
{
    switch (from) {
    case ProductField::None: return;
    // Return in the wholesale price saves at once, so the minimum stock is reached only by Tab or
    // a click.
    case ProductField::WholesalePrice:
    case ProductField::MinimumStock: saveProduct(env, form); return;
    // Any other field moves focus to the next value of ProductField.
    default: form.focus = static_cast<ProductField>(static_cast<int>(from) + 1); return;
    }
}

void pickProductDesignation(Env& env, ProductForm& form, const QString& designation)
{
    // The designation must match exactly, and the first match fills the form along with its
    // minimum stock.
    const QueryResult found =
        env.store.queryChecked(DB_PROD, QStringLiteral("SELECT * FROM fprod where prod=?"), {designation});
    if (found.isEmpty()) return;
    showProduct(form, listRow(found.rows.front()));
    showMinimumStock(env, form);
}

void selectProductRow(Env& env, ProductForm& form, int row)
{
    // An index out of range is ignored and leaves the form unchanged.
    if (row < 0 || row >= form.list.size()) return;
    form.list.selected = row;
    showProduct(form, form.list.rows[row]);
    showMinimumStock(env, form);
    // Focus skips the family, designation and unit and goes to the initial quantity.
    form.focus = ProductField::InitialQuantity;
}

std::optional<Amount> minimumStock(Env& env, const QString& code)
{
    // The code is bound as an integer, so a code that is not a number looks up 0.
    const QueryResult found =
        env.store.queryChecked(DB_PROD, QStringLiteral("select QteMin from fprodmin where CodeProd=?"), {code.toLongLong()});
    if (found.isEmpty()) return std::nullopt;
    // Row 0, column 0 is QteMin, read as an Amount.
    return found.amount(0, 0);
}

void clearProductFields(ProductForm& form)
{
    // The unit is not cleared; it is set back to lastUnit below.
    form.code.clear();
    form.family.clear();
    form.designation.clear();
    form.initialQuantity.clear();
    form.purchasePrice.clear();
    form.retailPrice.clear();
    form.wholesalePrice.clear();
    form.minimumStock.clear();
    form.unit = form.lastUnit;
}
