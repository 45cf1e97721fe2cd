// Receptions: numbering, line validation, totals and payment, summary row, deletion with
// renumbering, cancel, navigation and load.
#include "common/values.h"
#include "stock/stock.h"
#include "stock_fixture.h"

using namespace Qt::StringLiterals;

namespace {

// The date newReception gives a new reception, written into every stored row.
const QString TODAY = u"14/03/2026"_s;

class ReceptionTest : public StockFixture {
protected:
    // SARL ATLAS starts at a balance of -1 000.00. A TERME is the default mode, and under it the
    // payment stays 0.00 unless a test picks another option.
    ReceptionTest()
    {
        addProduct(1, u"CIMENTERIE"_s, u"CIMENT 50KG"_s, u"SAC"_s, 1000, 85000, 98000, 93000);
        addClientSupplier(1, u"SARL ATLAS"_s, -100000, u"F"_s);
        env.params.modepBr = u"A TERME"_s;
        newReception(env, form);
        form.partner = u"SARL ATLAS"_s;
    }
    // Validates a line of a product of the table, or of a new one.
    void validate(const QString& product, const QString& quantity, const QString& unitPrice)
    {
        typeLine(form, product, quantity, unitPrice);
        validateReceptionLine(env, form);
    }
    // Returns the document lines without the summary row of code 9999, ordered by document and
    // then by line number, which is kept in frais.
    Rows lines(const QString& columns = u"frais,CodeProd,Qte,Pu,Mnt"_s)
    {
        return rows(DB_BR, u"select "_s + columns + u" from fBr where codeprod<>9999 order by numdoc,frais"_s);
    }
    // Reads the one summary row each document keeps under product code 9999.
    Rows summary(const QString& columns) { return rows(DB_BR, u"select "_s + columns + u" from fBr where codeprod=9999 order by numdoc"_s); }
    // Collects one column of the list shown in the form, from top to bottom.
    QStringList column(int index) const
    {
        QStringList cells;
        for (const QStringList& row : form.lines.rows) cells.append(row[index]);
        return cells;
    }

    ReceptionForm form;
};

TEST_F(ReceptionTest, TheFirstReceptionIsNumberOneAndItsFirstLineWritesLineOneAndTheSummary)
{
    // newReception reads the mode from the parameters, so the mode is changed before calling it
    // again. With nothing stored yet, the number proposed is still 1.
    env.params.modepBr = u"ESPECE"_s;
    newReception(env, form);
    EXPECT_EQ(form.number, u"1"_s);
    EXPECT_EQ(env.state.lastNewReceptionNumber, 1);
    EXPECT_EQ(form.date, TODAY);
    EXPECT_EQ(form.paymentMode, u"ESPECE"_s);
    EXPECT_EQ(form.option, PaymentOption::Espece);

    form.partner = u"SARL ATLAS"_s;
    form.unit = u"SAC"_s;
    form.salePrice = u"980"_s;
    form.driver = u"ALI"_s;
    validate(u"CIMENT 50KG"_s, u"10"_s, u"850"_s);
    EXPECT_TRUE(dialogs.shown.empty());

    const QString dateNum = toDateNumText(TODAY);
    // The line has frais 1 and unit SAC as typed. The summary row has code 9999 and frais 99, so
    // it sorts after the lines. It holds the total 850000, the mode ESPECE and the driver.
    EXPECT_EQ(rows(DB_BR, u"select * from fBr order by frais"_s),
              Rows({{u"1"_s, TODAY, dateNum, u"1"_s, u"1"_s, u"SAC"_s, u"1000"_s, u"85000"_s, u"850000"_s, u"0"_s, u"1"_s,
                     u"0"_s, u"0"_s, u""_s, u""_s, u"ALI"_s, u"0"_s, u"0"_s, u"0"_s},
                    {u"1"_s, TODAY, dateNum, u"1"_s, u"9999"_s, u""_s, u""_s, u""_s, u"0"_s, u"850000"_s, u"99"_s, u"0"_s,
                     u"850000"_s, u"ESPECE"_s, u""_s, u"ALI"_s, u"850000"_s, u"0"_s, u"0"_s}}));
    // The line sets the product's purchase price and both sale prices.
    EXPECT_EQ(rows(DB_PROD, u"select pa,pvd,pvg from fprod where codeprod=1"_s), Rows({{u"85000"_s, u"98000"_s, u"98000"_s}}));

    EXPECT_EQ(form.lines.rows, Rows({{u"1"_s, u"CIMENT 50KG"_s, u"SAC"_s, u"10.00"_s, u"850.00"_s, u"8 500.00"_s}}));
    EXPECT_EQ(form.lineCount, u"1"_s);
    // Under ESPECE the payment follows the total, so the balance does not move and stays at 0.00.
    EXPECT_EQ(form.totalHt, u"8 500.00"_s);
    EXPECT_EQ(form.payment, u"8 500.00"_s);
    EXPECT_EQ(form.newBalance, u"0.00"_s);
    EXPECT_EQ(form.product, QString());
    EXPECT_EQ(form.quantity, QString());
    EXPECT_EQ(form.unitPrice, QString());
    // 10 in stock plus 10 received gives 20.
    EXPECT_EQ(computeStock(env, u"1"_s, u"1000"_s).display, u"20"_s);
}

TEST_F(ReceptionTest, ARefusedLineShowsItsMessageAndWritesNothing)
{
    struct Case {
        const char* field;
        QString ReceptionForm::*member;
        QString value;
        const char* message;
    };
    // The members are NoteForm's; a pointer to a member of a base class converts to one of
    // ReceptionForm. In the last three cases, a unit price of 1 000 000 000 000, an oversized
    // quantity and 200 000 000 000 x 10.00 are all too high.
    const Case cases[] = {
        {"unit price", &NoteForm::unitPrice, u"abc"_s, "Prix unitaire incorrect !"},
        {"unit price", &NoteForm::unitPrice, u"-1"_s, "Prix unitaire incorrect !"},
        {"unit price", &NoteForm::unitPrice, u"-0.50"_s, "Prix unitaire incorrect !"},
        {"date", &NoteForm::date, u"01/01/2013"_s, "Date incorrecte !"},
        {"date", &NoteForm::date, u"31/02/2026"_s, "Date incorrecte !"}, // passes the form check, is no real day
        {"supplier", &NoteForm::partner, QString(), "Nom de fournisseur incorrect !"},
        {"designation", &NoteForm::product, QString(), "Désignation du produit incorrecte !"},
        {"quantity", &NoteForm::quantity, u"0"_s, "Quantité incorrecte !"},
        {"quantity", &NoteForm::quantity, QString(), "Quantité incorrecte !"},
        {"quantity", &NoteForm::quantity, u"-2"_s, "Quantité incorrecte !"},
        {"quantity", &NoteForm::quantity, u"1.2.3"_s, "Quantité incorrecte !"},
        {"unit price", &NoteForm::unitPrice, u"1 000 000 000 000"_s, "Montant trop élevé !"},
        {"quantity", &NoteForm::quantity, u"99999999999999999999999"_s, "Montant trop élevé !"},
        {"line amount", &NoteForm::quantity, u"200000000000"_s, "Montant trop élevé !"}, // x 10.00
    };
    // Each attempt uses a new product and a new supplier, so anything a refusal left behind would
    // show in fCF or fprod.
    for (const Case& c : cases) {
        ReceptionForm attempt = form;
        typeLine(attempt, u"PRODUIT NOUVEAU"_s, u"2"_s, u"10"_s);
        attempt.partner = u"FOURNISSEUR NOUVEAU"_s;
        attempt.*c.member = c.value;
        validateReceptionLine(env, attempt);
        EXPECT_EQ(shown(), std::vector<ShownBox>{error(c.message)}) << c.field << " " << qUtf8Printable(c.value);
    }
    // Nothing reached fBr, and neither name was created.
    EXPECT_TRUE(lines(u"*"_s).empty());
    EXPECT_EQ(rows(DB_CF, u"select count(*) from fCF"_s), Rows({{u"1"_s}}));
    EXPECT_EQ(rows(DB_PROD, u"select count(*) from fprod"_s), Rows({{u"1"_s}}));
}

TEST_F(ReceptionTest, ANewSupplierAndANewProductAreCreatedWithTheLine)
{
    // Supplier, product and family are all new, and the unit is empty.
    form.partner = u"ETS NOUVEAU"_s;
    form.family = u"PEINTURE"_s;
    form.unit = QString();
    // A unit price of 0 is accepted; an empty sale price sets both sale prices to zero.
    validate(u"VERNIS 1L"_s, u"4"_s, u"0"_s);
    EXPECT_TRUE(dialogs.shown.empty());
    // The supplier gets code 2 with filler fields, balance 0 and type F. The product gets code 2,
    // unit U in place of the empty unit, and zero prices. PEINTURE is added to ffam.
    EXPECT_EQ(rows(DB_CF, u"select * from fCF where CF='ETS NOUVEAU'"_s),
              Rows({{u"2"_s, u"ETS NOUVEAU"_s, u"x"_s, u"x"_s, u"x"_s, u"x"_s, u"x"_s, u"x"_s, u"0"_s, u"F"_s}}));
    EXPECT_EQ(rows(DB_PROD, u"select * from fprod where prod='VERNIS 1L'"_s),
              Rows({{u"2"_s, u"PEINTURE"_s, u""_s, u"VERNIS 1L"_s, u"U"_s, u"0"_s, u"0"_s, u"0"_s, u"0"_s}}));
    EXPECT_EQ(rows(DB_FAM, u"select fam from ffam"_s), Rows({{u"PEINTURE"_s}}));
    EXPECT_EQ(lines(u"CodeCF,CodeProd,Um,Qte,Pu,Mnt"_s), Rows({{u"2"_s, u"2"_s, u"U"_s, u"400"_s, u"0"_s, u"0"_s}}));
}

TEST_F(ReceptionTest, LineAmountsAreCutToTheHundredthAndBelowOneHundredthAreZero)
{
    validate(u"CIMENT 50KG"_s, u"3"_s, u"0.33"_s);
    validate(u"CIMENT 50KG"_s, u"0.01"_s, u"0.50"_s);
    EXPECT_TRUE(dialogs.shown.empty());
    EXPECT_EQ(lines(u"frais,Qte,Pu,Mnt"_s), Rows({{u"1"_s, u"300"_s, u"33"_s, u"99"_s}, {u"2"_s, u"1"_s, u"50"_s, u"0"_s}}));
    EXPECT_EQ(column(COL_AMOUNT), QStringList({u"0.99"_s, u"0.00"_s}));
    EXPECT_EQ(form.totalHt, u"0.99"_s);
    EXPECT_EQ(summary(u"ht"_s), Rows({{u"99"_s}}));
}

TEST_F(ReceptionTest, PaymentOptionsAndAPaymentThatFollowsTheTotal)
{
    // New balance = old - total + payment + discount. Here that is -1 000.00 - 1 500.50 + 1 500.50
    // + 0 = -1 000.00.
    form.oldBalance = u"-1 000.00"_s;
    form.option = PaymentOption::Espece;
    validate(u"CIMENT 50KG"_s, u"1"_s, u"1500.50"_s);
    // ESPECE without a typed payment pays the total, hundredths included.
    EXPECT_EQ(form.payment, u"1 500.50"_s);
    EXPECT_EQ(form.newBalance, u"-1 000.00"_s);
    EXPECT_EQ(summary(u"ver,lastsolde,newsolde"_s), Rows({{u"150050"_s, u"-100000"_s, u"-100000"_s}}));

    // Cheque keeps the filled-in payment; A TERME then sets it to 0.00.
    setReceptionPaymentOption(env, form, PaymentOption::Cheque);
    EXPECT_EQ(form.paymentMode, u"Chèque n°"_s);
    EXPECT_EQ(form.payment, u"1 500.50"_s);

    setReceptionPaymentOption(env, form, PaymentOption::ATerme);
    EXPECT_EQ(form.paymentMode, u"A TERME"_s);
    EXPECT_EQ(form.payment, u"0.00"_s);
    // -1 000.00 - 1 500.50 + 0 + 100.00 = -2 400.50.
    form.discount = u"100"_s;
    computeReceptionTotals(env, form);
    EXPECT_EQ(form.newBalance, u"-2 400.50"_s); // a discount counts like a payment

    // A payment the user typed is his: 0.50 stays 0.50.
    setReceptionPaymentOption(env, form, PaymentOption::Virement);
    EXPECT_EQ(form.paymentMode, u"Virement n°"_s);
    form.payment = u"0.50"_s;
    computeReceptionTotals(env, form);
    EXPECT_EQ(form.payment, u"0.50"_s);
    saveReceptionSummary(env, form);
    // -1 000.00 - 1 500.50 + 0.50 + 100.00 = -2 400.00, saved as newsolde -240000, with ver 50 and
    // remise 10000.
    EXPECT_EQ(summary(u"modep,ver,remise,newsolde"_s), Rows({{u"Virement n°"_s, u"50"_s, u"10000"_s, u"-240000"_s}}));
    EXPECT_TRUE(dialogs.shown.empty());
}

// A payment filled in by the program follows the total as lines come and go; one typed by the
// user is kept; a negative payment or discount is refused.
TEST_F(ReceptionTest, AFilledInPaymentFollowsEveryLineAndATypedOneStays)
{
    setReceptionPaymentOption(env, form, PaymentOption::Espece);
    // Three new products at 10.00 each make a total of 30.00, and the ESPECE payment follows it.
    for (const QString& product : {u"A"_s, u"B"_s, u"C"_s}) validate(product, u"1"_s, u"10"_s);
    EXPECT_EQ(summary(u"modep,ht,ver"_s), Rows({{u"ESPECE"_s, u"3000"_s, u"3000"_s}}));
    selectReceptionListRow(env, form, 1);
    // Deleting B brings total and payment down to 20.00 together.
    deleteReceptionLine(env, form);
    EXPECT_EQ(summary(u"ht,ver"_s), Rows({{u"2000"_s, u"2000"_s}}));

    // The typed 15.00 stays while line D takes the total back to 30.00.
    form.payment = u"15"_s;
    validate(u"D"_s, u"1"_s, u"10"_s);
    EXPECT_EQ(summary(u"ht,ver"_s), Rows({{u"3000"_s, u"1500"_s}}));
    EXPECT_TRUE(dialogs.shown.empty());

    // Each negative value is tried alone and the form is then restored, so both cases start from
    // the same summary.
    for (QString ReceptionForm::*field : {&ReceptionForm::payment, &ReceptionForm::discount}) {
        const ReceptionForm before = form;
        form.*field = u"-5"_s;
        computeReceptionTotals(env, form);
        saveReceptionSummary(env, form);
        EXPECT_EQ(shown(), std::vector<ShownBox>{error("Montant incorrect !")});
        // The refused save leaves ht 30.00, ver 15.00 and remise 0.
        EXPECT_EQ(summary(u"ht,ver,remise"_s), Rows({{u"3000"_s, u"1500"_s, u"0"_s}}));
        form = before;
    }
}

TEST_F(ReceptionTest, DeletingLineTwoOfThreeRenumbersTheTableAndTheList)
{
    // A, B and C are new products and get codes 2, 3 and 4.
    for (const QString& product : {u"A"_s, u"B"_s, u"C"_s}) validate(product, u"1"_s, u"10"_s);
    selectReceptionListRow(env, form, 1);
    EXPECT_EQ(form.lineNumber, u"2"_s);
    EXPECT_EQ(form.product, u"B"_s);
    deleteReceptionLine(env, form);
    EXPECT_TRUE(dialogs.shown.empty());

    EXPECT_EQ(lines(u"frais,CodeProd,Qte"_s), Rows({{u"1"_s, u"2"_s, u"100"_s}, {u"2"_s, u"4"_s, u"100"_s}}));
    EXPECT_EQ(column(COL_LINE), QStringList({u"1"_s, u"2"_s}));
    EXPECT_EQ(column(COL_DESIGNATION), QStringList({u"A"_s, u"C"_s}));
    EXPECT_EQ(form.lineCount, u"2"_s);
    EXPECT_EQ(form.lineNumber, QString());
    EXPECT_EQ(summary(u"ht"_s), Rows({{u"2000"_s}}));
    EXPECT_EQ(computeStock(env, u"3"_s, u"0"_s).value, Amount()); // B left the stock at once

    // The next line follows the renumbered ones.
    validate(u"D"_s, u"1"_s, u"10"_s);
    EXPECT_EQ(column(COL_LINE), QStringList({u"1"_s, u"2"_s, u"3"_s}));
    EXPECT_EQ(lines(u"frais"_s), Rows({{u"1"_s}, {u"2"_s}, {u"3"_s}}));
}

TEST_F(ReceptionTest, DeletingTheOnlyLineRemovesTheSummaryAndEmptiesTheFormButKeepsTheNumber)
{
    validate(u"CIMENT 50KG"_s, u"2"_s, u"850"_s);
    selectReceptionListRow(env, form, 0);
    deleteReceptionLine(env, form);
    // The summary row goes with the last line, so fBr is left empty.
    EXPECT_TRUE(rows(DB_BR, u"select * from fBr"_s).empty());
    EXPECT_TRUE(form.lines.isEmpty());
    EXPECT_EQ(form.partner, QString());
    EXPECT_EQ(form.totalHt, QString());
    EXPECT_EQ(form.lineCount, u"0"_s);
    // The number is kept for the next line typed on this form.
    EXPECT_EQ(form.number, u"1"_s);
}

TEST_F(ReceptionTest, DeletingWithoutAPickedLineOrALineThatIsGoneIsRefused)
{
    validate(u"CIMENT 50KG"_s, u"2"_s, u"850"_s);
    // No row is picked, so lineNumber is empty.
    deleteReceptionLine(env, form);
    EXPECT_EQ(shown(), std::vector<ShownBox>{error("Sélectionnez la ligne à supprimer !")});
    // A line number with no row behind it gets a different box, and the stored line is kept.
    form.lineNumber = u"5"_s;
    deleteReceptionLine(env, form);
    EXPECT_EQ(shown(), std::vector<ShownBox>({{u"message"_s, u"Erreur inattendue"_s, u"La ligne à supprimer n'a pas pu être localisée !"_s}}));
    EXPECT_EQ(lines(u"frais"_s), Rows({{u"1"_s}}));
}

// A total beyond the bound is refused like a line amount beyond it: the line that would make it
// is not stored and the summary keeps the last total.
TEST_F(ReceptionTest, ALineThatWouldTakeTheTotalBeyondTheBoundIsNotStored)
{
    // 600 000 000 000 is stored as 60000000000000 hundredths. A second line of 400 000 000 000
    // would bring the total to 1 000 000 000 000.
    validate(u"CIMENT 50KG"_s, u"1"_s, u"600 000 000 000"_s);
    ASSERT_TRUE(dialogs.shown.empty());
    validate(u"CIMENT 50KG"_s, u"1"_s, u"400 000 000 000"_s);
    EXPECT_EQ(shown(), std::vector<ShownBox>{error("Montant trop élevé !")});
    EXPECT_EQ(lines(u"frais,Mnt"_s), Rows({{u"1"_s, u"60000000000000"_s}}));
    EXPECT_EQ(summary(u"ht"_s), Rows({{u"60000000000000"_s}}));
}

// A statement that fails inside a line stops it and rolls back everything it wrote: a failed
// maximum never becomes number 1 (which would take over reception 1), a failed sum is never
// saved as a zero total, a failed family insert stops the line.
TEST_F(ReceptionTest, AStatementThatFailsStopsTheLineAndWritesNothing)
{
    validate(u"CIMENT 50KG"_s, u"2"_s, u"850"_s);
    ASSERT_TRUE(dialogs.shown.empty());
    const struct {
        const char* what;
        const char* fault;
        const char* repair;
        DbNumber db;
        bool sameDocument; // a line of reception 1, or the first line of a new one for a new supplier
    } cases[] = {
        {"maximum", "insert into fBr (Numdoc,CodeProd) values ('X',1)", "delete from fBr where Numdoc='X'", DB_BR, false},
        {"sum", "update fBr set Mnt='X' where frais=1", "update fBr set Mnt=170000 where frais=1", DB_BR, true},
        {"family", "CREATE TRIGGER fam.refuse BEFORE INSERT ON ffam BEGIN SELECT RAISE(ABORT, 'disk full'); END",
         "DROP TRIGGER fam.refuse", DB_FAM, false},
    };
    // Gathers every row of the four tables a line can write to, so any stray write would show.
    const auto everything = [this] {
        Rows all = rows(DB_BR, u"select * from fBr order by rowid"_s);
        for (const Rows& more : {rows(DB_CF, u"select * from fCF"_s), rows(DB_PROD, u"select * from fprod"_s),
                                 rows(DB_FAM, u"select * from ffam"_s)})
            all.insert(all.end(), more.begin(), more.end());
        return all;
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        exec(c.db, QString::fromLatin1(c.fault));
        const Rows before = everything();
        ReceptionForm attempt = form;
        if (!c.sameDocument) {
            attempt.number = QString(); // numbered when its first line is stored
            attempt.partner = u"ETS NOUVEAU"_s;
        }
        // PEINTURE and VERNIS 1L are both new, so the line must add a family and a product.
        attempt.family = u"PEINTURE"_s;
        typeLine(attempt, u"VERNIS 1L"_s, u"1"_s, u"10"_s);
        validateReceptionLine(env, attempt);
        const std::vector<ShownBox> boxes = shown();
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].title, u"Erreur"_s);
        EXPECT_EQ(everything(), before);
        // The sum case is repaired by putting back 2 x 850.00 = 1 700.00 as 170000.
        exec(c.db, QString::fromLatin1(c.repair));
    }
    // Through all three failures, reception 1 keeps its supplier and its 1 700.00 total.
    EXPECT_EQ(summary(u"numdoc,CodeCF,ht"_s), Rows({{u"1"_s, u"1"_s, u"170000"_s}}));
}

TEST_F(ReceptionTest, AFailureWhileRenumberingLeavesTheLinesAsTheyWere)
{
    for (const QString& product : {u"A"_s, u"B"_s, u"C"_s}) validate(product, u"1"_s, u"10"_s);
    const Rows before = rows(DB_BR, u"select * from fBr order by frais"_s);
    exec(DB_BR, u"CREATE TRIGGER br.refuse_renumbering BEFORE UPDATE OF frais ON fBr WHEN NEW.frais=2 "
                "BEGIN SELECT RAISE(ABORT, 'disk full'); END"_s);
    selectReceptionListRow(env, form, 0);
    deleteReceptionLine(env, form);

    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_TRUE(dialogs.shown[0].text.startsWith(u"disk full"_s)) << qUtf8Printable(dialogs.shown[0].text);
    // The deleted line is back and no line is renumbered, so the deletion is undone as a whole.
    EXPECT_EQ(rows(DB_BR, u"select * from fBr order by frais"_s), before);
    // The list and the count still show three lines.
    EXPECT_EQ(column(COL_DESIGNATION), QStringList({u"A"_s, u"B"_s, u"C"_s}));
    EXPECT_EQ(form.lineCount, u"3"_s);
}

TEST_F(ReceptionTest, CancellingAsksFirstAndKeepsTheNumberForANewStart)
{
    validate(u"CIMENT 50KG"_s, u"2"_s, u"850"_s);
    // No answer is queued, so the box is shown and the line stays.
    cancelReception(env, form);
    EXPECT_EQ(shown(), std::vector<ShownBox>({{u"yesno"_s, u"Confirmation"_s, u"Etes-vous sûr de vouloir annuler cette réception ?"_s}}));
    EXPECT_EQ(lines(u"frais"_s), Rows({{u"1"_s}}));
    EXPECT_EQ(form.lines.size(), 1);

    dialogs.answers.push_back(Dialogs::Answer::Yes);
    cancelReception(env, form);
    EXPECT_TRUE(rows(DB_BR, u"select * from fBr"_s).empty());
    EXPECT_TRUE(form.lines.isEmpty());
    EXPECT_EQ(form.lineCount, u"0"_s);
    // The number is kept, and the next line is stored under reception 1 again.
    EXPECT_EQ(form.number, u"1"_s);

    form.partner = u"SARL ATLAS"_s;
    validate(u"CIMENT 50KG"_s, u"1"_s, u"850"_s);
    EXPECT_EQ(rows(DB_BR, u"select distinct numdoc from fBr"_s), Rows({{u"1"_s}}));
}

TEST_F(ReceptionTest, ModifyingAPickedLineRewritesItInsteadOfAddingOne)
{
    validate(u"CIMENT 50KG"_s, u"2"_s, u"850"_s);
    // Picking the line fills its figures and its line number.
    selectReceptionListRow(env, form, 0);
    EXPECT_EQ(form.quantity, u"2.00"_s);
    EXPECT_EQ(form.unitPrice, u"850.00"_s);
    form.quantity = u"5"_s;
    validateReceptionLine(env, form);
    EXPECT_EQ(lines(u"frais,Qte,Mnt"_s), Rows({{u"1"_s, u"500"_s, u"425000"_s}}));
    EXPECT_EQ(form.lines.rows, Rows({{u"1"_s, u"CIMENT 50KG"_s, u"U"_s, u"5.00"_s, u"850.00"_s, u"4 250.00"_s}}));
    EXPECT_EQ(form.lineNumber, QString());
}

// The prices shown are read back as the amounts they show: a picked line validated again keeps
// a price of 0.05 (not 0.50) for the line and for the product.
TEST_F(ReceptionTest, APickedLineValidatedAgainKeepsItsPricesToTheHundredth)
{
    form.salePrice = u"0.07"_s;
    // The list shows prices to two places. Reading 0.05 back as shown keeps Pu 5 and Mnt 3 x 0.05
    // = 0.15, and sets pa 5, pvd 7 and pvg 7.
    validate(u"CIMENT 50KG"_s, u"3"_s, u"0.05"_s);
    selectReceptionListRow(env, form, 0);
    EXPECT_EQ(QStringList({form.unitPrice, form.salePrice}), QStringList({u"0.05"_s, u"0.07"_s}));
    validateReceptionLine(env, form);
    EXPECT_TRUE(dialogs.shown.empty());
    EXPECT_EQ(lines(u"frais,Qte,Pu,Mnt"_s), Rows({{u"1"_s, u"300"_s, u"5"_s, u"15"_s}}));
    EXPECT_EQ(rows(DB_PROD, u"select pa,pvd,pvg from fprod where codeprod=1"_s), Rows({{u"5"_s, u"7"_s, u"7"_s}}));
}

TEST_F(ReceptionTest, ANewDateOrSupplierReachesEveryRowOfTheDocument)
{
    addClientSupplier(2, u"ETS BENALI"_s, 0, u"F"_s);
    validate(u"CIMENT 50KG"_s, u"1"_s, u"850"_s);
    form.date = u"02/03/2026"_s;
    form.partner = u"ETS BENALI"_s;
    // The second line brings a new date and supplier code 2. Every row takes them, summary
    // included, so one distinct triple is left.
    validate(u"CIMENT 50KG"_s, u"1"_s, u"850"_s);
    EXPECT_EQ(rows(DB_BR, u"select distinct DateDoc,DateNum,CodeCF from fBr"_s),
              Rows({{u"02/03/2026"_s, toDateNumText(u"02/03/2026"_s), u"2"_s}}));
}

TEST_F(ReceptionTest, TruckAndDriverAreSavedWithTheSummaryAndReloadedAsLastTyped)
{
    form.truck = u"12345-116-09"_s;
    form.driver = u"ALI"_s;
    validate(u"CIMENT 50KG"_s, u"1"_s, u"850"_s);
    EXPECT_EQ(summary(u"camion,chauf"_s), Rows({{u"12345-116-09"_s, u"ALI"_s}}));
    // The driver is changed after the line and saved through the summary alone.
    form.driver = u"OMAR"_s;
    computeReceptionTotals(env, form);
    saveReceptionSummary(env, form);

    // A fresh form, loaded by its number alone.
    ReceptionForm loaded;
    loaded.number = u"1"_s;
    loadReception(env, loaded);
    EXPECT_EQ(loaded.truck, u"12345-116-09"_s);
    EXPECT_EQ(loaded.driver, u"OMAR"_s);
}

TEST_F(ReceptionTest, AncienSoldeIsTheSupplierBalanceWithoutThisDocument)
{
    showReceptionSupplierBalance(env, form);
    EXPECT_EQ(form.oldBalance, u"-1 000.00"_s);
    validate(u"CIMENT 50KG"_s, u"10"_s, u"850"_s); // A TERME: the supplier is owed 8 500.00 more
    // -1 000.00 - 8 500.00 + 0 = -9 500.00.
    EXPECT_EQ(form.newBalance, u"-9 500.00"_s);
    // Choosing the supplier again on this document does not count it twice...
    showReceptionSupplierBalance(env, form);
    EXPECT_EQ(form.oldBalance, u"-1 000.00"_s);
    // ...while the next document starts from the new balance.
    newReception(env, form);
    form.partner = u"SARL ATLAS"_s;
    showReceptionSupplierBalance(env, form);
    EXPECT_EQ(form.oldBalance, u"-9 500.00"_s);
    // A name not yet in the table has no movement.
    form.partner = u"PERSONNE"_s;
    showReceptionSupplierBalance(env, form);
    EXPECT_EQ(form.oldBalance, u"0.00"_s);
}

TEST_F(ReceptionTest, SavingADocumentWithoutLinesWritesNothing)
{
    // A supplier name not in fCF, on a document with no lines.
    form.partner = u"PERSONNE"_s;
    computeReceptionTotals(env, form);
    saveReceptionSummary(env, form);
    EXPECT_TRUE(rows(DB_BR, u"select * from fBr"_s).empty());
    // The supplier is not created either.
    EXPECT_EQ(rows(DB_CF, u"select count(*) from fCF"_s), Rows({{u"1"_s}}));
    EXPECT_TRUE(dialogs.shown.empty());
}

TEST_F(ReceptionTest, NavigationLoadsEachNumberUpToTheLastProposedOne)
{
    form.driver = u"ALI"_s;
    validate(u"CIMENT 50KG"_s, u"2"_s, u"850"_s);
    setReceptionPaymentOption(env, form, PaymentOption::Cheque);
    // The mode text is typed after the option, and the save keeps it as typed.
    form.paymentMode = u"Chèque n° 4471"_s;
    saveReceptionSummary(env, form);
    newReception(env, form); // 2
    form.partner = u"SARL ATLAS"_s;
    validate(u"CIMENT 50KG"_s, u"1"_s, u"850"_s);
    newReception(env, form); // 3, no row yet
    EXPECT_EQ(env.state.lastNewReceptionNumber, 3);

    nextReception(env, form);
    EXPECT_EQ(form.number, u"3"_s); // the last proposed number
    previousReception(env, form);
    EXPECT_EQ(form.number, u"2"_s);
    EXPECT_EQ(column(COL_QUANTITY), QStringList({u"1.00"_s}));
    previousReception(env, form);
    EXPECT_EQ(form.number, u"1"_s);
    EXPECT_EQ(form.partner, u"SARL ATLAS"_s);
    // Reception 1 reads back its summary: the 1 700.00 payment kept under Cheque, the typed mode
    // text and the driver. The balances read back are 0.00, not the supplier's -1 000.00.
    EXPECT_EQ(form.lines.rows, Rows({{u"1"_s, u"CIMENT 50KG"_s, u"U"_s, u"2.00"_s, u"850.00"_s, u"1 700.00"_s}}));
    EXPECT_EQ(form.totalHt, u"1 700.00"_s);
    EXPECT_EQ(form.payment, u"1 700.00"_s);
    EXPECT_EQ(form.oldBalance, u"0.00"_s);
    EXPECT_EQ(form.newBalance, u"0.00"_s);
    EXPECT_EQ(form.paymentMode, u"Chèque n° 4471"_s);
    EXPECT_EQ(form.option, PaymentOption::Cheque);
    EXPECT_EQ(form.driver, u"ALI"_s);
    EXPECT_EQ(form.lineCount, u"1"_s);
    // Reception 1 is the first, so previous stays on it.
    previousReception(env, form);
    EXPECT_EQ(form.number, u"1"_s);

    // Two steps forward reach 3, which has no lines; a third step does not go past it.
    nextReception(env, form);
    nextReception(env, form);
    EXPECT_EQ(form.number, u"3"_s);
    EXPECT_TRUE(form.lines.isEmpty());
    nextReception(env, form);
    EXPECT_EQ(form.number, u"3"_s);
    EXPECT_TRUE(dialogs.shown.empty());
}

} // namespace
