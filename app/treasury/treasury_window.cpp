/*
 * Builds the treasury window's eight working tabs and ties each tab's keys, Return steps, buttons
 * and edits to its operations through dispatch_. The constructor creates the tabs, sets their
 * dates and calls one bind function per kind of tab. Each bind records per-tab key actions, Return
 * steps and an initialisation that tabSelected runs when the tab is chosen. Actions run operations
 * on a tab's form inside the tab's apply, and reactions to edits go through userEdit, so they do
 * nothing while the tab is busy. Cumulative statement rows lead to their documents through
 * openDocumentFromStatement, which uses the openingDocument_ and quietTabChange_ flags against
 * repeated clicks and tab initialisation.
 */
#include "treasury/treasury_window.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>

#include "common/amount.h"
#include "common/env.h"
#include "common/values.h"
#include "print/statement_printouts.h"
#include "reports/profit_margin_report.h"
#include "stock/stock.h"
#include "stock/stock_window.h"
#include "treasury/book_tab.h"
#include "treasury/global_balance_tab.h"
#include "treasury/margin_tab.h"
#include "treasury/payment_receipt.h"
#include "treasury/payment_tab.h"
#include "treasury/statement_links.h"
#include "treasury/statement_tab.h"
#include "treasury/statements.h"
#include "widgets/form_widgets.h"
#include "widgets/list_table.h"
#include "widgets/name_box.h"
#include "widgets/screen_fonts.h"

namespace {

using Action = WindowDispatch::Action;

// An action running operations in turn on a tab's form.
template <typename TabT, typename Operation>
Action runOnForm(Env& env, TabT* tab, std::initializer_list<Operation> sequence)
{
    // The initializer_list is copied into a vector because its backing array does not outlive this
    // call. env is captured by reference, so it must outlive the action. The steps run in order
    // inside a single apply.
    return [&env, tab, steps = std::vector<Operation>(sequence)] {
        tab->apply([&] {
            for (Operation step : steps) step(env, tab->form);
        });
    };
}

// A reaction to a change the user makes, never to what an operation is showing.
Action userEdit(const FormTab* tab, const Action& action)
{
    return [tab, action] {
        // Busy is checked each time the signal fires, not when the reaction is bound.
        if (!tab->isBusy()) action();
    };
}

std::function<QWidget*()> focusOn(QWidget* widget)
{
    // A Return step whose next focus is one fixed widget.
    return [widget] { return widget; };
}

} // namespace

void openTreasuryWindow(Env& env, int tabIndex)
{
    // The window lives on the stack; exec returns when it is closed, and it is destroyed then.
    TreasuryWindow window(env);
    window.open(tabIndex);
    window.exec();
}

// dispatch_ has one row per working tab. keyEvent indexes it by the current tab index, so the
// addTab order below must follow the Tab enum.
TreasuryWindow::TreasuryWindow(Env& env, QWidget* parent)
    : FunctionalWindow(QStringLiteral("Logiciel de gestion commerciale - Trésorerie"), QColor(187, 214, 233), env.dialogs, parent),
      env_(env), dispatch_(TAB_COUNT)
{
    setFont(screenFont(1));
    cash_ = new BookTab(cashTabCaptions());
    bank_ = new BookTab(bankTabCaptions());
    received_ = new PaymentTab(QStringLiteral("VERSEMENT RECU"));
    issued_ = new PaymentTab(QStringLiteral("VERSEMENT EMIS"));
    detailedStatement_ = new StatementTab(StatementTab::Kind::Detailed);
    cumulativeStatement_ = new StatementTab(StatementTab::Kind::Cumulative);
    globalBalances_ = new GlobalBalanceTab;
    margin_ = new MarginTab;
    tabs()->addTab(cash_, QStringLiteral(" OPERATIONS DE CAISSE "));
    tabs()->addTab(bank_, QStringLiteral(" OPERATIONS BANCAIRES "));
    tabs()->addTab(received_, QStringLiteral(" VERSEMENT RECU"));
    tabs()->addTab(issued_, QStringLiteral(" VERSEMENT EMIS"));
    tabs()->addTab(detailedStatement_, QStringLiteral("FICHE CLIENT-FOURNISSEUR (détails)"));
    tabs()->addTab(cumulativeStatement_, QStringLiteral("FICHE CLIENT-FOURNISSEUR (cumul)"));
    tabs()->addTab(globalBalances_, QStringLiteral(" ETAT GLOBAL DES SOLDES"));
    tabs()->addTab(margin_, QStringLiteral(" MARGE BENEFICIAIRE"));
    finishTabs();
    // The tab titles in the smallest font, closely set; a screen too narrow for all nine
    // scrolls them.
    tabs()->tabBar()->setFont(screenFont(0));
    tabs()->tabBar()->setStyleSheet(QStringLiteral("QTabBar::tab { padding: 4px 4px; }"));

    // Periods start on the first day of the month; every other date is today.
    for (QDateEdit* picker : findChildren<QDateEdit*>()) picker->setDate(env.clock.today());
    const QString monthStart = firstDayOfMonthText(env.clock.today()).text;
    for (QDateEdit* picker : {detailedStatement_->from, cumulativeStatement_->from, margin_->from})
        setDatePickerText(picker, monthStart);

    bindBookTab(cash_, CASH_BOOK_OPERATIONS, TAB_CASH);
    bindBookTab(bank_, BANK_BOOK_OPERATIONS, TAB_BANK);
    bindPaymentTab(received_, RECEIVED_PAYMENT_OPERATIONS, TAB_RECEIVED);
    bindPaymentTab(issued_, ISSUED_PAYMENT_OPERATIONS, TAB_ISSUED);
    bindStatementTabs();
    bindMarginTab();

    std::vector<Shortcut> shortcuts = functionKeyShortcuts();
    // F9 is bound only on the cash and bank tabs, to save the opening balance.
    shortcuts.push_back({QKeySequence(Qt::Key_F9), EV_F9});
    installShortcuts(shortcuts);
}

void TreasuryWindow::open(int tabIndex)
{
    // Both positions are shown at once, whatever the tab.
    cash_->apply([this] { refreshCashBalances(env_, cash_->form); });
    bank_->apply([this] { refreshBankBalances(env_, bank_->form); });
    // Opening on a tab is selecting it: a new number, the lists, the defaults and the focus.
    showOnTab(tabIndex);
}

void TreasuryWindow::bindBookTab(BookTab* tab, const BookOperations& operations, Tab index)
{
    Env& env = env_;
    // Wraps runOnForm for this tab, so each key, button and step below runs its operations on
    // tab->form.
    const auto run = [&env, tab](std::initializer_list<BookOperations::Operation> sequence) {
        return runOnForm(env, tab, sequence);
    };
    const Action save = run({operations.save});

    setKeys(index, {
                       {EV_F5, save},
                       {EV_F6, run({operations.newOperation})},
                       {EV_F9, run({operations.saveOpeningBalance})},
                       {EV_ALT_DELETE, run({operations.deleteOperation})},
                   });

    // Return along the entry fields: a receipt of a whole unit or more goes on to the motive,
    // none to the expense.
    dispatch_.addReturnStep(tab->number, run({operations.load}));
    dispatch_.addReturnStep(tab->date, {}, focusOn(tab->receipt));
    // A receipt that does not parse also goes to the expense.
    dispatch_.addReturnStep(tab->receipt, {}, [tab]() -> QWidget* {
        const TypedAmount receipt = parseTypedAmount(tab->receipt->text());
        return receipt.ok() && receipt.value.units() > 0 ? tab->text : tab->expense;
    });
    dispatch_.addReturnStep(tab->expense, {}, focusOn(tab->text));
    dispatch_.addReturnStep(tab->text, save);

    onClick(tab->validateButton, save);
    onClick(tab->newButton, run({operations.newOperation}));
    onClick(tab->deleteButton, run({operations.deleteOperation}));
    onClick(tab->refreshButton, run({operations.saveOpeningBalance}));
    onClick(tab->closeButton, [this] { close(); });
    connect(tab->showAll, &QCheckBox::toggled, this, userEdit(tab, run({operations.showAll})));
    // Row picks are ignored while the tab is busy; the selectRow operation is copied into the
    // connection.
    connect(tab->list, &ListTable::rowPicked, this, [&env, tab, select = operations.selectRow](int row) {
        if (!tab->isBusy()) tab->apply([&] { select(env, tab->form, row); });
    });

    // Selecting the tab: the list emptied with its box cleared, the position, a new operation.
    dispatch_.setTabInitialisation(index, [&env, tab, operations] {
        tab->apply([&] {
            tab->form.showAll = false;
            tab->form.list.clear();
            operations.refreshBalances(env, tab->form);
            operations.newOperation(env, tab->form);
        });
    });
}

void TreasuryWindow::bindPaymentTab(PaymentTab* tab, const PaymentOperations& operations, Tab index)
{
    Env& env = env_;
    const auto run = [&env, tab](std::initializer_list<PaymentOperations::Operation> sequence) {
        return runOnForm(env, tab, sequence);
    };
    const Action save = run({operations.save});
    // The payment kind is copied in, so the receipt printed matches the tab it was bound for.
    const Action print = [this, tab, kind = operations.kind] {
        tab->apply([&] { printPaymentReceipt(env_, printers(), kind, tab->form); });
    };

    setKeys(index, {
                       {EV_F2, print},
                       {EV_F5, save},
                       {EV_F6, run({operations.newPayment})},
                       {EV_ALT_DELETE, run({operations.deletePayment})},
                   });

    // Return path: number loads and goes to amount; date goes to name; name shows the balances and
    // goes to amount; then mode, observations, and finally the save.
    dispatch_.addReturnStep(tab->number, run({operations.load}), focusOn(tab->amount));
    dispatch_.addReturnStep(tab->date, {}, focusOn(tab->name));
    dispatch_.addReturnStep(tab->name, run({operations.showBalances}), focusOn(tab->amount));
    dispatch_.addReturnStep(tab->amount, {}, focusOn(tab->mode));
    dispatch_.addReturnStep(tab->mode, {}, focusOn(tab->observations));
    dispatch_.addReturnStep(tab->observations, save);

    onClick(tab->validateButton, save);
    onClick(tab->newButton, run({operations.newPayment}));
    onClick(tab->deleteButton, run({operations.deletePayment}));
    onClick(tab->printButton, print);
    onClick(tab->previousButton, run({operations.previous}));
    onClick(tab->nextButton, run({operations.next}));
    onClick(tab->refreshButton, run({operations.showBalances}));
    onClick(tab->closeButton, [this] { close(); });
    // The balances follow the name and the amount as they are typed.
    offerNames(tab->name, env.store, NameList::ClientsSuppliers);
    onNameBoxEdited(tab->name, userEdit(tab, run({operations.showBalances})));
    connect(tab->amount, &QLineEdit::textEdited, this, userEdit(tab, run({operations.showBalances})));

    // Selecting the tab starts a new payment; openDocumentFromStatement raises quietTabChange_ to
    // skip this.
    dispatch_.setTabInitialisation(index, [&env, tab, operations] {
        tab->apply([&] {
            operations.newPayment(env, tab->form);
        });
    });
}

// The statement and global balance tabs: F8 and "(#F8) Afficher" build the list, F2 and
// "(#F2) Imprimer" print it as shown; Return in the name box shows the statement. The names of
// the boxes are read the first time a tab is shown; the rows of the cumulative statement lead to
// their documents.
void TreasuryWindow::bindStatementTabs()
{
    Env& env = env_;
    for (StatementTab* tab : {detailedStatement_, cumulativeStatement_}) {
        const bool detailed = tab->kind == StatementTab::Kind::Detailed;
        const Tab index = detailed ? TAB_DETAILED_STATEMENT : TAB_CUMULATIVE_STATEMENT;
        // The build and print functions are picked per tab kind when binding, so the lambdas need
        // no test of the kind when they run.
        const Action show = [&env, tab, build = detailed ? buildDetailedStatement : buildCumulativeStatement] {
            tab->apply([&] { build(env, tab->form); });
        };
        const Action print = [this, tab, printOut = detailed ? printDetailedStatement : printCumulativeStatement] {
            tab->apply([&] { printOut(env_, printers(), tab->form); });
        };
        setKeys(index, {{EV_F2, print}, {EV_F8, show}});
        onClick(tab->showButton, show);
        onClick(tab->printButton, print);
        onClick(tab->closeButton, [this] { close(); });
        dispatch_.addReturnStep(tab->clientSupplier, show);
        offerNames(tab->clientSupplier, env.store, NameList::ClientsSuppliers);
        // Selecting a statement tab only focuses the name box; the list and fields shown stay as
        // they were.
        dispatch_.setTabInitialisation(index, [&env, tab] {
            tab->clientSupplier->setFocus(Qt::TabFocusReason);
        });
    }
    // A row of the cumulative statement clicked, or Return on it, leads to its document once the
    // click is over: the stock window runs its own loop, which inside a mouse press would never
    // get the mouse, and one click opens one window. Moving along the list opens nothing.
    ListTable* list = cumulativeStatement_->list;
    // Out-of-range rows and clicks made while a document is being opened are dropped. The label is
    // copied when the click happens, because the list can change before the deferred call runs.
    const auto openRow = [this, list](int row) {
        const ListView& rows = list->rows();
        if (openingDocument_ || row < 0 || row >= rows.size()) return;
        openingDocument_ = true;
        // A zero-delay timer runs the opening after the current event has been handled. The flag
        // clears once openDocumentFromStatement returns.
        QTimer::singleShot(0, this, [this, label = rows.rows[static_cast<size_t>(row)].value(CS_LABEL)] {
            openDocumentFromStatement(label);
            openingDocument_ = false;
        });
    };
    connect(list, &QAbstractItemView::clicked, this, [list, openRow](const QModelIndex& index) { openRow(list->rowOf(index)); });
    // Return opens the current row; an invalid current index gives a row that openRow rejects.
    dispatch_.addReturnStep(list, [list, openRow] { openRow(list->rowOf(list->currentIndex())); });

    GlobalBalanceTab* global = globalBalances_;
    // F8 and the show button rebuild the whole report from the current filter boxes.
    const Action show = runOnForm(env, global, {buildGlobalBalances});
    const Action print = [this, global] { global->apply([&] { printGlobalBalances(env_, printers(), global->form); }); };
    setKeys(TAB_GLOBAL_BALANCES, {{EV_F2, print}, {EV_F8, show}});
    onClick(global->showButton, show);
    onClick(global->printButton, print);
    onClick(global->closeButton, [this] { close(); });
    // The global balances are not rebuilt on selection; only the show button gets the focus.
    dispatch_.setTabInitialisation(TAB_GLOBAL_BALANCES, [global] { global->showButton->setFocus(Qt::TabFocusReason); });
}

void TreasuryWindow::bindMarginTab()
{
    Env& env = env_;
    MarginTab* tab = margin_;
    const Action show = runOnForm(env, tab, {showProfitMargin});
    const Action print = [this, tab] { tab->apply([&] { printProfitMargin(env_, printers(), tab->form); }); };
    setKeys(TAB_MARGIN, {{EV_F2, print}, {EV_F8, show}});
    onClick(tab->showButton, show);
    onClick(tab->printButton, print);
    onClick(tab->closeButton, [this] { close(); });
    // Both family controls are routed through userEdit, so the changes an operation makes to them
    // do not trigger these reactions again.
    connect(tab->allFamilies, &QCheckBox::toggled, this, userEdit(tab, [tab] { tab->apply([tab] { chooseAllFamilies(tab->form); }); }));
    connect(tab->family, &QComboBox::editTextChanged, this, userEdit(tab, [tab] { tab->apply([tab] { chooseFamily(tab->form); }); }));
    dispatch_.setTabInitialisation(TAB_MARGIN, [&env, tab] {
        tab->apply([&] {
            // The family list is filled the first time the tab is selected and kept after that.
            // The focus is set outside the apply.
            if (tab->form.familyItems.isEmpty()) tab->form.familyItems = fillStockJournalFamilyCombo(env);
        });
        tab->family->setFocus(Qt::TabFocusReason);
    });
}

void TreasuryWindow::openDocumentFromStatement(const QString& label)
{
    // statementLink reads the kind and the document number from the row's label.
    const StatementLink link = statementLink(label);
    switch (link.kind) {
    case StatementLink::None:
        return;
    case StatementLink::Delivery:
    case StatementLink::Reception: {
        const int stockTab = link.kind == StatementLink::Delivery ? StockWindow::TAB_DELIVERY : StockWindow::TAB_RECEPTION;
        // A recorded opener, when set, replaces opening the stock window.
        if (openStockDocument_)
            openStockDocument_(stockTab, link.number);
        else
            openStockWindowOnDocument(env_, stockTab, link.number);
        return;
    }
    case StatementLink::ReceivedPayment:
        // Nothing is shown unless the payment access code is given.
        if (!askPaymentAccessCode(env_)) return;
        // The flag is raised only around the tab change, so that tabSelected skips the
        // initialisation, which would start a new payment, before the number is set and loaded.
        quietTabChange_ = true;
        tabs()->setCurrentIndex(TAB_RECEIVED);
        quietTabChange_ = false;
        received_->apply([&] {
            received_->form.number = QString::number(link.number);
            loadReceivedPayment(env_, received_->form);
        });
        return;
    }
}

void TreasuryWindow::setKeys(Tab index, std::initializer_list<std::pair<int, Action>> keys)
{
    // Each pair fills one cell of the tab's key table; handlesKey reports the filled cells.
    for (const auto& [event, action] : keys) dispatch_.setKey(index, event, action);
}

void TreasuryWindow::onClick(QAbstractButton* button, const Action& action)
{
    // The action is copied into the connection, and the clicked flag is ignored.
    connect(button, &QAbstractButton::clicked, this, [action] { action(); });
}

// Keys go to the current tab's row of the dispatch table.
void TreasuryWindow::keyEvent(int event) { dispatch_.keyEvent(tabs()->currentIndex(), event); }

void TreasuryWindow::tabSelected(int index)
{
    // Runs the tab's initialisation unless a statement row is switching tabs itself.
    if (!quietTabChange_) dispatch_.initialiseTab(index);
}
