// The client-supplier table: numbering, creation from a document, names, the checks and writes
// of the client-supplier tab, and the refusal to delete one that a document or payment uses.
#include "data_fixture.h"
#include "master/clients_suppliers.h"
#include "store/names.h"

namespace {

// Each test works on one ClientSupplierForm, filled by hand or loaded from the fCF table through
// the tab functions.
class ClientsSuppliersTest : public DataFixture {
protected:
    // Inserts straight into fCF with placeholder details and an opening balance Si of 12345
    // hundredths, which the tab shows as 123.45.
    void addClientSupplier(int code, const QString& name, const QString& relation = RELATION_CLIENT)
    {
        exec(DB_CF, QStringLiteral("insert into fCF (CodeCF,CF,Ad,Tel,Rc,Mf,Art,Nis,Si,typecf) values (?,?,'AD','TEL','RC','MF','ART','NIS',12345,?)"),
             {code, name, relation});
    }
    // Every column in table order, as text: code, name, the six details, Si, then the relation
    // letter.
    Rows clientsSuppliers() { return rows(DB_CF, QStringLiteral("select * from fCF order by CodeCF")); }
    // Names in the order the list shows them, used to check sorting and filtering.
    static QStringList names(const ClientSupplierForm& form)
    {
        QStringList shown;
        for (const QStringList& row : form.list.rows) shown.append(row[CS_NAME]);
        return shown;
    }
    // Fills the name, the six details and the balance as typed. The code and relation are left as
    // they were, so a test sets them itself.
    void type(const QString& name, const QString& balance)
    {
        form.name = name;
        form.address = QStringLiteral("RUE 1");
        form.telephone = QStringLiteral("021 00 00 00");
        form.tradeRegister = QStringLiteral("RC1");
        form.taxIdentification = QStringLiteral("MF1");
        form.taxArticle = QStringLiteral("ART1");
        form.statisticalNumber = QStringLiteral("NIS1");
        form.openingBalance = balance;
    }

    ClientSupplierForm form;
};

TEST_F(ClientsSuppliersTest, ACodeFromADocumentShowsXUntilTheUserCompletesIt)
{
    // On an empty table the first code is 1.
    EXPECT_EQ(nextClientSupplierCode(env), QStringLiteral("1"));
    ASSERT_TRUE(createClientSupplierFromDocument(env, nextClientSupplierCode(env), QStringLiteral("SARL NOUVELLE"), RELATION_SUPPLIER));
    // The six details are stored as "x" until completed, the balance as 0, and RELATION_SUPPLIER
    // as the letter F.
    EXPECT_EQ(clientsSuppliers(), (Rows{{"1", "SARL NOUVELLE", "x", "x", "x", "x", "x", "x", "0", "F"}}));
    EXPECT_EQ(nextClientSupplierCode(env), QStringLiteral("2"));
    EXPECT_EQ(clientSupplierName(env, QStringLiteral("1")), QStringLiteral("SARL NOUVELLE"));
    // An unknown code yields the word "inconnu" rather than an empty name.
    EXPECT_EQ(clientSupplierName(env, QStringLiteral("2")), QStringLiteral("inconnu"));

    loadClientSupplierTab(env, form);
    // Selecting a row copies it into the fields, showing the 0 balance as "0.00", and moves the
    // focus to the address.
    selectClientSupplierRow(form, 0);
    EXPECT_EQ(form.address, QStringLiteral("x"));
    EXPECT_EQ(form.statisticalNumber, QStringLiteral("x"));
    EXPECT_EQ(form.openingBalance, QStringLiteral("0.00"));
    EXPECT_EQ(form.relation, RELATION_SUPPLIER);
    EXPECT_EQ(form.focus, ClientSupplierField::Address);
}

TEST_F(ClientsSuppliersTest, ANewOneIsSavedUnderTheNextCodeWithItsBalanceInHundredths)
{
    // With code 4 the only one, the next code is 5: one above the highest, not the count plus one.
    addClientSupplier(4, QStringLiteral("ANCIEN"));
    loadClientSupplierTab(env, form);
    // Typed with a minus, a space and a comma, it is stored as -150050 hundredths and listed as
    // "-1 500.50".
    type(QStringLiteral("NOUVEAU"), QStringLiteral("-1 500,5"));
    form.relation = RELATION_BOTH;
    saveClientSupplier(env, form);

    EXPECT_TRUE(dialogs.shown.empty());
    // RELATION_BOTH is stored as the letter X.
    EXPECT_EQ(clientsSuppliers()[1], (QStringList{"5", "NOUVEAU", "RUE 1", "021 00 00 00", "RC1", "MF1", "ART1", "NIS1", "-150050", "X"}));
    ASSERT_EQ(form.list.size(), 2);
    EXPECT_EQ(form.list.rows[1], (QStringList{"5", "NOUVEAU", "RUE 1", "021 00 00 00", "RC1", "MF1", "ART1", "NIS1", "-1 500.50", "X"}));
    // Only the opening-balance column is right-aligned.
    EXPECT_EQ(form.list.alignment, (QList<int>{ALIGN_CENTRE, ALIGN_CENTRE, ALIGN_CENTRE, ALIGN_CENTRE, ALIGN_CENTRE,
                                               ALIGN_CENTRE, ALIGN_CENTRE, ALIGN_CENTRE, ALIGN_RIGHT, ALIGN_CENTRE}));
    // After a save, the fields are emptied for the next entry.
    EXPECT_EQ(form.name, QString());
    EXPECT_EQ(form.openingBalance, QString());

    // An empty balance is zero; a code that is no number counts as no code.
    type(QStringLiteral("TROISIÈME"), QString());
    form.code = QStringLiteral("0");
    saveClientSupplier(env, form);
    // Code 6 follows the 5 saved above.
    EXPECT_EQ(rows(DB_CF, QStringLiteral("select CodeCF,Si,typecf from fCF where CF=?"), {QStringLiteral("TROISIÈME")}),
              (Rows{{"6", "0", "X"}}));
}

TEST_F(ClientsSuppliersTest, ANameTakenByAnotherCodeIsRefusedButTheOwnerCanBeUpdated)
{
    addClientSupplier(1, QStringLiteral("ETS BENALI"));
    addClientSupplier(2, QStringLiteral("SNC OUALI"), RELATION_SUPPLIER);
    loadClientSupplierTab(env, form);
    const Rows before = clientsSuppliers();

    type(QStringLiteral("ETS BENALI"), QStringLiteral("10"));
    saveClientSupplier(env, form); // no code: a new one
    form.code = QStringLiteral("2");
    saveClientSupplier(env, form); // another one renamed
    // Both saves are refused with the same message, and the table is untouched.
    EXPECT_EQ(dialogs.takeShown(), (std::vector<ShownBox>{{"message", QStringLiteral("Erreur"), QStringLiteral("Ce Nom existe avec un autre code")},
                                                           {"message", QStringLiteral("Erreur"), QStringLiteral("Ce Nom existe avec un autre code")}}));
    EXPECT_EQ(clientsSuppliers(), before);
    // The refused name stays typed.
    EXPECT_EQ(form.name, QStringLiteral("ETS BENALI"));

    // Saving under code 1, which owns the name, is an update: the relation becomes F and the
    // balance 10 is stored as 1000.
    form.code = QStringLiteral("1");
    form.relation = RELATION_SUPPLIER;
    saveClientSupplier(env, form);
    EXPECT_TRUE(dialogs.shown.empty());
    EXPECT_EQ(clientsSuppliers()[0], (QStringList{"1", "ETS BENALI", "RUE 1", "021 00 00 00", "RC1", "MF1", "ART1", "NIS1", "1000", "F"}));
    // An update adds no row.
    EXPECT_EQ(clientsSuppliers().size(), 2u);
    EXPECT_EQ(form.list.size(), 2);
    // The list row is found by its code, not by its place, and shows the new balance.
    EXPECT_EQ(form.list.rows[form.list.findRow(CS_CODE, QStringLiteral("1"))][CS_OPENING_BALANCE], QStringLiteral("10.00"));
}

TEST_F(ClientsSuppliersTest, AnEmptyNameOrAWrongBalanceIsRefused)
{
    // A name of spaces only counts as empty.
    const std::pair<const char*, const char*> cases[] = {
        {"", "Nom ou Raison sociale incorrecte !"},
        {"  ", "Nom ou Raison sociale incorrecte !"},
    };
    for (const auto& [name, message] : cases) {
        type(QString::fromUtf8(name), QStringLiteral("5"));
        saveClientSupplier(env, form);
        EXPECT_EQ(dialogs.takeShown(), (std::vector<ShownBox>{{"message", QStringLiteral("Erreur"), QString::fromUtf8(message)}}));
    }
    // Not a number: letters, two decimal points, or a sign alone.
    for (const char* balance : {"CENT", "1.2.3", "-"}) {
        type(QStringLiteral("CLIENT"), QString::fromUtf8(balance));
        saveClientSupplier(env, form);
        EXPECT_EQ(dialogs.takeShown(), (std::vector<ShownBox>{{"message", QStringLiteral("Erreur"), QStringLiteral("Solde initial incorrect !")}}));
        // The wrong balance stays in the field as typed.
        EXPECT_EQ(form.openingBalance, QString::fromUtf8(balance));
    }
    // Every case was refused, so nothing was written.
    EXPECT_TRUE(clientsSuppliers().empty());
}

// One place that can refer to a client-supplier: its database, its table, and the tail of the
// message expected when that place holds the client back.
struct ClientSupplierUse {
    DbNumber db;
    const char* table;
    const char* message;
};

TEST_F(ClientsSuppliersTest, OneUsedInADocumentOrAPaymentIsNotDeleted)
{
    // The head of every refusal message; the tail names the kind of document and its number.
    const QString used = QStringLiteral("Ce Client-fournisseur est utilisé au niveau des ");
    // In the order they are searched.
    const ClientSupplierUse uses[] = {
        {DB_BL, "fBL", "livraisons. Impossible de le supprimer de la table. Voir bon de livraison N°: 42"},
        {DB_BR, "fBr", "réceptions. Impossible de le supprimer de la table. Voir bon de réception N°: 42"},
        {DB_FACV, "facv", "factures. Impossible de le supprimer de la table. Voir facture vente N°: 42"},
        {DB_FACP, "facp", "factures. Impossible de le supprimer de la table. Voir facture proforma N°: 42"},
        {DB_VER, "fVerR", "versements. Impossible de le supprimer de la table. Voir bon de versement N°: 42"},
        {DB_VER, "fVerE", "versements. Impossible de le supprimer de la table. Voir bon de versement N°: 42"},
        // The supplier of a purchase order is held back as well.
        {DB_BC, "fbc", "bons de commande. Impossible de le supprimer de la table. Voir bon de commande N°: 42"},
    };
    addClientSupplier(5, QStringLiteral("CLIENT"));
    addClientSupplier(6, QStringLiteral("AUTRE"));
    // Each table gets document 42 for client 5 and 43 for client 6, so the message must name the
    // document of the client being deleted, not just any document of the table.
    for (const ClientSupplierUse& use : uses)
        for (int numdoc : {42, 43})
            exec(use.db, QStringLiteral("insert into %1 (Numdoc,CodeCF) values (?,?)").arg(QLatin1String(use.table)),
                 {numdoc, numdoc == 42 ? 5 : 6});
    // Each use holds the client back alone: a client with payments only is kept too.
    for (const ClientSupplierUse& use : uses) {
        SCOPED_TRACE(use.table);
        // Only the code is set; no row is selected.
        form.code = QStringLiteral("5");
        deleteClientSupplier(env, form);
        // Refused without any question, naming the first table in search order that still holds
        // the client.
        EXPECT_EQ(dialogs.takeShown(), (std::vector<ShownBox>{{"message", QStringLiteral("Client-fournisseur utilisé"),
                                                               used + QString::fromUtf8(use.message)}}));
        // Both clients remain.
        EXPECT_EQ(clientsSuppliers().size(), 2u);
        // Removing this use makes the next table in the array the first match, so the array must
        // follow the search order.
        exec(use.db, QStringLiteral("delete from %1 where Numdoc=42").arg(QLatin1String(use.table)));
    }
}

TEST_F(ClientsSuppliersTest, DeletingAsksAndOnlyYesDeletes)
{
    // The tab loads in name order, so row 0 is A, with code 3.
    addClientSupplier(3, QStringLiteral("A"));
    addClientSupplier(4, QStringLiteral("B"));
    loadClientSupplierTab(env, form);
    // The question shown before any delete, offering Yes, No and Cancel.
    const ShownBox question{"yesnocancel", QStringLiteral("Confirmation"),
                            QStringLiteral("Etes-vous sûr de vouloir supprimer ce Client-fournisseur ?")};
    for (Dialogs::Answer answer : {Dialogs::Answer::No, Dialogs::Answer::Cancel}) {
        selectClientSupplierRow(form, 0);
        dialogs.answers = {answer};
        deleteClientSupplier(env, form);
        EXPECT_EQ(dialogs.takeShown(), std::vector<ShownBox>{question});
        EXPECT_EQ(clientsSuppliers().size(), 2u);
        // A refused delete keeps the selection.
        EXPECT_EQ(form.code, QStringLiteral("3"));
    }
    dialogs.answers = {Dialogs::Answer::Yes};
    // Yes removes the row, reloads the list without it and empties the fields.
    deleteClientSupplier(env, form);
    EXPECT_EQ(rows(DB_CF, QStringLiteral("select CodeCF from fCF")), Rows{{"4"}});
    EXPECT_EQ(names(form), QStringList{"B"});
    EXPECT_EQ(form.code, QString());
    EXPECT_EQ(form.address, QString());

    form.code = QStringLiteral("3");
    // The code no longer exists, so an unexpected-error box appears instead of a delete.
    deleteClientSupplier(env, form);
    EXPECT_EQ(dialogs.shown.back(), (ShownBox{"message", QStringLiteral("Erreur inattendue"),
                                              QStringLiteral("Code Client-fournisseur introuvable dans la table !")}));
}

TEST_F(ClientsSuppliersTest, TheTabLoadsInNameOrderSortsAndWalksTheFieldsWithReturn)
{
    // Codes entered out of name order, so each sort gives a different list.
    addClientSupplier(2, QStringLiteral("ZOHRA"));
    addClientSupplier(1, QStringLiteral("BRAHIM"), RELATION_BOTH);
    addClientSupplier(3, QStringLiteral("KARIM"));
    form.sort = ClientSupplierSort::None;
    loadClientSupplierTab(env, form);
    // With no sort chosen, loading falls back to name order.
    EXPECT_EQ(form.sort, ClientSupplierSort::Name);
    EXPECT_EQ(names(form), (QStringList{"BRAHIM", "KARIM", "ZOHRA"}));
    form.sort = ClientSupplierSort::Code;
    sortClientSupplierList(env, form);
    // Code order: 1, 2, 3.
    EXPECT_EQ(names(form), (QStringList{"BRAHIM", "ZOHRA", "KARIM"}));
    addClientSupplier(4, QStringLiteral("AMINE"));
    form.sort = ClientSupplierSort::None;
    sortClientSupplierList(env, form);
    // With no sort chosen, the list is left as it stands, without AMINE just added.
    EXPECT_EQ(names(form), (QStringList{"BRAHIM", "ZOHRA", "KARIM"}));

    newClientSupplier(env, form);
    // One above the highest code, 4.
    EXPECT_EQ(form.code, QStringLiteral("5"));
    EXPECT_EQ(form.focus, ClientSupplierField::Name);
    // Return in the name looks it up before moving on.
    form.name = QStringLiteral("BRAHIM");
    // The name matches code 1, whose fields are loaded: Si 12345 is shown as 123.45.
    clientSupplierReturnPressed(env, form, ClientSupplierField::Name);
    EXPECT_EQ(form.code, QStringLiteral("1"));
    EXPECT_EQ(form.openingBalance, QStringLiteral("123.45"));
    EXPECT_EQ(form.relation, RELATION_BOTH);
    EXPECT_EQ(form.focus, ClientSupplierField::Address);
    const ClientSupplierField chain[] = {ClientSupplierField::Address, ClientSupplierField::Telephone,
                                         ClientSupplierField::TradeRegister, ClientSupplierField::TaxIdentification,
                                         ClientSupplierField::TaxArticle, ClientSupplierField::StatisticalNumber,
                                         ClientSupplierField::OpeningBalance};
    // Return in each field moves the focus to the next one in the chain.
    for (size_t i = 0; i + 1 < std::size(chain); ++i) {
        clientSupplierReturnPressed(env, form, chain[i]);
        EXPECT_EQ(form.focus, chain[i + 1]);
    }
    form.address = QStringLiteral("NOUVELLE ADRESSE");
    // Return in the last field saves: the new address is written, and the shown 123.45 is stored
    // back as 12345.
    clientSupplierReturnPressed(env, form, ClientSupplierField::OpeningBalance);
    EXPECT_TRUE(dialogs.shown.empty());
    EXPECT_EQ(rows(DB_CF, QStringLiteral("select Ad,Si from fCF where CodeCF=1")), (Rows{{"NOUVELLE ADRESSE", "12345"}}));

    // Clearing empties the fields, the code included.
    clearClientSupplierFields(form);
    EXPECT_EQ(form.code, QString());
}

TEST_F(ClientsSuppliersTest, ANameWithQuotesAndAccentsIsSavedListedFoundAndDeleted)
{
    // Quotes, an apostrophe, an ampersand, a double dash and accented capitals.
    const QString awkward = QStringLiteral("SARL \"L'ÉTOILE\" & FILS -- À ÇA");
    type(awkward, QStringLiteral("0"));
    // No code is given, so it is created as code 1.
    saveClientSupplier(env, form);
    ASSERT_TRUE(dialogs.shown.empty());
    // Saving it again under its own code is no duplicate.
    type(awkward, QStringLiteral("1"));
    form.code = QStringLiteral("1");
    saveClientSupplier(env, form);
    ASSERT_TRUE(dialogs.shown.empty());

    ClientSupplierForm reopened;
    loadClientSupplierTab(env, reopened);
    // The lookup ignores case and accents: a lower-case prefix without É still finds the name.
    EXPECT_EQ(namesStartingWith(env.store, NameList::ClientsSuppliers, QStringLiteral("sarl \"l'etoile")), QStringList{awkward});
    EXPECT_EQ(clientSupplierName(env, QStringLiteral("1")), awkward);
    // Finding by the exact name loads code 1 and the balance 1 from the second save, shown as
    // 1.00.
    findClientSupplierByName(env, reopened, awkward);
    EXPECT_EQ(reopened.code, QStringLiteral("1"));
    EXPECT_EQ(reopened.openingBalance, QStringLiteral("1.00"));

    dialogs.answers = {Dialogs::Answer::Yes};
    // Yes deletes it from the table and from the reopened list.
    deleteClientSupplier(env, reopened);
    EXPECT_TRUE(clientsSuppliers().empty());
    EXPECT_TRUE(reopened.list.isEmpty());
}

TEST_F(ClientsSuppliersTest, TheFilterKeepsThoseThatHoldTheTextInAnyColumnAndASaveFollowsIt)
{
    addClientSupplier(1, QStringLiteral("ÉTS BENALI"));
    addClientSupplier(2, QStringLiteral("SARL ATLAS"), RELATION_SUPPLIER);
    // Client 2 gets an accented address and a balance of -2 500.00.
    exec(DB_CF, QStringLiteral("update fCF set Ad='RUE DES ÉCOLES', Si=-250000 where CodeCF=2"));
    addClientSupplier(3, QStringLiteral("KARIM"));
    loadClientSupplierTab(env, form);
    // Text typed in the filter and the names expected, in the list's name order.
    const struct {
        const char* typed;
        QStringList names;
    } cases[] = {
        {"benali", {"ÉTS BENALI"}},  // the name, accents aside
        {"ecoles", {"SARL ATLAS"}},  // the address
        {"-2500", {"SARL ATLAS"}},   // the opening balance, as shown ("-2 500.00")
        {"123.45", {"ÉTS BENALI", "KARIM"}},
        {"  ", {"ÉTS BENALI", "KARIM", "SARL ATLAS"}},
    };
    for (const auto& test : cases) {
        form.filter = QString::fromUtf8(test.typed);
        filterClientSupplierList(env, form);
        EXPECT_EQ(names(form), test.names) << test.typed;
    }
    EXPECT_TRUE(dialogs.shown.empty());

    // A client saved under a name that no longer holds the filter leaves the list.
    form.filter = QStringLiteral("benali");
    // The filter stays active through the saves that follow.
    filterClientSupplierList(env, form);
    selectClientSupplierRow(form, 0);
    form.name = QStringLiteral("ÉTS BENALI ET FILS");
    // The new name still holds "benali", so the row stays listed.
    saveClientSupplier(env, form);
    EXPECT_EQ(names(form), QStringList{"ÉTS BENALI ET FILS"});
    selectClientSupplierRow(form, 0);
    form.name = QStringLiteral("ÉTS NOUR");
    // "ÉTS NOUR" no longer holds the filter text, so the list becomes empty.
    saveClientSupplier(env, form);
    EXPECT_TRUE(form.list.rows.empty());
    EXPECT_TRUE(dialogs.shown.empty());
}

} // namespace
