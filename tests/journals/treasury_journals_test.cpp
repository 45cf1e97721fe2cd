// The cash, bank and cash-payment journals: the balance at the start of the period, the
// movements that count in the till or in the account, their order and running balance.
#include "journals/treasury_journals.h"
#include "ledger_fixture.h"
#include "treasury/positions.h"

using namespace Qt::StringLiterals;

namespace {

// Every test starts with two client-suppliers, codes 1 and 2, opening balances of 1 000.00 for the
// cash and 5 000.00 for the bank, and March 2026 as the period. The helpers run a journal on the
// one shared form, so a test can change the dates and run it again.
class TreasuryJournalTest : public LedgerFixture {
protected:
    TreasuryJournalTest()
    {
        addClientSupplier(1, u"ETS BENALI"_s);
        addClientSupplier(2, u"SARL ATLAS"_s);
        // Amounts are in hundredths: 100000 is listed as "1 000.00" for the cash and 500000 as "5
        // 000.00" for the bank.
        setOpeningBalances(100000, 500000);
        form.from = u"01/03/2026"_s;
        form.to = u"31/03/2026"_s;
    }

    // Each run refills form.list, so the rows returned are only those of the latest run; the
    // bad-period test shows that an earlier row is dropped as well.
    Rows cash()
    {
        showCashJournal(env, form);
        return form.list.rows;
    }
    Rows bank()
    {
        showBankJournal(env, form);
        return form.list.rows;
    }
    // Columns in the order date, label, receipt, expense, balance. The opening-balance row leaves
    // the middle three empty, and the cash-payment journal reuses this helper for its own five
    // columns.
    static QStringList row(const char* date, const char* label, const char* receipt, const char* expense, const char* balance)
    {
        return {QString::fromUtf8(date), QString::fromUtf8(label), QString::fromUtf8(receipt), QString::fromUtf8(expense),
                QString::fromUtf8(balance)};
    }

    TreasuryJournalForm form;
};

TEST_F(TreasuryJournalTest, CashJournalStartsFromTheBalanceBeforeThePeriodAndRunsThroughItsMovements)
{
    // Before the period: 1 000 opening + 200 delivery - 50 expense + 30 received = 1 180.
    addSummary(DB_BL, 1, u"28/02/2026"_s, 1, 30000, 0, 20000, u"ESPECE"_s);
    // Only the paid part of a summary counts, here 20000 of the delivery's 30000. A cash operation
    // takes its receipt and then its expense in hundredths, so 5000 is the 50.00 taken out.
    addCashOperation(1, u"27/02/2026"_s, 0, 5000, u"LOYER"_s);
    addPayment(u"fVerR"_s, 1, u"15/02/2026"_s, 1, 3000, u"ESPECE"_s);
    // The period: a delivery paid in cash on its first day, the same day a cash expense.
    addSummary(DB_BL, 2, u"01/03/2026"_s, 1, 50000, 1000, 40000, u"ESPECE"_s);
    // Although entered after the delivery, this expense is listed first on 01/03. The balance
    // falls to 580.00 before the 400.00 paid on delivery brings it to 980.00.
    addCashOperation(2, u"01/03/2026"_s, 0, 60000, u"ACHAT FOURNITURES"_s);
    // A paid reception is an expense of the till (250.00), as is a payment issued (fVerE); a
    // payment received (fVerR) is a receipt.
    addSummary(DB_BR, 1, u"05/03/2026"_s, 2, 90000, 0, 25000, u"ESPECE"_s);
    addPayment(u"fVerE"_s, 1, u"06/03/2026"_s, 2, 10000, u"ESPECE"_s);
    addPayment(u"fVerR"_s, 2, u"07/03/2026"_s, 1, 7000, u"ESPECE"_s);
    addCashOperation(3, u"31/03/2026"_s, 12000, 0, u"APPORT"_s);
    // Neither in the till: on credit, by cheque, cash paid nothing, or after the period.
    addSummary(DB_BL, 3, u"02/03/2026"_s, 1, 80000, 0, 80000, u"A TERME"_s);
    addSummary(DB_BL, 4, u"02/03/2026"_s, 1, 80000, 0, 80000, u"CHEQUE N° 12"_s);
    // The mode is cash but nothing was paid, so there is no row.
    addSummary(DB_BL, 5, u"02/03/2026"_s, 1, 80000, 0, 0, u"ESPECE"_s);
    // The cash journal takes the mode ESPECE only. A payment typed ESPECES stays out of it, and
    // the bank journal counts it instead.
    addPayment(u"fVerR"_s, 3, u"03/03/2026"_s, 1, 9000, u"ESPECES"_s);
    // Dated after the end of the period, it is neither listed nor part of the opening balance.
    addCashOperation(4, u"01/04/2026"_s, 99900, 0, u"PLUS TARD"_s);

    EXPECT_EQ(cash(), (Rows{row("", "ANCIEN SOLDE...", "", "", "1 180.00"),
                            row("01/03/2026", "ACHAT FOURNITURES  N° de caisse : 2", "0.00", "600.00", "580.00"),
                            row("01/03/2026", "REGT ESPECE LIVRAISON N° 2", "400.00", "0.00", "980.00"),
                            row("05/03/2026", "REGT ESPECE RECEPTION N° 1", "0.00", "250.00", "730.00"),
                            row("06/03/2026", "Versement émis N°: 1 - SARL ATLAS", "0.00", "100.00", "630.00"),
                            row("07/03/2026", "Versement reçu N°: 2 - ETS BENALI", "70.00", "0.00", "700.00"),
                            row("31/03/2026", "APPORT  N° de caisse : 3", "120.00", "0.00", "820.00")}));
    // A valid period shows no dialog.
    EXPECT_TRUE(shown().empty());
    // Only the balance cell of the last row carries the tone; its label cell and every cell of the
    // row before keep the default.
    EXPECT_EQ(form.list.toneOf(6).backgroundOf(TJ_BALANCE), 0xB2CBF1);
    EXPECT_EQ(form.list.toneOf(6).backgroundOf(TJ_LABEL), -1);
    EXPECT_EQ(form.list.toneOf(5), RowTone{});
    EXPECT_EQ(form.list.alignmentOf(TJ_LABEL), ALIGN_CENTRE);
    EXPECT_EQ(form.list.alignmentOf(TJ_BALANCE), ALIGN_RIGHT);

    // From the day after the delivery of the first day: it is in the opening balance only.
    form.from = u"02/03/2026"_s;
    // 1 180.00 less the 600.00 expense plus the 400.00 delivery of 01/03 gives 980.00.
    EXPECT_EQ(cash().front(), row("", "ANCIEN SOLDE...", "", "", "980.00"));
    // The opening row plus the four movements from 05/03 to 31/03.
    EXPECT_EQ(cash().size(), 5u);
}

TEST_F(TreasuryJournalTest, APeriodBeforeAnyMovementShowsTheOpeningBalanceAlone)
{
    // Dated in April, after the period, so the journal has only its opening row.
    addCashOperation(1, u"10/04/2026"_s, 5000, 0, u"VENTE"_s);
    EXPECT_EQ(cash(), Rows{row("", "ANCIEN SOLDE...", "", "", "1 000.00")});
    // The single row is also the last, so it gets the balance tone.
    EXPECT_EQ(form.list.toneOf(0).backgroundOf(TJ_BALANCE), 0xB2CBF1);
    EXPECT_EQ(bank(), Rows{row("", "ANCIEN SOLDE...", "", "", "5 000.00")});

    // With no row of opening balances, the journal starts from 0.00 rather than refusing.
    exec(DB_SITRES, u"delete from fSitres"_s); // no opening balances yet
    EXPECT_EQ(cash(), Rows{row("", "ANCIEN SOLDE...", "", "", "0.00")});
}

TEST_F(TreasuryJournalTest, BankJournalCountsEveryModeButCashAndCreditAnEmptyModeAlike)
{
    // A summary with no mode counts in the bank, so this 100.00 paid raises the bank's opening
    // balance.
    addSummary(DB_BL, 1, u"27/02/2026"_s, 1, 30000, 0, 10000, QString()); // before: empty mode
    addBankOperation(1, u"28/02/2026"_s, 0, 2000, u"FRAIS"_s);
    // A bank row's label is the mode followed by the document; with an empty mode, only the
    // document is named.
    addSummary(DB_BL, 2, u"03/03/2026"_s, 1, 50000, 0, 50000, u"CHEQUE N° 44"_s);
    addSummary(DB_BR, 1, u"03/03/2026"_s, 2, 70000, 0, 30000, u"VIREMENT N° 9"_s);
    addSummary(DB_BL, 3, u"04/03/2026"_s, 1, 20000, 0, 20000, QString()); // during: empty mode
    // On 04/03 the delivery is listed before the bank operation. Receipts and expenses are read as
    // for the cash.
    addBankOperation(2, u"04/03/2026"_s, 15000, 0, u"REMISE CHEQUES"_s);
    // ESPECES is not the cash mode ESPECE, so this payment lands in the bank.
    addPayment(u"fVerR"_s, 1, u"05/03/2026"_s, 1, 8000, u"ESPECES"_s);
    addPayment(u"fVerE"_s, 1, u"06/03/2026"_s, 2, 4000, u"CHEQUE N° 45"_s);
    // Not in the bank.
    addSummary(DB_BL, 4, u"03/03/2026"_s, 1, 50000, 0, 50000, u"ESPECE"_s);
    addSummary(DB_BL, 5, u"03/03/2026"_s, 1, 50000, 0, 50000, u"A TERME"_s);
    // ESPECE, the cash mode, keeps this payment out of the bank.
    addPayment(u"fVerR"_s, 2, u"05/03/2026"_s, 1, 8000, u"ESPECE"_s);

    // 5 000 + 100 - 20 before the period.
    EXPECT_EQ(bank(), (Rows{row("", "ANCIEN SOLDE...", "", "", "5 080.00"),
                            row("03/03/2026", "CHEQUE N° 44 - REGT LIVRAISON N° 2", "500.00", "0.00", "5 580.00"),
                            row("03/03/2026", "VIREMENT N° 9 - REGT RECEPTION N° 1", "0.00", "300.00", "5 280.00"),
                            row("04/03/2026", "REGT LIVRAISON N° 3", "200.00", "0.00", "5 480.00"),
                            row("04/03/2026", "REMISE CHEQUES  N°Op. bank:2", "150.00", "0.00", "5 630.00"),
                            row("05/03/2026", "Versement N°: 1 - ESPECES - ETS BENALI", "80.00", "0.00", "5 710.00"),
                            row("06/03/2026", "Versement N°: 1 - CHEQUE N° 45 - SARL ATLAS", "0.00", "40.00", "5 670.00")}));
    EXPECT_TRUE(shown().empty());
}

// Whatever the modes typed, a journal run to its last movement ends on the position the
// treasury window shows; the fields under the list show that position of all dates.
TEST_F(TreasuryJournalTest, EachJournalEndsOnItsPositionAndShowsThePositionOfAllDates)
{
    // Numbers the days and documents 1 to 6, one per mode.
    int number = 0;
    for (const QString& mode : {u"ESPECE"_s, u"ESPECES"_s, QString(), u"CHEQUE N° 7"_s, u"A TERME"_s, u"VIREMENT"_s}) {
        ++number;
        // The day number is padded to two digits: 1 gives "01/02/2026".
        const QString date = u"%1/02/2026"_s.arg(number, 2, 10, QLatin1Char('0'));
        // Each mode gets a delivery and a reception, partly paid, with amounts scaled by the
        // number, so every mode moves some money.
        addSummary(DB_BL, number, date, 1, 100000 * number, 500, 30000 * number, mode);
        addSummary(DB_BR, number, date, 2, 70000 * number, 0, 20000 * number, mode);
        // Numbered from 101 so as not to share numbers with the deliveries above.
        addSummary(DB_BL, 100 + number, date, 1, 50000, 0, 0, mode); // nothing paid
        addPayment(u"fVerR"_s, number, date, 1, 1100 * number, mode);
        addPayment(u"fVerE"_s, number, date, 2, 700 * number, mode);
    }
    addCashOperation(1, u"03/01/2026"_s, 25000, 0, u"APPORT"_s);
    addCashOperation(2, u"20/03/2026"_s, 0, 4000, u"TIMBRES"_s);
    addBankOperation(1, u"05/01/2026"_s, 0, 1500, u"AGIOS"_s);
    addBankOperation(2, u"21/03/2026"_s, 80000, 0, u"PRET"_s);

    // A period wide enough to hold every movement, so the last running balance covers all dates.
    form.from = u"01/01/2014"_s;
    form.to = u"31/12/2099"_s;
    // The position is computed apart from the journal; the test requires only that both agree,
    // whatever the modes.
    const TreasuryPosition cashPosition = computeCashBalance(env);
    ASSERT_TRUE(cashPosition.ok);
    EXPECT_EQ(cash().back()[TJ_BALANCE], formatAmount(cashPosition.balance));
    // The cash journal also sets finalBalance to the cash position.
    EXPECT_EQ(form.finalBalance, formatAmount(cashPosition.balance));
    const TreasuryPosition bankPosition = computeBankBalance(env);
    ASSERT_TRUE(bankPosition.ok);
    EXPECT_EQ(bank().back()[TJ_BALANCE], formatAmount(bankPosition.balance));
    // After the bank run, the fields under the list show the bank figures: its opening balance and
    // its totals of receipts and expenses over all dates.
    EXPECT_EQ(form.openingBalance, u"5 000.00"_s);
    EXPECT_EQ(form.totalReceipts, formatAmount(bankPosition.receipts));
    EXPECT_EQ(form.totalExpenses, formatAmount(bankPosition.expenses));

    // A shorter period ends elsewhere; the fields still show the position of all dates.
    form.from = form.to = u"03/02/2026"_s;
    // A one-day period stops the journal at that day's balance, yet finalBalance is still the bank
    // position over all dates.
    EXPECT_NE(bank().back()[TJ_BALANCE], formatAmount(bankPosition.balance));
    EXPECT_EQ(form.finalBalance, formatAmount(bankPosition.balance));
    EXPECT_TRUE(shown().empty());
}

TEST_F(TreasuryJournalTest, ChangingTheOpeningBalanceStoresItForItsBookAndShowsThePositionAgain)
{
    addCashOperation(1, u"03/03/2026"_s, 25000, 0, u"APPORT"_s);
    // A comma is accepted as the decimal mark and a space as the thousands separator.
    form.openingBalance = u"1 500,50"_s;
    changeJournalCashOpeningBalance(env, form);
    EXPECT_TRUE(shown().empty());
    EXPECT_EQ(form.openingBalance, u"1 500.50"_s);
    // 1 500.50 plus the 250.00 cash operation gives 1 750.50. The field itself is rewritten with a
    // point.
    EXPECT_EQ(form.finalBalance, u"1 750.50"_s);
    form.openingBalance = u"0"_s;
    changeJournalBankOpeningBalance(env, form);
    // Stored in hundredths, each book in its own column: 150050 for the cash and 0 for the bank.
    EXPECT_EQ(rows(DB_SITRES, u"select sicaisse, sibank from fSitres"_s), (Rows{{u"150050"_s, u"0"_s}}));
    // There is no bank movement, so the final bank balance equals the zero opening balance.
    EXPECT_EQ(form.finalBalance, u"0.00"_s);

    // Letters are no balance: refused, kept as typed, nothing stored.
    form.openingBalance = u"ABC"_s;
    changeJournalCashOpeningBalance(env, form);
    EXPECT_EQ(shown(), std::vector<ShownBox>{error("Solde initial incorrect !")});
    // The typed text stays in the field for the user to correct.
    EXPECT_EQ(form.openingBalance, u"ABC"_s);
    EXPECT_EQ(rows(DB_SITRES, u"select sicaisse, sibank from fSitres"_s), (Rows{{u"150050"_s, u"0"_s}}));
}

TEST_F(TreasuryJournalTest, ABadPeriodListsNothing)
{
    // A stale row that a refused period must clear.
    form.list.append({u"old"_s});
    form.from = u"01/04/2026"_s;
    // The start falls after the end, so the list is emptied and an error shown.
    EXPECT_TRUE(cash().empty());
    EXPECT_EQ(shown(), std::vector<ShownBox>{error("Dates incorrectes ! ")});
    // An impossible day of the month is its own error, reported for the end date.
    form.to = u"32/04/2026"_s;
    EXPECT_TRUE(bank().empty());
    EXPECT_EQ(shown(), std::vector<ShownBox>{error("Date fin incorrecte ! ")});
}

TEST_F(TreasuryJournalTest, CashPaymentJournalListsDocumentsAndPaymentsInCashWithTheirTotals)
{
    // A separate form, with the same from and to fields.
    CashPaymentJournalForm payments;
    payments.from = u"01/03/2026"_s;
    payments.to = u"31/03/2026"_s;
    showCashPaymentJournal(env, payments);
    // With nothing in the period, only the totals row appears, all at 0.00.
    EXPECT_EQ(payments.list.rows, Rows{row("", " T O T A L ...", "0.00", "0.00", "0.00")});

    // Entered out of order: the list sorts them by date, puts documents before payments and orders
    // by number within a kind, so delivery 9 comes before 12.
    addSummary(DB_BL, 12, u"02/03/2026"_s, 1, 50000, 1000, 40000, u"ESPECE"_s);
    addSummary(DB_BL, 9, u"02/03/2026"_s, 1, 20000, 0, 20000, u"ESPECE"_s);
    addSummary(DB_BR, 3, u"01/03/2026"_s, 2, 90000, 0, 25000, u"ESPECE"_s);
    addPayment(u"fVerR"_s, 10, u"02/03/2026"_s, 1, 7000, u"ESPECE"_s);
    addPayment(u"fVerE"_s, 2, u"02/03/2026"_s, 2, 3000, u"ESPECE"_s);
    // Left out: a delivery on credit, a cheque payment and an April delivery.
    addSummary(DB_BL, 13, u"02/03/2026"_s, 1, 50000, 0, 50000, u"A TERME"_s);
    addPayment(u"fVerR"_s, 11, u"02/03/2026"_s, 1, 7000, u"CHEQUE"_s);
    addSummary(DB_BL, 14, u"01/04/2026"_s, 1, 50000, 0, 50000, u"ESPECE"_s);
    showCashPaymentJournal(env, payments);
    // The third column is the fifth argument of addSummary less its sixth (50000 - 1000 gives
    // 490.00), the fourth what was paid in, the fifth what was paid out. Totals: 900 + 200 + 490 =
    // 1 590, 200 + 400 + 70 = 670, 250 + 30 = 280.
    EXPECT_EQ(payments.list.rows, (Rows{row("01/03/2026", "BRN°3 (SARL ATLAS )", "900.00", "0.00", "250.00"),
                                        row("02/03/2026", "BLN°9 (ETS BENALI )", "200.00", "200.00", "0.00"),
                                        row("02/03/2026", "BLN°12 (ETS BENALI )", "490.00", "400.00", "0.00"),
                                        row("02/03/2026", "RVN°2 (SARL ATLAS )", "0.00", "0.00", "30.00"),
                                        row("02/03/2026", "RVN°10 (ETS BENALI )", "0.00", "70.00", "0.00"),
                                        row("", " T O T A L ...", "1 590.00", "670.00", "280.00")}));
    // The totals row is the sixth, index 5.
    const RowTone total = payments.list.toneOf(5);
    // Its date cell stays untoned, while its label and paid-out cells carry the tone.
    EXPECT_EQ(total.backgroundOf(CP_DATE), -1);
    EXPECT_EQ(total.backgroundOf(CP_LABEL), 0xB2CBF1);
    EXPECT_EQ(total.backgroundOf(CP_PAID_OUT), 0xB2CBF1);
    EXPECT_EQ(payments.list.alignmentOf(CP_LABEL), ALIGN_LEFT);
    EXPECT_TRUE(shown().empty());
}

} // namespace
