// The cash and bank books: numbering, the checks of an operation, saving, deleting, the list
// and the opening balances.
#include "treasury/books.h"
#include "treasury_fixture.h"

using namespace Qt::StringLiterals;

namespace {

class BookTest : public TreasuryFixture {
protected:
    // All forms start from 12/03/2026 with an empty number unless one is given, so a save takes
    // the next free number.
    BookForm typed(const QString& receipt, const QString& expense, const QString& text, const QString& number = {})
    {
        BookForm form;
        form.number = number;
        form.date = u"12/03/2026"_s;
        form.receipt = receipt;
        form.expense = expense;
        form.text = text;
        return form;
    }
    // DateNum is read as well, so the date a save stores can be checked in its numeric form.
    Rows cashRows() { return rows(DB_CAISSE, u"select NumOp,DateOp,DateNum,rec,dep,obs from fcaisse order by NumOp"_s); }
};

TEST_F(BookTest, AnEmptyBookProposesOneAndNumbersCompareAsNumbers)
{
    BookForm cash;
    newCashOperation(env, cash);
    EXPECT_EQ(cash.number, u"1"_s);
    EXPECT_EQ(cash.focus, BookField::Receipt);
    BookForm bank;
    newBankOperation(env, bank);
    EXPECT_EQ(bank.number, u"1"_s);

    // Operations 2, 10 and 9 give 11 next, which is one past the numeric maximum; as text the
    // maximum would be "9", and 10 would be proposed.
    for (int number : {2, 10, 9}) addOperation(DB_CAISSE, number, 100, 0, u"VENTE"_s);
    newCashOperation(env, cash);
    EXPECT_EQ(cash.number, u"11"_s);
    cash.showAll = true;
    showAllCashOperations(env, cash);
    ASSERT_EQ(cash.list.size(), 3);
    EXPECT_EQ(cash.list.rows[0][BOOK_NUMBER], u"2"_s);
    // The list is in numeric order 2, 9, 10. In text order "10" would come before "2".
    EXPECT_EQ(cash.list.rows[2][BOOK_NUMBER], u"10"_s);
    cash.showAll = false;
    showAllCashOperations(env, cash);
    // With showAll off, the same call empties the list.
    EXPECT_TRUE(cash.list.isEmpty());
}

TEST_F(BookTest, AnOperationIsRefusedAtItsFirstFault)
{
    struct Case {
        const char* date;
        const char* receipt;
        const char* expense;
        const char* motive;
        const char* message;
    };
    // Each case is wrong from one check on, so the order of cases shows the order of the checks:
    // date, receipt, expense, size, both amounts, neither amount, motive. "-5" with "10" gets the
    // receipt message, not the both-amounts one, and the blank motive is reported only when the
    // amounts pass.
    const Case cases[] = {
        {"32/03/2026", "10", "", "VENTE", "Date incorrecte !"},
        {"31/02/2026", "10", "", "VENTE", "Date incorrecte !"}, // passes the form's check, has no calendar day
        {"12/03/2026", "12a", "", "VENTE", "Le montant de la recette est incorrect !"},
        {"12/03/2026", "-5", "10", "VENTE", "Le montant de la recette est incorrect !"},
        {"12/03/2026", "", "1.2.3", "", "Le montant de la dépense est incorrect !"},
        {"12/03/2026", "", "1000000000000", "VENTE", "Montant trop élevé !"},
        {"12/03/2026", "100", "100", "VENTE", "Vous ne pouvez pas saisir une recette et une dépense à la fois sur un même bon!"},
        {"12/03/2026", "0.50", "100", "VENTE", "Vous ne pouvez pas saisir une recette et une dépense à la fois sur un même bon!"},
        {"12/03/2026", "0.50", "", "VENTE", "Vous devez saisir soit une recette soit une dépense !"},
        {"12/03/2026", "", "0", "VENTE", "Vous devez saisir soit une recette soit une dépense !"},
        {"12/03/2026", "15", "", "  ", "Indiquez le motif de l'opération !"},
    };
    for (const Case& c : cases) {
        BookForm form = typed(QString::fromUtf8(c.receipt), QString::fromUtf8(c.expense), QString::fromUtf8(c.motive), u"4"_s);
        form.date = QString::fromUtf8(c.date);
        saveCashOperation(env, form);
        // Each refused save shows exactly one error box, the one for its first fault.
        EXPECT_EQ(shown(), std::vector<ShownBox>{error(c.message)}) << c.receipt << " / " << c.expense;
        EXPECT_EQ(form.number, u"4"_s); // the form keeps what was typed
        EXPECT_EQ(form.receipt, QString::fromUtf8(c.receipt));
    }
    // No case stored a row.
    EXPECT_TRUE(cashRows().empty());

    BookForm bank = typed(u"250"_s, QString(), QString());
    saveBankOperation(env, bank);
    // For the bank, the text field holds the bank references, and an empty one gets its own
    // message.
    EXPECT_EQ(shown(), std::vector<ShownBox>{error("Indiquez les références bancaires (n° de chèque, n° virement etc..) !")});
}

TEST_F(BookTest, SavingStoresHundredthsListsTheLineAndProposesTheNextNumber)
{
    // "1 500", with its space, is accepted as an amount.
    BookForm form = typed(u"1 500"_s, QString(), u"VENTE COMPTOIR"_s);
    saveCashOperation(env, form);
    EXPECT_TRUE(dialogs.shown.empty());
    // An empty number takes the next one; the amount is stored as a whole number of hundredths.
    EXPECT_EQ(cashRows(), Rows({{u"1"_s, u"12/03/2026"_s, toDateNumText(u"12/03/2026"_s), u"150000"_s, u"0"_s, u"VENTE COMPTOIR"_s}}));
    // The list shows amounts with two decimals and spaces between thousands, and shows "0.00" for
    // the empty expense.
    EXPECT_EQ(form.list.rows, Rows({{u"1"_s, u"12/03/2026"_s, u"VENTE COMPTOIR"_s, u"1 500.00"_s, u"0.00"_s}}));
    EXPECT_EQ(form.list.alignmentOf(BOOK_NUMBER), ALIGN_CENTRE);
    EXPECT_EQ(form.list.alignmentOf(BOOK_EXPENSE), ALIGN_RIGHT);
    EXPECT_EQ(form.number, u"2"_s);
    EXPECT_EQ(form.receipt, QString());
    EXPECT_EQ(form.text, QString());
    EXPECT_EQ(form.date, u"12/03/2026"_s);
    EXPECT_EQ(form.newBalance, u"1 500.00"_s); // the position follows the book

    // A comma is taken as the decimal mark: 1 500.00 - 12.50 = 1 487.50.
    form.expense = u"12,5"_s;
    form.text = u"CAFE"_s;
    saveCashOperation(env, form);
    EXPECT_EQ(form.list.size(), 2);
    EXPECT_EQ(form.newBalance, u"1 487.50"_s);

    // Picking the first line and saving it again with another amount replaces its row and its
    // line; the displayed texts are accepted as typed amounts.
    selectCashListRow(env, form, 0);
    // Picking a line fills the form from its displayed texts, so the receipt comes back as "1
    // 500.00".
    EXPECT_EQ(form.number, u"1"_s);
    EXPECT_EQ(form.receipt, u"1 500.00"_s);
    EXPECT_EQ(form.text, u"VENTE COMPTOIR"_s);
    form.receipt = u"1 600.00"_s;
    form.date = u"13/03/2026"_s;
    saveCashOperation(env, form);
    EXPECT_TRUE(dialogs.shown.empty());
    EXPECT_EQ(form.list.rows[0], QStringList({u"1"_s, u"13/03/2026"_s, u"VENTE COMPTOIR"_s, u"1 600.00"_s, u"0.00"_s}));
    EXPECT_EQ(form.list.rows[1][BOOK_TEXT], u"CAFE"_s);
    // Saving under an existing number replaces that row: the receipt is now 160000 hundredths and
    // the date is the new one, with still two rows in the table.
    EXPECT_EQ(rows(DB_CAISSE, u"select rec,DateOp from fcaisse where NumOp=1"_s), Rows({{u"160000"_s, u"13/03/2026"_s}}));
    EXPECT_EQ(cashRows().size(), 2u);
}

TEST_F(BookTest, LoadingShowsTheOperationOrEmptyFieldsUnderTheNumber)
{
    // 98765 hundredths of expense, shown below as "987.65".
    addOperation(DB_BANK, 12, 0, 98765, u"VIREMENT N° 77"_s, u"05/03/2026"_s);
    BookForm form;
    form.date = u"14/03/2026"_s;
    form.number = u"12"_s;
    loadBankOperation(env, form);
    // The stored date replaces the one in the form.
    EXPECT_EQ(form.date, u"05/03/2026"_s);
    EXPECT_EQ(form.receipt, u"0.00"_s);
    EXPECT_EQ(form.expense, u"987.65"_s);
    EXPECT_EQ(form.text, u"VIREMENT N° 77"_s);

    form.number = u"13"_s;
    loadBankOperation(env, form);
    // An unknown number keeps the typed number and empties the operation's fields without a box.
    EXPECT_EQ(form.number, u"13"_s);
    EXPECT_EQ(form.expense, QString());
    EXPECT_EQ(form.text, QString());
    EXPECT_TRUE(dialogs.shown.empty());
}

TEST_F(BookTest, DeletingAsksFirstAndLeavesUnknownNumbersAlone)
{
    // Receipt 50.00 and expense 7.00.
    addOperation(DB_CAISSE, 1, 5000, 0, u"VENTE"_s);
    addOperation(DB_CAISSE, 2, 0, 700, u"CAFE"_s);
    BookForm form;
    form.showAll = true;
    showAllCashOperations(env, form);

    form.number = u"7"_s;
    // An unknown number is left alone without asking.
    deleteCashOperation(env, form);
    EXPECT_TRUE(dialogs.shown.empty());

    form.number = u"2"_s;
    // answers is the queue of replies the recording dialogs give, one per question.
    dialogs.answers = {Dialogs::Answer::No};
    deleteCashOperation(env, form);
    EXPECT_EQ(shown(), std::vector<ShownBox>{deletionQuestion()});
    EXPECT_EQ(cashRows().size(), 2u);

    dialogs.answers = {Dialogs::Answer::Yes};
    deleteCashOperation(env, form);
    EXPECT_EQ(cashRows().size(), 1u);
    EXPECT_EQ(form.list.size(), 1);
    EXPECT_EQ(form.number, u"2"_s); // the deleted number is free again
    // Only the 50.00 receipt remains, so the balance is 50.00.
    EXPECT_EQ(form.newBalance, u"50.00"_s);
}

TEST_F(BookTest, OpeningBalancesAreStoredWhateverTheirValueAndRefusedWhenNotAnAmount)
{
    BookForm cash;
    cash.opening = u"0,01"_s;
    saveCashOpeningBalance(env, cash);
    // The first one creates the row, with nothing in the bank.
    EXPECT_EQ(rows(DB_SITRES, u"select sicaisse,sibank from fSitres"_s), Rows({{u"1"_s, u"0"_s}}));
    EXPECT_EQ(cash.opening, u"0.01"_s);
    EXPECT_EQ(cash.newBalance, u"0.01"_s);

    cash.opening = u"1 250.50"_s;
    saveCashOpeningBalance(env, cash);
    BookForm bank;
    bank.opening = u"-300"_s;
    saveBankOpeningBalance(env, bank);
    // 1 250.50 and -300 become 125050 and -30000 hundredths, so a negative opening balance is
    // accepted.
    EXPECT_EQ(rows(DB_SITRES, u"select sicaisse,sibank from fSitres"_s), Rows({{u"125050"_s, u"-30000"_s}}));
    EXPECT_EQ(bank.newBalance, u"-300.00"_s);
    EXPECT_TRUE(dialogs.shown.empty());

    for (const char* text : {"abc", ""}) {
        cash.opening = QString::fromUtf8(text);
        saveCashOpeningBalance(env, cash);
        // A refused opening balance keeps the typed text in the form and leaves the stored value
        // as it was.
        EXPECT_EQ(shown(), std::vector<ShownBox>{error("Solde initial incorrect !")});
        EXPECT_EQ(cash.opening, QString::fromUtf8(text));
    }
    EXPECT_EQ(rows(DB_SITRES, u"select sicaisse from fSitres"_s), Rows({{u"125050"_s}}));
}

TEST_F(BookTest, TheBankTabShowsTheBankPosition)
{
    // 200000 hundredths is the 2 000.00 bank opening checked below.
    setOpeningBalances(10000, 200000);
    addOperation(DB_BANK, 1, 50000, 0, u"REMISE"_s);
    addPayment("fVerR", 1, 1, 2500, u"CHEQUE N° 4"_s);
    BookForm bank;
    refreshBankBalances(env, bank);
    EXPECT_EQ(bank.opening, u"2 000.00"_s);
    // 500.00 from the bank book plus the 25.00 received payment whose mode is "CHEQUE N° 4" give
    // 525.00, so that payment counts among the bank's receipts.
    EXPECT_EQ(bank.totalReceipts, u"525.00"_s);
    EXPECT_EQ(bank.totalExpenses, u"0.00"_s);
    EXPECT_EQ(bank.newBalance, u"2 525.00"_s);
}

} // namespace
