// An invoice made from a proforma, and a delivery's lines taken into an invoice.
#include "common/values.h"
#include "data_fixture.h"
#include "stock/invoices.h"

namespace {

// Turns a UTF-8 narrow literal into a QString so that accented expectations compare exactly as
// typed; the length argument is ignored, so the text ends at its first null character.
QString operator""_q(const char* text, size_t) { return QString::fromUtf8(text); }

// The box the operations are expected to show for a refusal: kind "message", title "Erreur" and
// the given text.
ShownBox error(const QString& text) { return {"message"_q, "Erreur"_q, text}; }

// Two products, two clients; deliveries 7 (SARL ATLAS: 5 CIMENT 50KG at 850.00, 2 FER A BETON
// 12 at 1 000.00), 8 (DUPONT's), 9 (ATLAS's, no line) and 10 (ATLAS's, FER at 1 000.00 then
// CIMENT at 900.00).
class DocumentsFromDocumentsTest : public DataFixture {
protected:
    // Every test starts with a 19 % VAT rate and "A TERME" as the default invoice mode. The clock
    // day 20/11/2026 is the "today" that a transformed proforma takes.
    DocumentsFromDocumentsTest()
    {
        LoadedParameters parameters;
        parameters.tauxTva = "19"_q;
        parameters.modepFac = "A TERME"_q;
        env.setParameters(parameters);
        clock.day = QDate(2026, 11, 20);
        // Quantities and prices are stored in hundredths: Pvd 85000 is 850.00, and a delivery Qte
        // of 500 is 5.00.
        exec(DB_PROD, "insert into fprod (Codeprod,fam,ref,Prod,Um,Qi,Pa,Pvd,Pvg) values (1,'C','','CIMENT 50KG','SAC',0,0,85000,0)"_q);
        exec(DB_PROD, "insert into fprod (Codeprod,fam,ref,Prod,Um,Qi,Pa,Pvd,Pvg) values (2,'F','','FER A BETON 12','BARRE',0,0,100000,0)"_q);
        exec(DB_CF, "insert into fCF (CodeCF,CF,Ad,Tel,Rc,Mf,Art,Nis,Si,typecf) values (1,'SARL ATLAS','12 RUE DES PINS','','RC1','MF1','','','0','C')"_q);
        exec(DB_CF, "insert into fCF (CodeCF,CF,Ad,Tel,Rc,Mf,Art,Nis,Si,typecf) values (2,'DUPONT','','','','','','','0','C')"_q);
        // Each delivery ends with its CodeProd 9999 row, the summary row these tests order last.
        // Delivery 9 has only that row, so it has no line to take.
        const QVariantList deliveryRows[] = {
            {7, 1, 1, "SAC"_q, 500, 85000}, {7, 1, 2, "BARRE"_q, 200, 100000}, {7, 1, 9999, ""_q, 0, 0},
            {8, 2, 1, "SAC"_q, 100, 85000}, {8, 2, 9999, ""_q, 0, 0},
            {9, 1, 9999, ""_q, 0, 0},
            {10, 1, 2, "BARRE"_q, 100, 100000}, {10, 1, 1, "SAC"_q, 100, 90000}, {10, 1, 9999, ""_q, 0, 0},
        };
        // Each row binds the delivery number, its DateNum computed from the same date text, the
        // client code, the product, the unit, the quantity and the price. Mnt is written as 0 for
        // every row.
        for (const QVariantList& row : deliveryRows)
            exec(DB_BL, "insert into fBL (Numdoc,DateDoc,DateNum,CodeCF,CodeProd,Um,Qte,Pu,Mnt) values (?,'02/11/2026',?,?,?,?,?,?,0)"_q,
                 {row[0], toDateNum("02/11/2026"_q), row[1], row[2], row[3], row[4], row[5]});
    }

    // A new document of `kind` for SARL ATLAS with 10 CIMENT 50KG at 850.00.
    InvoiceForm atlasDocument(InvoiceKind kind)
    {
        // Both kinds run the same three steps: new document, client lookup and line validation.
        // The ternaries only choose between operations of the same signature.
        const bool invoice = kind == InvoiceKind::Invoice;
        InvoiceForm form(kind);
        // The date is set before the new document is made; every row written afterwards carries
        // 14/11/2026.
        form.date = "14/11/2026"_q;
        (invoice ? newInvoice : newProforma)(env, form);
        form.client = "SARL ATLAS"_q;
        (invoice ? showInvoiceClient : showProformaClient)(env, form);
        form.designation = "CIMENT 50KG"_q;
        form.quantity = "10"_q;
        form.unitPrice = "850"_q;
        (invoice ? validateInvoiceLine : validateProformaLine)(env, form);
        return form;
    }
    // A document's lines in order, then its summary row.
    Rows documentRows(const char* table, const char* dateDoc, qint64 number)
    {
        // "CodeProd=9999" is 0 for lines and 1 for the summary row, so the summary sorts last and
        // rowid keeps the lines in insertion order. %1 may be a column or a quoted literal date,
        // so a proforma's rows can be read as if they were dated today.
        const QString columns = QStringLiteral("select %1,CodeCF,CodeProd,Um,Qte,Pu,Mnt,ht,taux,tva,timbre,ttc,modep from %2 "
                                               "where numdoc=? order by CodeProd=9999, rowid")
                                    .arg(QString::fromLatin1(dateDoc), QString::fromLatin1(table));
        return rows(DB_FACV, columns, {number});
    }
    // Invoice rows keep their stored DateDoc, so they can be compared with proforma rows whose
    // date column is replaced by the clock day.
    Rows invoiceRows(qint64 number) { return documentRows("facv", "DateDoc", number); }
};

} // namespace

TEST_F(DocumentsFromDocumentsTest, AProformaBecomesAnInvoiceOfTodayEqualLineByLine)
{
    // Invoice 1 already exists, so a transformed proforma must take the invoice numbering (2), not
    // its own number (1).
    atlasDocument(InvoiceKind::Invoice); // invoice 1 exists: the new one is 2
    InvoiceForm proforma = atlasDocument(InvoiceKind::Proforma);
    proforma.designation = "FER A BETON 12"_q;
    // A comma decimal and a space-grouped price are accepted as typed.
    proforma.quantity = "3,5"_q;
    proforma.unitPrice = "1 000"_q;
    validateProformaLine(env, proforma);
    proforma.vatRate = "9"_q;
    // With the line before (10 x 850.00), HT is 8 500.00 + 3 500.00 = 12 000.00. VAT at 9 % is 1
    // 080.00, and the cash stamp is 1 % of 13 080.00, i.e. 130.80, giving a TTC of 13 210.80.
    applyInvoiceVatRate(env, proforma);
    chooseInvoicePaymentOption(env, proforma, PaymentOption::Espece);
    saveProforma(env, proforma);
    ASSERT_TRUE(dialogs.takeShown().empty());

    // The queued Yes answers the confirmation question that the transformation asks.
    dialogs.answers = {Dialogs::Answer::Yes};
    EXPECT_EQ(transformProformaIntoInvoice(env, proforma), std::optional<qint64>(2));
    EXPECT_EQ(dialogs.takeShown(), (std::vector<ShownBox>{{"yesno"_q, "Confirmation"_q, "Transformer la facture proforma n° 1 en facture ?"_q}}));

    // The proforma's rows, dated today, under the invoice's number.
    const Rows expected = documentRows("facp", "'20/11/2026'", 1);
    ASSERT_EQ(expected.size(), 3u);
    EXPECT_EQ(invoiceRows(2), expected);
    // mid(7) skips date, CodeCF, CodeProd, Um, Qte, Pu and Mnt, keeping the stored totals, rate
    // and mode of the summary row worked out above.
    EXPECT_EQ(expected.back().mid(7), QStringList({"1200000"_q, "9"_q, "108000"_q, "13080"_q, "1321080"_q, "ESPECE"_q}));

    InvoiceForm invoice(InvoiceKind::Invoice);
    invoice.number = "2"_q;
    loadInvoice(env, invoice);
    InvoiceForm reloaded(InvoiceKind::Proforma);
    reloaded.number = "1"_q;
    loadProforma(env, reloaded);
    EXPECT_EQ(invoice.lines.rows, reloaded.lines.rows);
    EXPECT_EQ(invoice.client, "SARL ATLAS"_q);
    EXPECT_EQ(invoice.totalTtc, reloaded.totalTtc);
    EXPECT_EQ(invoice.paymentOption, PaymentOption::Espece);
    // The proforma keeps its three rows; the transformation only copies them.
    EXPECT_EQ(rows(DB_FACP, "select count(*) from facp"_q), Rows({{"3"_q}}));
}

TEST_F(DocumentsFromDocumentsTest, AProformaThatCannotBeTransformedLeavesNoInvoice)
{
    // No answer is queued, so the confirmation is declined and only the question is shown.
    InvoiceForm proforma = atlasDocument(InvoiceKind::Proforma);

    // Declined: nothing written.
    EXPECT_EQ(transformProformaIntoInvoice(env, proforma), std::nullopt);
    EXPECT_EQ(dialogs.takeShown().size(), 1u);

    // A stored rate that the totals refuse: the lines already copied go back out.
    exec(DB_FACP, "update facp set taux='x' where numdoc=1 and codeprod=9999"_q);
    dialogs.answers = {Dialogs::Answer::Yes};
    EXPECT_EQ(transformProformaIntoInvoice(env, proforma), std::nullopt);
    EXPECT_EQ(dialogs.takeShown().back(), error("Valeur de taux incorrecte ! "_q));

    // A proforma without lines.
    InvoiceForm empty(InvoiceKind::Proforma);
    newProforma(env, empty);
    // The empty proforma gets number 2 because proforma 1 exists. It is refused with its own
    // message before anything is copied.
    EXPECT_EQ(transformProformaIntoInvoice(env, empty), std::nullopt);
    EXPECT_EQ(dialogs.takeShown(),
              std::vector<ShownBox>{error("La facture proforma n° 2 n'a aucune ligne : il n'y a rien à transformer en facture !"_q)});

    // None of the three failures leaves any row in the invoice table.
    EXPECT_EQ(rows(DB_FACV, "select count(*) from facv"_q), Rows({{"0"_q}}));
}

TEST_F(DocumentsFromDocumentsTest, ADeliveryOfTheClientIsTakenIntoTheInvoice)
{
    // Invoice 1 holds 10 CIMENT 50KG at 850.00 before delivery 7 is taken.
    InvoiceForm invoice = atlasDocument(InvoiceKind::Invoice);
    // The input with a leading space still selects delivery 7.
    dialogs.inputs = {" 7"_q};
    takeDeliveryIntoInvoice(env, invoice);
    EXPECT_EQ(dialogs.takeShown(), (std::vector<ShownBox>{{"input"_q, "Reprendre une livraison"_q, "N° du bon de livraison:"_q}}));

    // CIMENT was on the invoice at the same price: the delivered quantity is added to it.
    EXPECT_EQ(invoiceRows(1), (Rows{
                                  {"14/11/2026"_q, "1"_q, "1"_q, "SAC"_q, "1500"_q, "85000"_q, "1275000"_q, ""_q, ""_q, ""_q, ""_q, ""_q, ""_q},
                                  {"14/11/2026"_q, "1"_q, "2"_q, "BARRE"_q, "200"_q, "100000"_q, "200000"_q, ""_q, ""_q, ""_q, ""_q, ""_q, ""_q},
                                  {"14/11/2026"_q, "1"_q, "9999"_q, ""_q, "0"_q, "0"_q, "0"_q, "1475000"_q, "19"_q, "280250"_q, "0"_q, "1755250"_q, "A TERME"_q},
                              }));
    EXPECT_EQ(invoice.lines.rows.size(), 2);
    // The shown totals carry two trailing spaces, the display format these tests expect.
    EXPECT_EQ(invoice.totalHt, "14 750.00  "_q);
}

TEST_F(DocumentsFromDocumentsTest, ADeliveryThatCannotBeTakenChangesNothing)
{
    // A null `typed` stands for a cancelled input and is passed to the dialog stub as
    // std::nullopt.
    const struct {
        const char* typed;
        const char* refusal; // empty: nothing said after the input
    } cases[] = {
        {nullptr, ""},
        {"abc", "N° de bon de livraison incorrect !"},
        {"99", "Le bon de livraison n° 99 n'existe pas !"},
        {"8", "Le bon de livraison n° 8 n'est pas celui du client SARL ATLAS !"},
        {"9", "Le bon de livraison n° 9 n'a aucune ligne !"},
        // FER is written first, then CIMENT is refused: FER goes back out.
        {"10", "Le produit CIMENT 50KG est déjà sur la facture à un autre prix : la livraison n'est pas reprise !"},
    };
    // One invoice and its rows are captured before the loop; each refused case must leave both the
    // table and the form's list exactly as they were.
    InvoiceForm invoice = atlasDocument(InvoiceKind::Invoice);
    const Rows before = invoiceRows(1);
    const ListView linesBefore = invoice.lines;
    // The cases run one after another on the same invoice, so a case that left anything behind
    // would also spoil the later comparisons.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed ? c.typed : "cancelled");
        dialogs.inputs = {c.typed ? std::optional<QString>(QString::fromUtf8(c.typed)) : std::nullopt};
        takeDeliveryIntoInvoice(env, invoice);
        std::vector<ShownBox> shown = dialogs.takeShown();
        ASSERT_FALSE(shown.empty());
        // The first shown box is the input prompt; it is removed so that only what follows it is
        // compared.
        shown.erase(shown.begin()); // the input
        // A refusal whose first character is the null terminator expects nothing after the prompt.
        EXPECT_EQ(shown, *c.refusal ? std::vector<ShownBox>{error(QString::fromUtf8(c.refusal))} : std::vector<ShownBox>{});
        EXPECT_EQ(invoiceRows(1), before);
        EXPECT_EQ(invoice.lines.rows, linesBefore.rows);
    }

    // An invoice without a client asks for none.
    InvoiceForm anonymous(InvoiceKind::Invoice);
    // A new invoice has no client, so the refusal comes before any input is asked and is the only
    // box shown.
    newInvoice(env, anonymous);
    takeDeliveryIntoInvoice(env, anonymous);
    EXPECT_EQ(dialogs.takeShown(), std::vector<ShownBox>{error("Sélectionnez (ou saisissez) un Client !"_q)});
}
