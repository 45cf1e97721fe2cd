// The product table: numbering, on-the-fly creation, the checks and writes of the product tab,
// and the refusal to delete a product that a document uses.
#include "data_fixture.h"
#include "master/products.h"
#include "store/names.h"

namespace {

// Title of every refusal box in these tests.
const QString ERREUR = QStringLiteral("Erreur");

// Each test uses one ProductForm; products go into fprod directly or through the tab functions.
class ProductsTest : public DataFixture {
protected:
    // Inserts into fprod only, not ffam. The reference is empty, the unit U, the quantity 0 and
    // the prices 100, 200 and 150 hundredths, listed as 1.00, 2.00 and 1.50.
    void addProduct(int code, const QString& family, const QString& designation)
    {
        exec(DB_PROD, QStringLiteral("insert into fprod (Codeprod,fam,ref,Prod,Um,Qi,Pa,Pvd,Pvg) values (?,?,'',?,'U',0,100,200,150)"),
             {code, family, designation});
    }
    // The stored columns as text, including the reference, which the list does not show.
    Rows products() { return rows(DB_PROD, QStringLiteral("select Codeprod,fam,ref,Prod,Um,Qi,Pa,Pvd,Pvg from fprod order by Codeprod")); }
    // Designations in list order.
    static QStringList designations(const ProductForm& form)
    {
        QStringList names;
        for (const QStringList& row : form.list.rows) names.append(row[PRODUCT_DESIGNATION]);
        return names;
    }

    ProductForm form;
};

TEST_F(ProductsTest, CodesStartAtOneAndNeverTakeTheSummaryCode)
{
    // First code on an empty table.
    EXPECT_EQ(nextProductCode(env), QStringLiteral("1"));
    // Takes family, designation, unit, then purchase, retail and wholesale prices in hundredths.
    // It returns the new code and stores a quantity of 0 and an empty reference.
    EXPECT_EQ(createProductFromDocument(env, QStringLiteral("FER"), QStringLiteral("ROND Ø8"), QStringLiteral("BARRE"),
                                        Amount::fromCents(200), Amount::fromCents(400), Amount::fromCents(300)),
              QStringLiteral("1"));
    EXPECT_EQ(products(), (Rows{{"1", "FER", "", "ROND Ø8", "BARRE", "0", "200", "400", "300"}}));

    // With 9998 the highest code, the next is 10000: 9999 is passed over.
    addProduct(9998, QStringLiteral("FER"), QStringLiteral("AVANT LE RÉSUMÉ"));
    EXPECT_EQ(nextProductCode(env), QStringLiteral("10000"));
    // An empty family, unit and prices are accepted.
    EXPECT_EQ(createProductFromDocument(env, {}, QStringLiteral("APRÈS"), {}, {}, {}, {}), QStringLiteral("10000"));
    EXPECT_TRUE(dialogs.shown.empty());
}

TEST_F(ProductsTest, AFamilyIsAddedOnceEvenWhenEmpty)
{
    // Each call succeeds, repeats included, yet each family is stored once; the empty family is a
    // row of its own.
    for (const QString& family : {QStringLiteral("PEINTURE"), QStringLiteral("PEINTURE"), QString(), QString()})
        EXPECT_TRUE(addFamilyIfNew(env, family));
    EXPECT_EQ(rows(DB_FAM, QStringLiteral("select fam from ffam order by fam")), (Rows{{""}, {"PEINTURE"}}));
}

TEST_F(ProductsTest, TheFirstProductSavedWithoutCodeGetsCodeOneAndItsAmountsInHundredths)
{
    loadProductTab(env, form);
    form.family = QStringLiteral("PEINTURE");
    form.designation = QStringLiteral("VERNIS 1L");
    form.unit = QStringLiteral("POT");
    // 0.5 is under one unit, so the empty purchase price is accepted.
    form.initialQuantity = QStringLiteral("0.5");
    // With a comma and a space separator, 12,5 is stored as 1250 and 1 000.25 as 100025
    // hundredths.
    form.retailPrice = QStringLiteral("12,5");
    form.wholesalePrice = QStringLiteral("1 000.25");
    saveProduct(env, form);

    EXPECT_TRUE(dialogs.shown.empty());
    // The empty purchase price is stored as 0.
    EXPECT_EQ(products(), (Rows{{"1", "PEINTURE", "", "VERNIS 1L", "POT", "50", "0", "1250", "100025"}}));
    // The save adds the family to ffam.
    EXPECT_EQ(rows(DB_FAM, QStringLiteral("select fam from ffam")), Rows{{"PEINTURE"}});
    ASSERT_EQ(form.list.size(), 1);
    // The list drops the reference and shows amounts with two decimals.
    EXPECT_EQ(form.list.rows[0], (QStringList{"1", "PEINTURE", "VERNIS 1L", "POT", "0.50", "0.00", "12.50", "1 000.25"}));
    // The form is emptied for the next product; the initialisation button brings the unit back.
    EXPECT_EQ(form.code, QString());
    EXPECT_EQ(form.designation, QString());
    EXPECT_EQ(form.unit, QString());
    // The unit returned is POT, the unit of the product just saved.
    clearProductFields(form);
    EXPECT_EQ(form.unit, QStringLiteral("POT"));

    // Saving again without a code takes the next one.
    form.designation = QStringLiteral("VERNIS 5L");
    // Only the designation is typed here; the save takes code 2.
    saveProduct(env, form);
    EXPECT_EQ(rows(DB_PROD, QStringLiteral("select Codeprod from fprod where Prod='VERNIS 5L'")), Rows{{"2"}});
    EXPECT_EQ(form.list.size(), 2);
}

// One refused entry: the typed fields and the message expected.
struct RefusedProduct {
    const char* designation;
    const char* quantity;
    const char* purchasePrice;
    const char* retailPrice;
    const char* wholesalePrice;
    const char* message;
};

TEST_F(ProductsTest, AWrongFieldIsRefusedAndNothingIsWritten)
{
    // A quantity of one unit or more needs a purchase price, and a blank price counts as none. A
    // capital O in place of a zero, or a leading plus, makes the text no number.
    const RefusedProduct cases[] = {
        {"", "", "", "", "", "La désignation du produit est incorrecte !"},
        {"   ", "", "", "", "", "La désignation du produit est incorrecte !"},
        {"CLOU", "1", "", "", "", "Le prix d'achat est obligatoire !"},
        {"CLOU", "12,75", "  ", "", "", "Le prix d'achat est obligatoire !"},
        {"CLOU", "DIX", "100", "", "", "Quantité initiale incorrecte !"},
        {"CLOU", "1.2.3", "100", "", "", "Quantité initiale incorrecte !"},
        {"CLOU", "1", "12a", "", "", "Prix d'achat incorrect !"},
        {"CLOU", "", "", "1O0", "", "Prix de vente incorrect !"},
        {"CLOU", "", "", "", "+5", "Prix de vente incorrect !"},
    };
    // Each case starts from a fresh form with an empty table.
    for (const RefusedProduct& c : cases) {
        SCOPED_TRACE(c.message);
        ProductForm typed;
        typed.designation = QString::fromUtf8(c.designation);
        typed.initialQuantity = QString::fromUtf8(c.quantity);
        typed.purchasePrice = QString::fromUtf8(c.purchasePrice);
        typed.retailPrice = QString::fromUtf8(c.retailPrice);
        typed.wholesalePrice = QString::fromUtf8(c.wholesalePrice);
        // A copy is saved, so what remains can be compared with what was typed.
        ProductForm after = typed;
        saveProduct(env, after);
        EXPECT_EQ(dialogs.takeShown(), (std::vector<ShownBox>{{"message", ERREUR, QString::fromUtf8(c.message)}}));
        EXPECT_TRUE(products().empty());
        // The user corrects what was typed: only the code label was filled in.
        EXPECT_EQ(after.code, QStringLiteral("1"));
        EXPECT_EQ(after.designation, typed.designation);
        EXPECT_EQ(after.initialQuantity, typed.initialQuantity);
        EXPECT_EQ(after.retailPrice, typed.retailPrice);
    }
    // A quantity below one unit needs no purchase price; nor does a negative one.
    for (const char* quantity : {"0.5", ",99", "-3"}) {
        ProductForm typed;
        // ",99" reads as 0.99. Setting the designation to the quantity gives each product its own
        // name.
        typed.designation = QString::fromUtf8(quantity);
        typed.initialQuantity = QString::fromUtf8(quantity);
        saveProduct(env, typed);
    }
    EXPECT_TRUE(dialogs.shown.empty());
    // Stored in hundredths: 50, 99 and -300, each with a purchase price of 0.
    EXPECT_EQ(rows(DB_PROD, QStringLiteral("select Qi,Pa from fprod order by Codeprod")), (Rows{{"50", "0"}, {"99", "0"}, {"-300", "0"}}));
}

TEST_F(ProductsTest, SavingAnExistingCodeUpdatesTheProductAndItsRowInPlace)
{
    addProduct(1, QStringLiteral("FER"), QStringLiteral("B"));
    addProduct(2, QStringLiteral("FER"), QStringLiteral("A"));
    loadProductTab(env, form);
    // Loaded in designation order: A (code 2) before B (code 1).
    ASSERT_EQ(designations(form), (QStringList{"A", "B"}));

    // Row 1 is B, code 1. Its 100 hundredths show as 1.00, and the focus goes to the initial
    // quantity.
    selectProductRow(env, form, 1);
    EXPECT_EQ(form.code, QStringLiteral("1"));
    EXPECT_EQ(form.purchasePrice, QStringLiteral("1.00"));
    EXPECT_EQ(form.focus, ProductField::InitialQuantity);
    form.family = QStringLiteral("QUINCAILLERIE");
    form.designation = QStringLiteral("B BIS");
    // "1 500" is stored as 150000 hundredths.
    form.initialQuantity = QStringLiteral("1 500");
    saveProduct(env, form);

    EXPECT_TRUE(dialogs.shown.empty());
    EXPECT_EQ(products(), (Rows{{"1", "QUINCAILLERIE", "", "B BIS", "U", "150000", "100", "200", "150"},
                                {"2", "FER", "", "A", "U", "0", "100", "200", "150"}}));
    EXPECT_EQ(form.list.size(), 2);
    // The row keeps its place in the list and shows the new values.
    EXPECT_EQ(form.list.rows[1], (QStringList{"1", "QUINCAILLERIE", "B BIS", "U", "1 500.00", "1.00", "2.00", "1.50"}));
    // Only the new family is in ffam, since addProduct wrote none.
    EXPECT_EQ(rows(DB_FAM, QStringLiteral("select fam from ffam")), Rows{{"QUINCAILLERIE"}});
    // The boxes offer the new designation, not the old one, and the family at once.
    EXPECT_EQ(namesStartingWith(env.store, NameList::Products, {}), (QStringList{"A", "B BIS"}));
    EXPECT_TRUE(form.families.contains(QStringLiteral("QUINCAILLERIE")));
}

TEST_F(ProductsTest, AProductIsNotSavedWhenItsFamilyCannotBe)
{
    // Without ffam, the family cannot be stored.
    exec(DB_FAM, QStringLiteral("drop table ffam"));
    form.designation = QStringLiteral("SEUL");
    saveProduct(env, form);
    ASSERT_EQ(dialogs.shown.size(), 1u);
    // The database error is shown as its own text.
    EXPECT_TRUE(dialogs.shown[0].text.startsWith(QStringLiteral("no such table: ffam")));
    EXPECT_TRUE(products().empty());
    // Nothing is listed, and the typed designation stays for another try.
    EXPECT_TRUE(form.list.isEmpty());
    EXPECT_EQ(form.designation, QStringLiteral("SEUL"));
}

TEST_F(ProductsTest, TheMinimumStockIsSavedShownClearedAndDeletedWithTheProduct)
{
    // Minimums live in fprodmin, in the products database, in hundredths.
    const auto minimums = [this] { return rows(DB_PROD, QStringLiteral("select CodeProd,QteMin from fprodmin order by CodeProd")); };
    loadProductTab(env, form);
    form.designation = QStringLiteral("CIMENT");
    // 12,5 is stored as 1250 for code 1.
    form.minimumStock = QStringLiteral("12,5");
    saveProduct(env, form);
    form.designation = QStringLiteral("SABLE"); // none typed: none stored
    saveProduct(env, form);
    EXPECT_TRUE(dialogs.shown.empty());
    EXPECT_EQ(minimums(), (Rows{{"1", "1250"}}));
    // The minimum field is emptied with the rest after a save.
    EXPECT_EQ(form.minimumStock, QString());

    // Shown again whichever way the product is brought back, and only for its own product.
    selectProductRow(env, form, 0);
    EXPECT_EQ(form.minimumStock, QStringLiteral("12.50"));
    // SABLE has no minimum, so the field is emptied rather than left at CIMENT's.
    selectProductRow(env, form, 1);
    EXPECT_EQ(form.minimumStock, QString());
    pickProductDesignation(env, form, QStringLiteral("CIMENT"));
    EXPECT_EQ(form.minimumStock, QStringLiteral("12.50"));

    // Changed to zero (reorder once out of stock), then emptied: the row goes.
    form.minimumStock = QStringLiteral("0");
    // Return in the minimum field saves, and zero is kept as a row of its own.
    productReturnPressed(env, form, ProductField::MinimumStock);
    EXPECT_EQ(minimums(), (Rows{{"1", "0"}}));
    pickProductDesignation(env, form, QStringLiteral("CIMENT"));
    // A blank minimum means none, so the row is deleted.
    form.minimumStock = QStringLiteral("  ");
    saveProduct(env, form);
    EXPECT_TRUE(minimums().empty());

    // A wrong minimum refuses the whole save: the product keeps what it had.
    pickProductDesignation(env, form, QStringLiteral("CIMENT"));
    form.minimumStock = QStringLiteral("5");
    // A valid 5 is stored as 500.
    saveProduct(env, form);
    // A negative minimum is refused, though a negative quantity is accepted.
    for (const char* wrong : {"-1", "CINQ", "1.2.3"}) {
        pickProductDesignation(env, form, QStringLiteral("CIMENT"));
        form.purchasePrice = QStringLiteral("7");
        form.minimumStock = QString::fromUtf8(wrong);
        saveProduct(env, form);
        EXPECT_EQ(dialogs.takeShown(), (std::vector<ShownBox>{{"message", ERREUR, QStringLiteral("Stock minimum incorrect !")}}));
        EXPECT_EQ(form.minimumStock, QString::fromUtf8(wrong));
    }
    EXPECT_EQ(minimums(), (Rows{{"1", "500"}}));
    // The purchase price 7, typed with each wrong minimum, was never written.
    EXPECT_EQ(rows(DB_PROD, QStringLiteral("select Pa from fprod where Codeprod=1")), Rows{{"0"}});

    // Deleting the product deletes its minimum: a later product given its code starts without one.
    pickProductDesignation(env, form, QStringLiteral("CIMENT"));
    dialogs.answers = {Dialogs::Answer::Yes};
    deleteProduct(env, form);
    EXPECT_TRUE(minimums().empty());
    EXPECT_EQ(form.minimumStock, QString());
}

TEST_F(ProductsTest, AProductIsNotSavedWhenItsMinimumStockCannotBe)
{
    // Without fprodmin, the minimum cannot be stored.
    exec(DB_PROD, QStringLiteral("drop table fprodmin"));
    form.designation = QStringLiteral("SEUL");
    form.minimumStock = QStringLiteral("3");
    saveProduct(env, form);
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_TRUE(dialogs.shown[0].text.startsWith(QStringLiteral("no such table: fprodmin")));
    // The product itself is not stored either, and the typed minimum stays.
    EXPECT_TRUE(products().empty());
    EXPECT_EQ(form.minimumStock, QStringLiteral("3"));
}

// A place that can use a product: its database, its table, the name of its product-code column
// (spelled differently in fbrs), and the message expected.
struct ProductUse {
    DbNumber db;
    const char* table;
    const char* codeColumn;
    const char* message;
};

TEST_F(ProductsTest, AProductUsedInAStockDocumentIsNotDeletedAndTheFirstDocumentIsNamed)
{
    // In the order they are searched.
    const ProductUse uses[] = {
        {DB_BR, "fBr", "CodeProd",
         "Ce produit est utilisé au niveau des réceptions. Impossible de le supprimer de la table. Voir bon de réception N°: 42"},
        {DB_BL, "fBL", "CodeProd",
         "Ce produit est utilisé au niveau des livraisons. Impossible de le supprimer de la table. Voir bon de livraison N°: 42"},
        {DB_FACV, "facv", "CodeProd",
         "Ce produit est utilisé au niveau des factures. Impossible de le supprimer de la table. Voir facture N°: 42"},
        {DB_BRS, "fbrs", "codeProd",
         "Ce produit est utilisé au niveau des BRS. Impossible de le supprimer de la table. Voir BRS N°: 42"},
        // A quoted or ordered product is held back as well: those documents would lose their lines.
        {DB_FACP, "facp", "CodeProd",
         "Ce produit est utilisé au niveau des factures. Impossible de le supprimer de la table. Voir facture proforma N°: 42"},
        {DB_BC, "fbc", "CodeProd",
         "Ce produit est utilisé au niveau des bons de commande. Impossible de le supprimer de la table. Voir bon de commande N°: 42"},
    };
    addProduct(5, QStringLiteral("FER"), QStringLiteral("ROND"));
    addProduct(6, QStringLiteral("FER"), QStringLiteral("CARRE"));
    // Document 42 uses product 5 and 43 uses product 6, so the message must name a document of the
    // product being deleted.
    for (const ProductUse& use : uses)
        for (int numdoc : {42, 43})
            exec(use.db, QStringLiteral("insert into %1 (Numdoc,%2) values (?,?)").arg(QLatin1String(use.table), QLatin1String(use.codeColumn)),
                 {numdoc, numdoc == 42 ? 5 : 6});
    for (const ProductUse& use : uses) {
        SCOPED_TRACE(use.table);
        form.code = QStringLiteral("5");
        // Refused at once, without any question, naming the first table in search order that still
        // uses it.
        deleteProduct(env, form);
        EXPECT_EQ(dialogs.takeShown(),
                  (std::vector<ShownBox>{{"message", QStringLiteral("Produit utilisé"), QString::fromUtf8(use.message)}}));
        EXPECT_EQ(products().size(), 2u);
        // The code stays in the field.
        EXPECT_EQ(form.code, QStringLiteral("5"));
        // Removing this use makes the next table in search order the first match.
        exec(use.db, QStringLiteral("delete from %1 where Numdoc=42").arg(QLatin1String(use.table)));
    }
}

TEST_F(ProductsTest, DeletingAsksAndOnlyYesDeletes)
{
    addProduct(3, QStringLiteral("FER"), QStringLiteral("A"));
    addProduct(4, QStringLiteral("FER"), QStringLiteral("B"));
    loadProductTab(env, form);
    // Title and text of the confirmation.
    const ShownBox question{"yesnocancel", QStringLiteral("Suppression d'un produit"),
                            QStringLiteral("Etes-vous sûr de vouloir supprimer ce produit?")};

    for (Dialogs::Answer answer : {Dialogs::Answer::No, Dialogs::Answer::Cancel}) {
        // In designation order, row 0 is A, with code 3.
        selectProductRow(env, form, 0);
        dialogs.answers = {answer};
        deleteProduct(env, form);
        EXPECT_EQ(dialogs.takeShown(), std::vector<ShownBox>{question});
        EXPECT_EQ(products().size(), 2u);
        // The list is unchanged too.
        EXPECT_EQ(form.list.size(), 2);
        EXPECT_EQ(form.code, QStringLiteral("3"));
    }
    dialogs.answers = {Dialogs::Answer::Yes};
    deleteProduct(env, form);
    // The question is shown before the delete.
    EXPECT_EQ(dialogs.takeShown(), std::vector<ShownBox>{question});
    EXPECT_EQ(rows(DB_PROD, QStringLiteral("select Codeprod from fprod")), Rows{{"4"}});
    ASSERT_EQ(form.list.size(), 1);
    // The reloaded list holds only code 4.
    EXPECT_EQ(form.list.rows[0][PRODUCT_CODE], QStringLiteral("4"));
    EXPECT_EQ(form.code, QString());

    // The same code again, or no code at all: nothing to delete.
    for (const QString& code : {QStringLiteral("3"), QString()}) {
        form.code = code;
        // The code is not found, so the error comes without any question.
        deleteProduct(env, form);
        EXPECT_EQ(dialogs.takeShown(), (std::vector<ShownBox>{{"message", QStringLiteral("Erreur inattendue"),
                                                                 QStringLiteral("Code produit introuvable dans la table des produits!")}}));
    }
}

TEST_F(ProductsTest, TheTabLoadsInDesignationOrderAndSortsOnRequest)
{
    // Codes and families entered out of designation order, so the three orders differ.
    addProduct(2, QStringLiteral("PLOMBERIE"), QStringLiteral("COUDE"));
    addProduct(1, QStringLiteral("FER"), QStringLiteral("ROND"));
    addProduct(3, QStringLiteral("FER"), QStringLiteral("FIL"));
    // Families inserted out of order; the form lists them sorted.
    exec(DB_FAM, QStringLiteral("insert into ffam (fam) values ('PLOMBERIE'),('FER')"));
    form.sort = ProductSort::None;
    loadProductTab(env, form);
    // With no sort chosen, the tab falls back to designation order.
    EXPECT_EQ(form.sort, ProductSort::Designation);
    EXPECT_EQ(designations(form), (QStringList{"COUDE", "FIL", "ROND"}));
    EXPECT_EQ(form.families, (QStringList{"FER", "PLOMBERIE"}));
    // The designation is left-aligned, the quantity and three prices right-aligned, the rest
    // centred.
    EXPECT_EQ(form.list.alignment, (QList<int>{ALIGN_CENTRE, ALIGN_CENTRE, ALIGN_LEFT, ALIGN_CENTRE, ALIGN_RIGHT,
                                               ALIGN_RIGHT, ALIGN_RIGHT, ALIGN_RIGHT}));

    form.sort = ProductSort::Code;
    sortProductList(env, form);
    // Code order: 1, 2, 3.
    EXPECT_EQ(designations(form), (QStringList{"ROND", "COUDE", "FIL"}));
    form.sort = ProductSort::Family;
    sortProductList(env, form);
    // Family order puts FER before PLOMBERIE, with designation order inside a family: FIL comes
    // before ROND though its code is higher.
    EXPECT_EQ(designations(form), (QStringList{"FIL", "ROND", "COUDE"}));
    // With no option ticked the list stays as it is, even after a change in the table.
    addProduct(4, QStringLiteral("FER"), QStringLiteral("AAA"));
    form.sort = ProductSort::None;
    sortProductList(env, form);
    EXPECT_EQ(designations(form), (QStringList{"FIL", "ROND", "COUDE"}));
}

TEST_F(ProductsTest, NewPickAndReturnMoveThroughTheForm)
{
    addProduct(7, QStringLiteral("FER"), QStringLiteral("ROND"));
    form.designation = QStringLiteral("RESTE");
    form.unit = QStringLiteral("KG");
    // Leftover fields are cleared, and the code is set to one above the highest, 7.
    newProduct(env, form);
    EXPECT_EQ(form.code, QStringLiteral("8"));
    EXPECT_EQ(form.designation, QString());
    EXPECT_EQ(form.unit, QString());
    EXPECT_EQ(form.focus, ProductField::Family);

    // An unknown designation changes nothing.
    pickProductDesignation(env, form, QStringLiteral("INCONNU"));
    EXPECT_EQ(form.code, QStringLiteral("8"));
    // A known designation loads the product: code 7, its family, and its retail price of 200
    // hundredths.
    pickProductDesignation(env, form, QStringLiteral("ROND"));
    EXPECT_EQ(form.code, QStringLiteral("7"));
    EXPECT_EQ(form.family, QStringLiteral("FER"));
    EXPECT_EQ(form.retailPrice, QStringLiteral("2.00"));

    const ProductField chain[] = {ProductField::Family, ProductField::Designation, ProductField::Unit,
                                  ProductField::InitialQuantity, ProductField::PurchasePrice,
                                  ProductField::RetailPrice, ProductField::WholesalePrice};
    // Return moves the focus along the chain.
    for (size_t i = 0; i + 1 < std::size(chain); ++i) {
        productReturnPressed(env, form, chain[i]);
        EXPECT_EQ(form.focus, chain[i + 1]);
    }
    form.initialQuantity = QStringLiteral("3");
    // Return in the last field saves the loaded product under code 7: quantity 3 becomes 300, and
    // the purchase price 1.00 stays at 100.
    productReturnPressed(env, form, ProductField::WholesalePrice);
    EXPECT_EQ(rows(DB_PROD, QStringLiteral("select Codeprod,Qi,Pa from fprod")), (Rows{{"7", "300", "100"}}));
}

TEST_F(ProductsTest, ADesignationWithQuotesAndAccentsIsSavedListedFoundAndDeleted)
{
    const QString awkward = QStringLiteral("PEINTURE \"L'ÉTÉ\" À L'EAU; -- Ø");
    // The family also carries quotes and an apostrophe.
    form.family = QStringLiteral("L'ÉCLAT \"PRO\"");
    form.designation = awkward;
    saveProduct(env, form);
    ASSERT_TRUE(dialogs.shown.empty());

    ProductForm reopened;
    loadProductTab(env, reopened);
    // The lookup ignores case and accents: a lower-case prefix with a plain e finds L'ÉTÉ.
    EXPECT_EQ(namesStartingWith(env.store, NameList::Products, QStringLiteral("peinture \"l'e")), QStringList{awkward});
    // The family is listed exactly as typed.
    EXPECT_EQ(reopened.families, QStringList{QStringLiteral("L'ÉCLAT \"PRO\"")});
    // Picking the exact designation loads code 1 and its family.
    pickProductDesignation(env, reopened, awkward);
    EXPECT_EQ(reopened.code, QStringLiteral("1"));
    EXPECT_EQ(reopened.family, QStringLiteral("L'ÉCLAT \"PRO\""));

    dialogs.answers = {Dialogs::Answer::Yes};
    // Yes deletes it from the table and from the reopened list.
    deleteProduct(env, reopened);
    EXPECT_TRUE(products().empty());
    EXPECT_TRUE(reopened.list.isEmpty());
}

} // namespace
