#pragma once
// The treasury window: the cash and bank books, the payments received and issued, the
// client-supplier statements, the global balances and the profit margin, each on its tab, and
// a last tab " FERMER" that closes the window. Keys, Return and the controls reach the current
// tab's operations through the window's dispatch tables.

#include <functional>

#include "widgets/functional_window.h"
#include "widgets/window_dispatch.h"

struct Env;
struct BookOperations;
struct PaymentOperations;
class QAbstractButton;
class BookTab;
class GlobalBalanceTab;
class MarginTab;
class PaymentTab;
class StatementTab;

// Opens the treasury window on a tab (0 cash ... 7 margin) and returns when it is closed.
void openTreasuryWindow(Env& env, int tabIndex);

class TreasuryWindow final : public FunctionalWindow {
    Q_OBJECT
public:
    enum Tab {
        TAB_CASH,
        TAB_BANK,
        TAB_RECEIVED,
        TAB_ISSUED,
        TAB_DETAILED_STATEMENT,
        TAB_CUMULATIVE_STATEMENT,
        TAB_GLOBAL_BALANCES,
        TAB_MARGIN,
        TAB_COUNT // the " FERMER" tab
    };

    explicit TreasuryWindow(Env& env, QWidget* parent = nullptr);

    // Shows the window on a tab, initialised as selecting it does (without the loop).
    void open(int tabIndex);

    BookTab* cashTab() const { return cash_; }
    BookTab* bankTab() const { return bank_; }
    PaymentTab* receivedTab() const { return received_; }
    PaymentTab* issuedTab() const { return issued_; }
    StatementTab* detailedStatementTab() const { return detailedStatement_; }
    StatementTab* cumulativeStatementTab() const { return cumulativeStatement_; }
    GlobalBalanceTab* globalBalanceTab() const { return globalBalances_; }
    MarginTab* marginTab() const { return margin_; }

    // Whether a shortcut event does something on a tab (its cell of the key table is filled).
    bool handlesKey(int tab, int event) const { return dispatch_.handlesKey(tab, event); }

    // A row of the cumulative statement was picked: a delivery or reception row opens the stock
    // window on that document (this window waits), a payment received shows it on its tab
    // behind the payment access code; other rows do nothing.
    void openDocumentFromStatement(const QString& label);

    // What opens a delivery or reception of a statement row (tests record it instead):
    // the stock window's tab and the document's number.
    void setStockDocumentOpener(std::function<void(int tab, qint64 number)> opener) { openStockDocument_ = std::move(opener); }

protected:
    void keyEvent(int event) override;
    void tabSelected(int index) override;

private:
    using Action = WindowDispatch::Action;

    void bindBookTab(BookTab* tab, const BookOperations& operations, Tab index);
    void bindPaymentTab(PaymentTab* tab, const PaymentOperations& operations, Tab index);
    void bindStatementTabs();
    void bindMarginTab();
    void setKeys(Tab index, std::initializer_list<std::pair<int, Action>> keys);
    void onClick(QAbstractButton* button, const Action& action);

    Env& env_;
    BookTab* cash_;
    BookTab* bank_;
    PaymentTab* received_;
    PaymentTab* issued_;
    StatementTab* detailedStatement_;
    StatementTab* cumulativeStatement_;
    GlobalBalanceTab* globalBalances_;
    MarginTab* margin_;

    std::function<void(int, qint64)> openStockDocument_;

    WindowDispatch dispatch_;
    // While a statement row shows a payment: changing to its tab starts no new payment.
    bool quietTabChange_ = false;
    // A statement row is leading to its document: further clicks wait for it.
    bool openingDocument_ = false;
};
