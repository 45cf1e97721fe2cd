// One day of a shop's money as the user types it: the opening balances, a reception paid by
// cheque, a delivery paid partly in cash, a cash expense, a bank receipt and a payment received
// in cash; then both positions and both accounts.
#include "common/values.h"
#include "stock/receptions_deliveries.h"
#include "stock/stock.h"
#include "treasury/balances.h"
#include "treasury/books.h"
#include "treasury/payments.h"
#include "treasury/positions.h"
#include "treasury_fixture.h"

using namespace Qt::StringLiterals;

namespace {

using TreasuryScenarioTest = TreasuryFixture;

TEST_F(TreasuryScenarioTest, ADayOfDocumentsBooksAndPaymentsAddsUpInBothPositionsAndBothAccounts)
{
    exec(DB_PROD, u"insert into fprod (Codeprod,fam,ref,Prod,Um,Qi,Pa,Pvd,Pvg) values (1,'CIMENTERIE','','CIMENT 50KG','SAC',0,85000,98000,93000)"_s);
    addClientSupplier(1, u"SARL ATLAS"_s, -500000, u"F"_s);
    addClientSupplier(2, u"BATIR PLUS"_s, 0, u"C"_s);
    env.params.modepBr = u"A TERME"_s;
    env.params.modepBl = u"A TERME"_s;

    // The pickers show the day.
    BookForm cash;
    cash.date = u"14/03/2026"_s;
    cash.opening = u"1 000"_s;
    saveCashOpeningBalance(env, cash);
    BookForm bank;
    bank.date = u"14/03/2026"_s;
    bank.opening = u"10000"_s;
    saveBankOpeningBalance(env, bank);

    // Ten bags received, paid in full by cheque.
    ReceptionForm reception;
    newReception(env, reception);
    reception.partner = u"SARL ATLAS"_s;
    reception.product = u"CIMENT 50KG"_s;
    showReceptionProduct(env, reception);
    reception.quantity = u"10"_s;
    validateReceptionLine(env, reception);
    setReceptionPaymentOption(env, reception, PaymentOption::Cheque);
    computeReceptionTotals(env, reception);
    saveReceptionSummary(env, reception);
    EXPECT_EQ(reception.payment, u"8 500.00"_s);

    // Four bags delivered, 2 000 paid in cash.
    DeliveryForm delivery;
    newDelivery(env, delivery);
    delivery.partner = u"BATIR PLUS"_s;
    delivery.product = u"CIMENT 50KG"_s;
    showDeliveryProduct(env, delivery);
    delivery.quantity = u"4"_s;
    validateDeliveryLine(env, delivery);
    setDeliveryPaymentOption(env, delivery, PaymentOption::Espece);
    delivery.payment = u"2000"_s;
    computeDeliveryTotals(env, delivery);
    saveDeliverySummary(env, delivery);
    EXPECT_EQ(delivery.newBalance, u"1 920.00"_s);

    // A cash expense and a bank receipt.
    newCashOperation(env, cash);
    cash.expense = u"150"_s;
    cash.text = u"ESSENCE"_s;
    saveCashOperation(env, cash);
    newBankOperation(env, bank);
    bank.receipt = u"5 000.00"_s;
    bank.text = u"REMISE CHEQUES N° 44"_s;
    saveBankOperation(env, bank);

    // The client pays 500 in cash.
    PaymentForm payment;
    payment.date = u"14/03/2026"_s;
    newReceivedPayment(env, payment);
    payment.name = u"BATIR PLUS"_s;
    payment.amount = u"500"_s;
    showReceivedPaymentBalances(env, payment);
    EXPECT_EQ(payment.oldBalance, u"1 920.00"_s);
    EXPECT_EQ(payment.newBalance, u"1 420.00"_s);
    saveReceivedPayment(env, payment);
    EXPECT_TRUE(dialogs.shown.empty());

    const TreasuryPosition cashPosition = computeCashBalance(env);
    ASSERT_TRUE(cashPosition.ok);
    EXPECT_EQ(formatAmount(cashPosition.opening), u"1 000.00"_s);
    EXPECT_EQ(formatAmount(cashPosition.receipts), u"2 500.00"_s); // the delivery's 2 000 and the payment's 500
    EXPECT_EQ(formatAmount(cashPosition.expenses), u"150.00"_s);
    EXPECT_EQ(formatAmount(cashPosition.balance), u"3 350.00"_s);
    const TreasuryPosition bankPosition = computeBankBalance(env);
    ASSERT_TRUE(bankPosition.ok);
    EXPECT_EQ(formatAmount(bankPosition.receipts), u"5 000.00"_s);
    EXPECT_EQ(formatAmount(bankPosition.expenses), u"8 500.00"_s); // the cheque of the reception
    EXPECT_EQ(formatAmount(bankPosition.balance), u"6 500.00"_s);
    // The tabs show the same after F9.
    refreshCashBalances(env, cash);
    EXPECT_EQ(cash.newBalance, u"3 350.00"_s);

    EXPECT_EQ(computeClientSupplierBalance(env, u"BATIR PLUS"_s).text, u"1 420.00"_s);
    EXPECT_EQ(computeClientSupplierBalance(env, u"SARL ATLAS"_s).text, u"-5 000.00"_s);
}

} // namespace
