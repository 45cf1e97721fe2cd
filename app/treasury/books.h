#pragma once
// The cash book (fcaisse) and the bank book (fbank): the receipts into and expenses out of the
// till or the account that no delivery, reception or payment records, one numbered operation
// per row, and the opening balances of both kept in the single row of fSitres. The two books
// are twins: the same form, numbering, checks and list; they differ in their table, the third
// field (the motive of a cash operation, the bank references of a bank one) and the position
// they show.

#include <QString>

#include "common/list_view.h"

struct Env;

// The entry fields of a book tab, for the focus.
enum class BookField { None, Number, Date, Receipt, Expense, Text };

// Columns of the operation list.
enum BookColumn { BOOK_NUMBER, BOOK_DATE, BOOK_TEXT, BOOK_RECEIPT, BOOK_EXPENSE };

// The cash or bank tab as the user sees it.
struct BookForm {
    QString number;
    QString date; // dd/mm/yyyy
    QString receipt;
    QString expense;
    QString text; // "Motif:" of the cash, "Références bancaires:" of the bank

    bool showAll = false; // "Afficher toutes les opérations ..."
    ListView list;

    // The position: SOLDE INITIAL is typed (F9 stores it), the three others are computed.
    QString opening;
    QString totalReceipts;
    QString totalExpenses;
    QString newBalance;

    BookField focus = BookField::None; // where the keyboard focus goes next
};

// F6: empties the entry fields (the date stays), proposes max(NumOp) + 1, focus on the receipt.
void newCashOperation(Env& env, BookForm& form);
// Return in the number field: the operation of that number, or empty fields under it.
void loadCashOperation(Env& env, BookForm& form);
// F5: checks the fields, then updates the operation of that number or adds it (an empty or
// unusable number takes the next one). The list shows the change, the position is counted
// again and a new operation is proposed.
void saveCashOperation(Env& env, BookForm& form);
// Alt+Delete: asks, then deletes the operation of that number; nothing for a number without one.
void deleteCashOperation(Env& env, BookForm& form);
// Every operation, by number.
void listCashOperations(Env& env, BookForm& form);
// The show-all box was ticked (every operation is listed) or cleared (the list is emptied).
void showAllCashOperations(Env& env, BookForm& form);
// F9: stores SOLDE INITIAL as the opening cash balance, then shows the position again.
void saveCashOpeningBalance(Env& env, BookForm& form);
// The four figures of the position.
void refreshCashBalances(Env& env, BookForm& form);
// A row of the list was picked: its cells into the entry fields.
void selectCashListRow(Env& env, BookForm& form, int row);

void newBankOperation(Env& env, BookForm& form);
void loadBankOperation(Env& env, BookForm& form);
void saveBankOperation(Env& env, BookForm& form);
void deleteBankOperation(Env& env, BookForm& form);
void listBankOperations(Env& env, BookForm& form);
void showAllBankOperations(Env& env, BookForm& form);
void saveBankOpeningBalance(Env& env, BookForm& form);
void refreshBankBalances(Env& env, BookForm& form);
void selectBankListRow(Env& env, BookForm& form, int row);

// Stores a typed opening balance of the till or the account; false, after its message, when it
// is no amount.
bool storeCashOpeningBalance(Env& env, const QString& typed);
bool storeBankOpeningBalance(Env& env, const QString& typed);

// Every operation of one book, for the code that handles both alike.
struct BookOperations {
    using Operation = void (*)(Env&, BookForm&);
    Operation newOperation, load, save, deleteOperation, showAll, saveOpeningBalance, refreshBalances;
    void (*selectRow)(Env&, BookForm&, int);
};
extern const BookOperations CASH_BOOK_OPERATIONS;
extern const BookOperations BANK_BOOK_OPERATIONS;
