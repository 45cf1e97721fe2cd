// Payments received and issued: numbering and navigation, the checks, the client-supplier
// created from the form, deletion and the balances shown beside a payment.
#include "treasury/payments.h"
#include "treasury_fixture.h"
#include "store/names.h"

using namespace Qt::StringLiterals;

namespace {

class PaymentTest : public TreasuryFixture {
protected:
    // Every form starts as a cash payment dated 12/03/2026, with no number.
    PaymentForm typed(const QString& name, const QString& amount, const QString& mode = u"ESPECE"_s)
    {
        PaymentForm form;
        form.date = u"12/03/2026"_s;
        form.name = name;
        form.amount = amount;
        form.mode = mode;
        return form;
    }
    Rows received() { return rows(DB_VER, u"select numdoc,DateDoc,DateNum,CodeCF,Mnt,Modep,obs from fVerR order by numdoc"_s); }
};

TEST_F(PaymentTest, NumbersFollowTheHighestOfEachTableAsNumbers)
{
    PaymentForm form;
    newReceivedPayment(env, form);
    EXPECT_EQ(form.number, u"1"_s);
    EXPECT_EQ(form.mode, u"ESPECE"_s);
    // A new payment sets the mode to ESPECE and puts the focus on the name.
    EXPECT_EQ(form.focus, PaymentField::Name);

    addClientSupplier(1, u"BATIR PLUS"_s, 0);
    addPayment("fVerR", 9, 1, 1000, u"ESPECE"_s);
    addPayment("fVerR", 10, 1, 1000, u"ESPECE"_s);
    addPayment("fVerE", 3, 1, 1000, u"ESPECE"_s);
    newReceivedPayment(env, form);
    // The received payments 9 and 10 give 11, while fVerE's own highest, 3, gives 4: each table is
    // numbered on its own.
    EXPECT_EQ(form.number, u"11"_s);
    newIssuedPayment(env, form);
    EXPECT_EQ(form.number, u"4"_s);

    // An empty, zero or negative number is replaced by the next one when saving.
    for (const char* number : {"", "0", "-3"}) {
        PaymentForm payment = typed(u"BATIR PLUS"_s, u"10"_s);
        payment.number = QString::fromUtf8(number);
        saveReceivedPayment(env, payment);
        EXPECT_TRUE(dialogs.shown.empty());
        // Each of the three saves stores under the next free number, 11 then 12 then 13, and
        // writes that number back into the form.
        EXPECT_EQ(payment.number, QString::number(integerValue(rows(DB_VER, u"select max(numdoc) from fVerR"_s)[0][0])));
    }
    EXPECT_EQ(rows(DB_VER, u"select numdoc from fVerR order by numdoc"_s), Rows({{u"9"_s}, {u"10"_s}, {u"11"_s}, {u"12"_s}, {u"13"_s}}));
}

TEST_F(PaymentTest, APaymentIsRefusedAtItsFirstFault)
{
    struct Case {
        const char* date;
        const char* name;
        const char* amount;
        const char* mode;
        const char* message;
    };
    // Each case is wrong from one check on, so the order shows the checks running date, name,
    // amount, size, mode. The date is refused first even when every other field is empty, and
    // "0.50" and "-20" are refused as amounts.
    const Case cases[] = {
        {"00/03/2026", "", "", "", "Date incorrecte !"},
        {"30/02/2026", "BATIR PLUS", "10", "ESPECE", "Date incorrecte !"},
        {"12/03/2026", " ", "10", "ESPECE", "Saisissez ou sélectionnez un Client-fournisseur!"},
        {"12/03/2026", "BATIR PLUS", "", "ESPECE", "Montant versé incorrect !"},
        {"12/03/2026", "BATIR PLUS", "dix", "ESPECE", "Montant versé incorrect !"},
        {"12/03/2026", "BATIR PLUS", "0.50", "ESPECE", "Montant versé incorrect !"},
        {"12/03/2026", "BATIR PLUS", "-20", "ESPECE", "Montant versé incorrect !"},
        {"12/03/2026", "BATIR PLUS", "9999999999999", "ESPECE", "Montant trop élevé !"},
        {"12/03/2026", "BATIR PLUS", "20", "", "Indiquez le mode d'encaissement !"},
        {"12/03/2026", "BATIR PLUS", "20", "A TERME", "Mode de payement incorrect !"},
        {"12/03/2026", "BATIR PLUS", "20", "cheque", "Mode de payement incorrect !"},
    };
    for (const Case& c : cases) {
        PaymentForm form = typed(QString::fromUtf8(c.name), QString::fromUtf8(c.amount), QString::fromUtf8(c.mode));
        form.date = QString::fromUtf8(c.date);
        form.number = u"5"_s;
        saveReceivedPayment(env, form);
        EXPECT_EQ(shown(), std::vector<ShownBox>{error(c.message)}) << c.amount << " " << c.mode;
        EXPECT_EQ(form.amount, QString::fromUtf8(c.amount)); // the form keeps what was typed
    }
    EXPECT_TRUE(received().empty());
    // No name reached the point where a client-supplier could be created.
    EXPECT_TRUE(rows(DB_CF, u"select * from fCF"_s).empty());
}

TEST_F(PaymentTest, ANewNameBecomesAClientSupplierWithTheTypedParticulars)
{
    // The existing code is 4, so the new client-supplier below gets code 5.
    addClientSupplier(4, u"BATIR PLUS"_s, 0, u"C"_s);
    PaymentForm form = typed(u"SARL ATLAS"_s, u"1 250.5"_s, u"CHEQUE N° 0042"_s);
    form.observations = u"ACOMPTE"_s;
    form.address = u"12 RUE DES OLIVIERS"_s;
    form.telephone = u"0550 12 34 56"_s;
    form.tradeRegister = u"RC 16/00"_s;
    form.relation = u"F"_s;
    // A name typed wrong must not open an account unasked: "Non" stores nothing.
    saveIssuedPayment(env, form);
    const std::vector<ShownBox> question{
        {u"yesno"_s, u"Confirmation"_s, u"Le client-fournisseur SARL ATLAS n'existe pas. Voulez-vous le créer ?"_s}};
    // No reply is queued for the first save: only the question appears and neither fCF nor fVerE
    // gets a row.
    EXPECT_EQ(dialogs.takeShown(), question);
    EXPECT_EQ(form.focus, PaymentField::Name);
    EXPECT_TRUE(rows(DB_CF, u"select * from fCF where CodeCF=5"_s).empty());
    // Besides no client-supplier, no payment is stored.
    EXPECT_TRUE(rows(DB_VER, u"select * from fVerE"_s).empty());

    dialogs.answers.push_back(Dialogs::Answer::Yes);
    saveIssuedPayment(env, form);
    EXPECT_EQ(dialogs.takeShown(), question);
    EXPECT_EQ(rows(DB_CF, u"select CodeCF,CF,Ad,Tel,Rc,Mf,Si,typecf from fCF where CodeCF=5"_s),
              Rows({{u"5"_s, u"SARL ATLAS"_s, u"12 RUE DES OLIVIERS"_s, u"0550 12 34 56"_s, u"RC 16/00"_s, u""_s, u"0"_s, u"F"_s}}));
    EXPECT_EQ(rows(DB_VER, u"select numdoc,CodeCF,Mnt,Modep,obs from fVerE"_s),
              Rows({{u"1"_s, u"5"_s, u"125050"_s, u"CHEQUE N° 0042"_s, u"ACOMPTE"_s}}));
    // The form shows the payment as stored; the name boxes offer the new name.
    EXPECT_EQ(form.amount, u"1 250.50"_s);
    // The new name is offered at once, so saving keeps the name lists up to date.
    EXPECT_EQ(namesStartingWith(env.store, NameList::ClientsSuppliers, u"SARL AT"_s), QStringList{u"SARL ATLAS"_s});
    EXPECT_EQ(form.oldBalance, u"0.00"_s);
    // An issued payment raises the account by its amount: 0.00 + 1 250.50.
    EXPECT_EQ(form.newBalance, u"1 250.50"_s);

    // A known name keeps its particulars in the table.
    PaymentForm again = typed(u"BATIR PLUS"_s, u"10"_s);
    again.address = u"AILLEURS"_s;
    saveReceivedPayment(env, again);
    // The typed "AILLEURS" does not replace the address the row already held.
    EXPECT_EQ(rows(DB_CF, u"select Ad from fCF where CodeCF=4"_s), Rows({{u"x"_s}}));
    EXPECT_EQ(received()[0][3], u"4"_s);
}

TEST_F(PaymentTest, AClientSupplierIsNotCreatedWhenItsPaymentCannotBeStored)
{
    // The trigger makes every insert into fVerR abort.
    exec(DB_VER, u"create trigger ver.refuse_payment before insert on fVerR begin select raise(abort, 'refus'); end"_s);
    PaymentForm form = typed(u"NOUVEAU CLIENT"_s, u"100"_s);
    dialogs.answers.push_back(Dialogs::Answer::Yes);
    saveReceivedPayment(env, form);
    // The first box is the creation question; the second is the error of the refused insert.
    ASSERT_EQ(dialogs.shown.size(), 2u);
    EXPECT_EQ(dialogs.shown[1].title, u"Erreur"_s);
    // The client-supplier was accepted with Yes, yet fCF stays empty, so the account is created
    // together with the payment and undone with it.
    EXPECT_TRUE(rows(DB_CF, u"select * from fCF"_s).empty());
}

TEST_F(PaymentTest, TheBalancesShowTheAccountWithoutAndWithThePayment)
{
    // 200000 and -200000 hundredths are balances of 2 000.00 and -2 000.00.
    addClientSupplier(1, u"BATIR PLUS"_s, 200000, u"C"_s);
    addClientSupplier(2, u"SARL ATLAS"_s, -200000, u"F"_s);

    // Received 500 from a client owing 2 000: 2 000 then 1 500, before and after saving.
    PaymentForm in = typed(u"BATIR PLUS"_s, u"500"_s);
    // A new payment empties the typed name and amount, so the next two lines type them again.
    newReceivedPayment(env, in);
    in.name = u"BATIR PLUS"_s;
    in.amount = u"500"_s;
    showReceivedPaymentBalances(env, in);
    EXPECT_EQ(in.oldBalance, u"2 000.00"_s);
    EXPECT_EQ(in.newBalance, u"1 500.00"_s);
    saveReceivedPayment(env, in);
    EXPECT_EQ(in.oldBalance, u"2 000.00"_s);
    EXPECT_EQ(in.newBalance, u"1 500.00"_s);
    // Changing the stored amount shows the change against the balance without it.
    in.amount = u"800"_s;
    showReceivedPaymentBalances(env, in);
    EXPECT_EQ(in.oldBalance, u"2 000.00"_s);
    // After saving, the old balance still leaves out payment 500, so changing it to 800 gives 2
    // 000 - 800 = 1 200 and not 2 000 - 500 - 800.
    EXPECT_EQ(in.newBalance, u"1 200.00"_s);

    // Issued 500 to a supplier owed 2 000: -2 000 then -1 500.
    PaymentForm out = typed(u"SARL ATLAS"_s, u"500"_s);
    showIssuedPaymentBalances(env, out);
    EXPECT_EQ(out.oldBalance, u"-2 000.00"_s);
    EXPECT_EQ(out.newBalance, u"-1 500.00"_s);
    saveIssuedPayment(env, out);
    EXPECT_EQ(out.oldBalance, u"-2 000.00"_s);
    EXPECT_EQ(out.newBalance, u"-1 500.00"_s);

    // A name without an account: 0.00 both.
    PaymentForm unknown = typed(u"PERSONNE"_s, u"500"_s);
    // A name with no account gives 0.00 for both balances without a box.
    showReceivedPaymentBalances(env, unknown);
    EXPECT_EQ(unknown.oldBalance, u"0.00"_s);
    EXPECT_EQ(unknown.newBalance, u"0.00"_s);
    EXPECT_TRUE(dialogs.shown.empty());
}

TEST_F(PaymentTest, LoadingShowsThePaymentItsClientSupplierAndTheBalances)
{
    addClientSupplier(3, u"BATIR PLUS"_s, 100000, u"X"_s);
    exec(DB_CF, u"update fCF set Ad='ZONE INDUSTRIELLE', Nis='NIS 7' where CodeCF=3"_s);
    // 25000 hundredths is the 250.00 checked below.
    addPayment("fVerR", 7, 3, 25000, u"VIREMENT N° 9"_s, u"02/03/2026"_s);
    PaymentForm form;
    form.number = u"7"_s;
    form.relation = u"C"_s;
    loadReceivedPayment(env, form);
    EXPECT_EQ(form.date, u"02/03/2026"_s);
    EXPECT_EQ(form.name, u"BATIR PLUS"_s);
    EXPECT_EQ(form.amount, u"250.00"_s);
    EXPECT_EQ(form.mode, u"VIREMENT N° 9"_s);
    EXPECT_EQ(form.address, u"ZONE INDUSTRIELLE"_s);
    EXPECT_EQ(form.statisticalNumber, u"NIS 7"_s);
    // The stored typecf "X" replaces the "C" the form held.
    EXPECT_EQ(form.relation, u"X"_s);
    EXPECT_EQ(form.oldBalance, u"1 000.00"_s);
    // 1 000.00 less the 250.00 received gives 750.00.
    EXPECT_EQ(form.newBalance, u"750.00"_s);

    // A number without a payment changes nothing.
    form.number = u"8"_s;
    loadReceivedPayment(env, form);
    // Unlike moving with the next button, loading a number without a payment leaves the previous
    // fields in the form.
    EXPECT_EQ(form.name, u"BATIR PLUS"_s);
    EXPECT_EQ(form.number, u"8"_s);
}

TEST_F(PaymentTest, NavigationStaysBetweenOneAndTheHighestNumberKnown)
{
    addClientSupplier(1, u"BATIR PLUS"_s, 0);
    // Number 11 is missing, and each payment is worth its number in units (number * 100
    // hundredths).
    for (int number : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 12}) addPayment("fVerR", number, 1, number * 100, u"ESPECE"_s);

    // Before any new payment on the tab, the next button does nothing.
    PaymentForm form;
    form.number = u"3"_s;
    nextReceivedPayment(env, form);
    // The bound that the next button uses is set by newReceivedPayment, so before it the button
    // does nothing.
    EXPECT_EQ(form.number, u"3"_s);

    newReceivedPayment(env, form);
    EXPECT_EQ(form.number, u"13"_s);
    form.number = u"11"_s;
    form.name = u"TAPE A LA MAIN"_s;
    previousReceivedPayment(env, form);
    // Previous goes from 11 to 10 and loads it, replacing the hand-typed name.
    EXPECT_EQ(form.number, u"10"_s);
    EXPECT_EQ(form.amount, u"10.00"_s);
    nextReceivedPayment(env, form);
    // 11 has no payment: nothing of payment 10 stays beside its number.
    EXPECT_EQ(form.number, u"11"_s);
    EXPECT_EQ(form.name, QString());
    EXPECT_EQ(form.amount, QString());
    nextReceivedPayment(env, form);
    EXPECT_EQ(form.number, u"12"_s);
    EXPECT_EQ(form.amount, u"12.00"_s);
    nextReceivedPayment(env, form);
    // The bound is the highest stored number, 12, not the 13 that was proposed, so next stops at
    // 12.
    EXPECT_EQ(form.number, u"12"_s);

    // A payment saved beyond the bound moves it: the next button reaches that payment again.
    PaymentForm saved = typed(u"BATIR PLUS"_s, u"13"_s);
    saved.number = u"13"_s;
    saveReceivedPayment(env, saved);
    form.number = u"12"_s;
    nextReceivedPayment(env, form);
    // Saving 13 moved the bound to 13, so next now reaches it.
    EXPECT_EQ(form.number, u"13"_s);
    EXPECT_EQ(form.amount, u"13.00"_s);
    nextReceivedPayment(env, form);
    EXPECT_EQ(form.number, u"13"_s);

    form.number = u"1"_s;
    previousReceivedPayment(env, form);
    // Previous never goes below 1.
    EXPECT_EQ(form.number, u"1"_s);
    // The issued tab keeps its own bound.
    form.number = u"0"_s;
    nextIssuedPayment(env, form);
    // newIssuedPayment was never called, so the issued tab has no bound and next does nothing.
    EXPECT_EQ(form.number, u"0"_s);
}

TEST_F(PaymentTest, DeletingAsksFirstAndAnEmptyNumberIsRefused)
{
    addClientSupplier(1, u"BATIR PLUS"_s, 0);
    addPayment("fVerE", 2, 1, 5000, u"ESPECE"_s);
    PaymentForm form;
    deleteIssuedPayment(env, form);
    // With no number, nothing can be deleted and the error box asks for one.
    EXPECT_EQ(shown(), std::vector<ShownBox>{error("N° de l'opération incorrect ! (Sélectionnez le n° de l'opération à supprimer)")});

    form.number = u"5"_s;
    form.name = u"BATIR PLUS"_s;
    deleteIssuedPayment(env, form);
    EXPECT_TRUE(dialogs.shown.empty());
    // A number without a payment is cleared along with the name, without any box.
    EXPECT_EQ(form.number, QString()); // cleared silently
    EXPECT_EQ(form.name, QString());

    form.number = u"2"_s;
    loadIssuedPayment(env, form);
    deleteIssuedPayment(env, form); // answered No
    EXPECT_EQ(shown(), std::vector<ShownBox>{deletionQuestion()});
    // The refused deletion keeps the loaded payment in the form: 5000 hundredths is 50.00.
    EXPECT_EQ(form.amount, u"50.00"_s);
    dialogs.answers = {Dialogs::Answer::Yes};
    deleteIssuedPayment(env, form);
    EXPECT_TRUE(rows(DB_VER, u"select * from fVerE"_s).empty());
    EXPECT_EQ(form.number, QString());
    // After deleting, the form is emptied and the mode is set back to ESPECE.
    EXPECT_EQ(form.mode, u"ESPECE"_s);
}

} // namespace
