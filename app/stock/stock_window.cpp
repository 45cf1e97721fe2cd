/*
 * Builds the stock window's nine working tabs and connects each one's keys, Return presses,
 * buttons, name boxes and line lists to free-function operations on that tab's form. Every action
 * is a closure stored in a per-tab table. Key events look up keys_, a row per event with a cell
 * per tab. Return scans returnSteps_ for the focused control. Selecting a tab runs
 * tabInitialisation_ and focuses firstField_. Printing or leaving a tab first consults
 * hasUnsavedSummary_ and saveSummary_. Closures hold env by reference and raw tab pointers, so Env
 * must outlive the window.
 */
#include "stock/stock_window.h"

#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>
#include <QTreeWidget>

#include "common/env.h"
#include "common/values.h"
#include "print/invoice_forms.h"
#include "print/stock_forms.h"
#include "reports/stock_report_printouts.h"
#include "stock/invoice_tab.h"
#include "stock/note_tab.h"
#include "stock/proforma_tab.h"
#include "stock/purchase_order_tab.h"
#include "stock/receptions_deliveries.h"
#include "stock/regularisation_tab.h"
#include "stock/stock.h"
#include "stock/stock_card_tab.h"
#include "stock/stock_journal_tab.h"
#include "widgets/form_widgets.h"
#include "widgets/name_box.h"
#include "widgets/screen_fonts.h"

// The operations of a sales document tab, each under the name its tab knows it by.
struct SalesDocumentOperations {
    using Operation = void (*)(Env&, InvoiceForm&);
    // The fields are positional, so the brace lists of INVOICE_TAB_OPERATIONS and
    // PROFORMA_TAB_OPERATIONS must give the operations in exactly this order.
    Operation newDocument, previous, next, validate, deleteLine, save, cancel;
    void (*selectRow)(Env&, InvoiceForm&, int);
    void (*print)(Env&, PrinterChoice&, const InvoiceForm&);
};

// Whether a tab's form differs from what is stored, read from the widgets as they stand.
template <typename TabT, typename Form>
std::function<bool()> unsavedCheck(Env& env, TabT* tab, bool (*check)(Env&, const Form&))
{
    // The check runs inside tab->apply, and its answer leaves that callback through the local
    // flag. env is held by reference, so the returned function is only usable while env lives.
    return [&env, tab, check] {
        bool unsaved = false;
        tab->apply([&] { unsaved = check(env, tab->form); });
        return unsaved;
    };
}

namespace {

// The shortcut events the tabs use; the others (F1, F4, Escape) do nothing anywhere.
const int KEY_EVENTS[] = {EV_F2, EV_F3, EV_F5, EV_F6, EV_F8, EV_F12, EV_ALT_DELETE};

// Fills a combo from the store on its first selection only. Later selections keep the items
// already there, and with them the user's current choice.
void fillIfEmpty(Env& env, QComboBox* box, QStringList (*fill)(Env&))
{
    // fill is called only when the box has no items, so it never runs twice on a filled box.
    if (box->count() == 0) setComboItems(box, fill(env));
}

using Action = std::function<void()>;

// An action running operations in turn on a tab's form.
template <typename TabT, typename Operation>
Action runOnForm(Env& env, TabT* tab, std::initializer_list<Operation> sequence)
{
    // The initializer_list is copied into a vector because its backing array ends with the full
    // expression that built it, while the action runs later on a click or key.
    return [&env, tab, steps = std::vector<Operation>(sequence)] {
        tab->apply([&] {
            // Steps run in the listed order inside one apply. For example {computeTotals,
            // saveSummary} totals the note before its summary is saved.
            for (Operation step : steps) step(env, tab->form);
        });
    };
}

// A reaction to a change the user makes, never to what an operation is showing.
Action userEdit(const FormTab* tab, const Action& action)
{
    return [tab, action] {
        // While the tab reports isBusy, the edit is ignored. This keeps changes an operation makes
        // to the widgets from triggering the action again.
        if (!tab->isBusy()) action();
    };
}

// A row picked in a line list, by a click or by moving along the list.
void onLinePicked(QObject* context, FormTab* tab, QTreeWidget* lines, const std::function<void(int)>& select)
{
    // A null item, as currentItemChanged can pass when the list empties, and any pick during
    // isBusy are both ignored.
    const auto pick = [tab, lines, select](QTreeWidgetItem* item) {
        if (!item || tab->isBusy()) return;
        // The row is the item's index among top-level items, so it matches the order in which the
        // lines are listed.
        const int row = lines->indexOfTopLevelItem(item);
        tab->apply([&] { select(row); });
    };
    // Both signals are connected so that a mouse click and a move with the keyboard each select
    // the row.
    QObject::connect(lines, &QTreeWidget::itemClicked, context, pick);
    QObject::connect(lines, &QTreeWidget::currentItemChanged, context, pick);
}

// Order: new, previous, next, validate line, delete line, save, cancel, select row, print, as
// SalesDocumentOperations declares them.
const SalesDocumentOperations INVOICE_TAB_OPERATIONS{
    newInvoice,  showPreviousInvoice, showNextInvoice,      validateInvoiceLine, deleteInvoiceLine,
    saveInvoice, cancelInvoice,       selectInvoiceListRow, printInvoice};
const SalesDocumentOperations PROFORMA_TAB_OPERATIONS{
    newProforma,  showPreviousProforma, showNextProforma,      validateProformaLine, deleteProformaLine,
    saveProforma, cancelProforma,       selectProformaListRow, printProforma};

} // namespace

// The window is a local, so it is destroyed as soon as run returns.
void openStockWindow(Env& env, int tabIndex)
{
    env.state.stockTabIndex = tabIndex;
    StockWindow window(env);
    window.run(tabIndex);
}

// showOnTab comes before showDocument so the tab is prepared first and the numbered document is
// loaded into it afterwards. exec then blocks until the window closes.
void openStockWindowOnDocument(Env& env, int tabIndex, qint64 number)
{
    env.state.stockTabIndex = tabIndex;
    StockWindow window(env);
    window.showOnTab(tabIndex);
    window.showDocument(tabIndex, number);
    window.exec();
}

// The title text and background colour go to the base window along with the dialogs; env is kept
// by reference for all the bound closures.
StockWindow::StockWindow(Env& env, QWidget* parent)
    : FunctionalWindow(QStringLiteral("Logiciel de gestion commerciale - Varkel 2020"), QColor(196, 187, 233), env.dialogs, parent), env_(env)
{
    // Font level 1 is for the window's content; the tab bar is switched to level 0 below.
    setFont(screenFont(1));
    // Taken once at opening: the time is shown on the reception and delivery tabs, the date
    // under "ARRETE AU" of the stock journals.
    const QString openingTime = env.clock.now().toString(QStringLiteral("hh:mm:ss"));
    const QString openingDate = dateText(env.clock.today());
    // Tabs are created without a parent; addTab below makes the tab widget their owner.
    reception_ = new ReceptionTab(openingTime);
    delivery_ = new DeliveryTab(openingTime);
    invoice_ = new InvoiceTab;
    proforma_ = new ProformaTab;
    regularisation_ = new RegularisationTab;
    purchaseCostJournal_ = new StockJournalTab(StockJournalTab::Valuation::PurchaseCost, openingDate);
    salePriceJournal_ = new StockJournalTab(StockJournalTab::Valuation::SalePrice, openingDate);
    stockCard_ = new StockCardTab;
    purchaseOrder_ = new PurchaseOrderTab;
    // The order of addTab must match the Tab enum, because tab indices are used as Tab values in
    // every table: reception is 0 and purchase order is 8.
    tabs()->addTab(reception_, QStringLiteral(" RECEPTION "));
    tabs()->addTab(delivery_, QStringLiteral(" LIVRAISON "));
    tabs()->addTab(invoice_, QStringLiteral(" FACTURE VENTE "));
    tabs()->addTab(proforma_, QStringLiteral(" FACTURE PROFORMA "));
    tabs()->addTab(regularisation_, QStringLiteral(" REGULARISATION MANUELLE DU STOCK "));
    tabs()->addTab(purchaseCostJournal_, QStringLiteral(" JOURNAL DE STOCK (PMP)"));
    tabs()->addTab(salePriceJournal_, QStringLiteral(" JOURNAL DE STOCK (Prix de vente)"));
    tabs()->addTab(stockCard_, QStringLiteral(" FICHE DE STOCK "));
    tabs()->addTab(purchaseOrder_, QStringLiteral(" BON DE COMMANDE "));
    // Any index from TAB_COUNT up falls outside the bounds checks of keyEvent, handlesKey, tabLeft
    // and tabSelected, so it has no keys, steps or initialisation.
    finishTabs();
    // Ten tab titles fit the width of the screen in the smallest font, closely set.
    tabs()->tabBar()->setFont(screenFont(0));
    tabs()->tabBar()->setStyleSheet(QStringLiteral("QTabBar::tab { padding: 4px 4px; }"));
    // findChildren searches recursively, so every date picker on every tab starts at today.
    for (QDateEdit* picker : findChildren<QDateEdit*>()) picker->setDate(env.clock.today());

    // Each shortcut row must exist before any setKeys call, because setKeys only writes into rows
    // already present. An event missing from KEY_EVENTS would be dropped silently.
    for (int event : KEY_EVENTS) keys_.push_back({event, {}});
    // The order of the bind calls matters in two ways: returnSteps_ is searched first-match-first,
    // and bindInvoiceBoxes rewrites the invoice tab's initialisation set by bindSalesDocumentTab.
    bindNoteTab(reception_, RECEPTION_OPERATIONS, printReceptionForm, TAB_RECEPTION);
    bindNoteTab(delivery_, DELIVERY_OPERATIONS, printDeliveryForm, TAB_DELIVERY);
    bindSalesDocumentTab(invoice_, INVOICE_TAB_OPERATIONS, TAB_INVOICE);
    bindSalesDocumentTab(proforma_, PROFORMA_TAB_OPERATIONS, TAB_PROFORMA);
    bindInvoiceBoxes();
    bindProformaPickList();
    bindDocumentsFromDocuments();
    bindRegularisationTab();
    bindPurchaseOrderTab();
    bindOtherTabs();
    bindStockReportTabs();
    // Installed after every setKeys so the shortcuts reach filled tables.
    installShortcuts(functionKeyShortcuts());
    // A new document starts with its partner; the reports with what they are drawn for, or
    // with the button that shows the one drawn for every product.
    firstField_ = {reception_->partner,       delivery_->partner,
                   invoice_->client,          proforma_->client,
                   regularisation_->product,  purchaseCostJournal_->family,
                   salePriceJournal_->showButton, stockCard_->product,
                   purchaseOrder_->supplier};
}

// Wires a reception or delivery tab. Operations must provide the function pointers named below,
// plus an Operation type and a partners list.
template <typename NoteTabT, typename Operations>
void StockWindow::bindNoteTab(NoteTabT* tab, const Operations& operations, PrintNote print, Tab index)
{
    Env& env = env_;
    const auto run = [&env, tab](std::initializer_list<typename Operations::Operation> sequence) {
        return runOnForm(env, tab, sequence);
    };
    // One save action serves F12, the save button and Return in payment or discount, so totals are
    // always recomputed just before the summary is saved.
    const Action save = run({operations.computeTotals, operations.saveSummary});
    // These two cells let printing, and leaving the tab, detect and save a summary that differs
    // from what is stored.
    hasUnsavedSummary_[index] = unsavedCheck(env, tab, operations.hasUnsavedSummary);
    saveSummary_[index] = save;
    // If the document is unsaved and still differs after saving, nothing is printed. The printer
    // receives stockFormData built from the form as it stands.
    const Action printNote = [this, tab, print, index] {
        if (!saveShownDocument(index)) return;
        tab->apply([&] { print(env_, printers(), stockFormData(tab->form)); });
    };
    // focus names one fixed widget. stay is an empty function, which returnPressed treats as
    // keeping the focus where it is.
    const auto focus = [](QWidget* widget) { return [widget] { return widget; }; };
    const std::function<QWidget*()> stay;

    // F8 gets no cell here, so it does nothing on reception and delivery.
    setKeys(index, {
                       {EV_F2, printNote},
                       {EV_F3, run({operations.cancel})},
                       {EV_F5, run({operations.validate})},
                       {EV_F6, run({operations.newNote})},
                       {EV_F12, save},
                       {EV_ALT_DELETE, run({operations.deleteLine})},
                   });

    // Return along the entry chain.
    returnSteps_.insert(returnSteps_.end(),
                        {
                            {tab->number, run({operations.load}), stay},
                            {tab->partner, run({operations.showBalance, operations.computeTotals}), focus(tab->product)},
                            {tab->family, {}, focus(tab->product)},
                            {tab->product, run({operations.showProduct}), focus(tab->quantity)},
                            {tab->quantity, {}, focus(tab->unitPrice)},
                            {tab->unitPrice, run({operations.validate}), stay},
                            {tab->payment, save, stay},
                            {tab->discount, save, focus(tab->paymentMode)},
                        });

    // Controls.
    onClick(tab->previousButton, run({operations.previous}));
    // Each button runs its single operation through the same runOnForm wrapper the keys use, so a
    // click and its shortcut behave the same.
    onClick(tab->nextButton, run({operations.next}));
    onClick(tab->validateButton, run({operations.validate}));
    onClick(tab->deleteButton, run({operations.deleteLine}));
    onClick(tab->newButton, run({operations.newNote}));
    onClick(tab->cancelButton, run({operations.cancel}));
    onClick(tab->printButton, printNote);
    onClick(tab->saveButton, save);
    // clearLine takes only the form, so this click bypasses run, which would pass env.
    onClick(tab->initialiseButton, [tab, clear = operations.clearLine] { tab->apply([&] { clear(tab->form); }); });
    // The selected row index is passed to the operation along with env and the form.
    onLinePicked(this, tab, tab->lines, [&env, tab, select = operations.selectRow](int row) { select(env, tab->form, row); });
    offerNames(tab->product, env.store, NameList::Products);
    offerNames(tab->partner, env.store, operations.partners);
    // Only the user's edits of the product box trigger productChanged, because userEdit skips them
    // while the tab is busy.
    onNameBoxEdited(tab->product, userEdit(tab, run({operations.productChanged})));
    onNameBoxEdited(tab->partner, userEdit(tab, run({operations.showBalance})));
    // The clicked button's group id is cast straight to PaymentOption, so the ids in the group
    // must be the option values.
    connect(tab->paymentOptions, &QButtonGroup::idClicked, this, [&env, tab, set = operations.setOption](int id) {
        tab->apply([&] { set(env, tab->form, static_cast<PaymentOption>(id)); });
    });

    // Selecting the tab starts a new document and fills the empty name lists.
    tabInitialisation_[index] = [&env, tab, operations] {
        // The closure holds its own copy of the operations struct, so it does not depend on the
        // caller's reference.
        tab->apply([&] {
            operations.newNote(env, tab->form);
        });
    };
}

// The invoice and proforma tabs: the same keys, Return steps and controls on their own
// operations. F2 prints on both (the proforma's button says so).
void StockWindow::bindSalesDocumentTab(SalesDocumentTab* tab, const SalesDocumentOperations& operations, Tab index)
{
    // run wraps a single operation, unlike the note tabs' list form.
    Env& env = env_;
    const auto run = [&env, tab](SalesDocumentOperations::Operation operation) { return runOnForm(env, tab, {operation}); };
    // Both sales tabs use invoiceHasUnsavedSummary, whatever their operations struct holds.
    hasUnsavedSummary_[index] = unsavedCheck(env, tab, invoiceHasUnsavedSummary);
    // Unlike the note tabs, saving here is the save operation alone, with no totals step before
    // it.
    saveSummary_[index] = run(operations.save);
    // The struct's print function is captured under the same name. The form is passed as it is,
    // with no conversion to stock form data.
    const Action print = [this, tab, print = operations.print, index] {
        if (!saveShownDocument(index)) return;
        tab->apply([&] { print(env_, printers(), tab->form); });
    };

    // As on the note tabs, F8 is left empty.
    setKeys(index, {
                       {EV_F2, print},
                       {EV_F3, run(operations.cancel)},
                       {EV_F5, run(operations.validate)},
                       {EV_F6, run(operations.newDocument)},
                       {EV_F12, run(operations.save)},
                       {EV_ALT_DELETE, run(operations.deleteLine)},
                   });

    // Return: the focused field's step; the operation says where the focus goes.
    for (const InvoiceField field :
         {InvoiceField::Number, InvoiceField::Client, InvoiceField::Address, InvoiceField::Rc, InvoiceField::Mf,
          InvoiceField::Art, InvoiceField::Nis, InvoiceField::Designation, InvoiceField::Quantity,
          InvoiceField::UnitPrice, InvoiceField::VatRate})
        returnSteps_.push_back(
            {tab->fieldWidget(field), [&env, tab, field] { tab->apply([&] { invoiceReturnPressed(env, tab->form, field); }); }, {}});

    // The controls mirror the key bindings operation for operation.
    onClick(tab->previousButton, run(operations.previous));
    onClick(tab->nextButton, run(operations.next));
    onClick(tab->validateButton, run(operations.validate));
    onClick(tab->deleteButton, run(operations.deleteLine));
    onClick(tab->newButton, run(operations.newDocument));
    onClick(tab->cancelButton, run(operations.cancel));
    onClick(tab->printButton, print);
    onClick(tab->saveButton, run(operations.save));
    onLinePicked(this, tab, tab->lines, [&env, tab, select = operations.selectRow](int row) { select(env, tab->form, row); });
    // Both sales tabs route their payment option clicks to chooseInvoicePaymentOption rather than
    // to a per-document operation.
    connect(tab->paymentOptions, &QButtonGroup::idClicked, this, [&env, tab](int id) {
        tab->apply([&] { chooseInvoicePaymentOption(env, tab->form, static_cast<PaymentOption>(id)); });
    });

    // For the invoice tab this is replaced later by bindInvoiceBoxes with the same newInvoice run.
    tabInitialisation_[index] = run(operations.newDocument);
}

// The invoice's name boxes, and the name lists its selection fills.
void StockWindow::bindInvoiceBoxes()
{
    // Runs after bindSalesDocumentTab, so its tabInitialisation_ assignment is the one that
    // remains.
    Env& env = env_;
    InvoiceTab* tab = invoice_;
    offerNames(tab->client, env.store, NameList::Clients);
    offerNames(tab->product, env.store, NameList::Products);
    // Reacts only to the user's own edits: a client change runs showInvoiceClient, a product
    // change keepInvoiceProduct.
    onNameBoxEdited(tab->client, userEdit(tab, runOnForm(env, tab, {showInvoiceClient})));
    onNameBoxEdited(tab->product, userEdit(tab, runOnForm(env, tab, {keepInvoiceProduct})));
    tabInitialisation_[TAB_INVOICE] = runOnForm(env, tab, {newInvoice});
}

// The proforma's type-ahead: typing in "Client:" or "Désignation:" refills the pick list, a
// click in it (or Return on an entry) takes the entry.
void StockWindow::bindProformaPickList()
{
    Env& env = env_;
    ProformaTab* tab = proforma_;
    // textEdited: only what the user types, never what an operation shows.
    connect(tab->client, &QLineEdit::textEdited, this, userEdit(tab, runOnForm(env, tab, {filterClientPickList})));
    // The designation filter mirrors the client filter above it, and is also ignored while the tab
    // is busy.
    connect(tab->designation, &QLineEdit::textEdited, this, userEdit(tab, runOnForm(env, tab, {filterProductPickList})));
    // The chosen row goes through apply like every other operation on the proforma form.
    const auto choose = [&env, tab](int row) { tab->apply([&] { choosePickListEntry(env, tab->form, row); }); };
    connect(tab->pickList, &QListWidget::itemClicked, this,
            [tab, choose](QListWidgetItem* item) { choose(tab->pickList->row(item)); });
    // Pushed after the sales Return steps, so it only takes effect when no earlier step's control
    // is, or contains, the focused widget.
    returnSteps_.push_back({tab->pickList, [tab, choose] { choose(tab->pickListRow()); }, {}});
}

// An invoice made from the proforma shown, then shown on the invoice tab; a delivery's lines
// taken into the invoice shown.
void StockWindow::bindDocumentsFromDocuments()
{
    // The proforma is saved first when it differs from what is stored; if it stays unsaved, no
    // invoice is made.
    onClick(proforma_->transformButton, [this] {
        if (!saveShownDocument(TAB_PROFORMA)) return;
        // Empty when transformProformaIntoInvoice returns no number; the window then stays on the
        // proforma.
        std::optional<qint64> made;
        proforma_->apply([&] { made = transformProformaIntoInvoice(env_, proforma_->form); });
        if (!made) return;
        // The tab is switched first, and the new invoice is then loaded by writing its number into
        // the form and calling loadInvoice.
        tabs()->setCurrentIndex(TAB_INVOICE);
        invoice_->apply([&] {
            invoice_->form.number = QString::number(*made);
            loadInvoice(env_, invoice_->form);
        });
    });
    // Takes the delivery's lines into the invoice through the same form wrapper as the other
    // operations.
    onClick(invoice_->takeDeliveryButton, runOnForm(env_, invoice_, {takeDeliveryIntoInvoice}));
}

// The close buttons of every tab that has one; the tabs whose operations come with their own
// work: their Return focus moves and the name lists their selection fills.
void StockWindow::bindOtherTabs()
{
    // The regularisation tab is absent from this list, so no close button is connected there.
    for (QToolButton* button : {reception_->closeButton, delivery_->closeButton, invoice_->closeButton, proforma_->closeButton,
                                purchaseCostJournal_->closeButton, salePriceJournal_->closeButton, stockCard_->closeButton,
                                purchaseOrder_->closeButton})
        connect(button, &QToolButton::clicked, this, &QWidget::close);

    Env& env = env_;
    for (QComboBox* box : {regularisation_->product, stockCard_->product, purchaseOrder_->product})
        offerNames(box, env.store, NameList::Products);
    offerNames(purchaseOrder_->supplier, env.store, NameList::ClientsSuppliers);
    // The family list is read from the store only on the first selection, through fillIfEmpty.
    tabInitialisation_[TAB_JOURNAL_PURCHASE_COST] = [&env, this] {
        fillIfEmpty(env, purchaseCostJournal_->family, fillStockJournalFamilyCombo);
    };
    tabInitialisation_[TAB_STOCK_CARD] = [&env, this] {
        // Each selection resets the stock card's start date to the first day of the current month,
        // even after the user has changed it.
        setDatePickerText(stockCard_->from, firstDayOfMonthText(env.clock.today()).text);
    };
}

void StockWindow::bindRegularisationTab()
{
    Env& env = env_;
    RegularisationTab* tab = regularisation_;
    using Operation = void (*)(Env&, RegularisationForm&);
    const auto run = [&env, tab](Operation operation) { return runOnForm(env, tab, {operation}); };
    // No F2 or F12 cell and no unsaved check are set, so regularisation has no print or save key,
    // and leaving the tab asks nothing.
    setKeys(TAB_REGULARISATION, {
                                    {EV_F3, run(cancelRegularisation)},
                                    {EV_F5, run(validateRegularisationLine)},
                                    {EV_F6, run(newRegularisation)},
                                    {EV_ALT_DELETE, run(deleteRegularisationLine)},
                                });
    // Same helper as on the note tabs: a function that always names one widget.
    const auto focus = [](QWidget* widget) { return [widget] { return widget; }; };
    returnSteps_.insert(returnSteps_.end(),
                        {
                            {tab->product, run(showRegularisationProduct), focus(tab->entered)},
                            // A line has an entry or an exit: an entry goes on to its reason.
                            {tab->entered, {},
                             [tab]() -> QWidget* { return hasEnteredQuantity(tab->entered->text()) ? tab->reason : tab->takenOut; }},
                            {tab->takenOut, {}, focus(tab->reason)},
                            {tab->reason, run(validateRegularisationLine), {}},
                        });
    // As on the other tabs, each button runs the same single operation as its key.
    onClick(tab->previousButton, run(previousRegularisation));
    onClick(tab->nextButton, run(nextRegularisation));
    onClick(tab->validateButton, run(validateRegularisationLine));
    onClick(tab->deleteButton, run(deleteRegularisationLine));
    onClick(tab->newButton, run(newRegularisation));
    onClick(tab->cancelButton, run(cancelRegularisation));
    // clearRegularisationLine takes only the form, so no env is captured.
    onClick(tab->initialiseButton, [tab] { tab->apply([tab] { clearRegularisationLine(tab->form); }); });
    onLinePicked(this, tab, tab->lines, [&env, tab](int row) { selectRegularisationListRow(env, tab->form, row); });
    onNameBoxEdited(tab->product, userEdit(tab, run(showRegularisationProduct)));
    // Every selection of the tab starts a new regularisation.
    tabInitialisation_[TAB_REGULARISATION] = [&env, tab] {
        tab->apply([&] {
            newRegularisation(env, tab->form);
        });
    };
}

// Printing here does not go through saveShownDocument, and no unsaved check is registered, so
// leaving the tab asks nothing.
void StockWindow::bindPurchaseOrderTab()
{
    Env& env = env_;
    PurchaseOrderTab* tab = purchaseOrder_;
    using Operation = void (*)(Env&, PurchaseOrderForm&);
    const auto run = [&env, tab](Operation operation) { return runOnForm(env, tab, {operation}); };
    const Action print = [this, tab] { tab->apply([&] { printPurchaseOrderForm(env_, printers(), tab->form); }); };
    // F12 gets no cell and no save button is connected on this tab.
    setKeys(TAB_PURCHASE_ORDER, {
                                    {EV_F2, print},
                                    {EV_F3, run(cancelPurchaseOrder)},
                                    {EV_F5, run(validatePurchaseOrderLine)},
                                    {EV_F6, run(newPurchaseOrder)},
                                    {EV_ALT_DELETE, run(deletePurchaseOrderLine)},
                                });
    const auto focus = [](QWidget* widget) { return [widget] { return widget; }; };
    returnSteps_.insert(returnSteps_.end(), {
                                                {tab->number, run(loadPurchaseOrder), {}},
                                                {tab->supplier, {}, focus(tab->product)},
                                                {tab->product, run(showPurchaseOrderProduct), focus(tab->quantity)},
                                                {tab->quantity, {}, focus(tab->unitPrice)},
                                                {tab->unitPrice, run(validatePurchaseOrderLine), {}},
                                            });
    // The controls repeat the key bindings, plus print, which has no save step before it.
    onClick(tab->previousButton, run(previousPurchaseOrder));
    onClick(tab->nextButton, run(nextPurchaseOrder));
    onClick(tab->validateButton, run(validatePurchaseOrderLine));
    onClick(tab->deleteButton, run(deletePurchaseOrderLine));
    onClick(tab->newButton, run(newPurchaseOrder));
    onClick(tab->cancelButton, run(cancelPurchaseOrder));
    onClick(tab->printButton, print);
    // The selected row index is passed with env and the form to selectPurchaseOrderListRow.
    onLinePicked(this, tab, tab->lines, [&env, tab](int row) { selectPurchaseOrderListRow(env, tab->form, row); });
    onNameBoxEdited(tab->product, userEdit(tab, run(purchaseOrderProductChanged)));
    // Every selection of the tab starts a new purchase order.
    tabInitialisation_[TAB_PURCHASE_ORDER] = [&env, tab] {
        tab->apply([&] {
            newPurchaseOrder(env, tab->form);
        });
    };
}

// The two stock journals and the stock card: F8 and their "(#F8) Afficher" list, F2 and their
// "(#F2) Imprimer" print; a sort box of a journal, or its "Sous le stock minimum", lists it again
// at once.
void StockWindow::bindStockReportTabs()
{
    Env& env = env_;
    // The generic lambda is instantiated once per tab type, so the journals and the card share one
    // binding. It returns the show action so callers can reuse it.
    const auto bind = [this, &env](auto* tab, Tab index, auto showOperation, auto printOperation) {
        const Action showList = runOnForm(env, tab, {showOperation});
        const Action printList = [this, &env, tab, printOperation] { tab->apply([&] { printOperation(env, printers(), tab->form); }); };
        setKeys(index, {{EV_F8, showList}, {EV_F2, printList}});
        onClick(tab->showButton, showList);
        onClick(tab->printButton, printList);
        return showList;
    };
    // The list is redrawn with the same action as F8 whenever the journal emits relistRequested.
    connect(purchaseCostJournal_, &StockJournalTab::relistRequested, this,
            bind(purchaseCostJournal_, TAB_JOURNAL_PURCHASE_COST, showStockJournalPmp, printStockJournalPmp));
    connect(salePriceJournal_, &StockJournalTab::relistRequested, this,
            bind(salePriceJournal_, TAB_JOURNAL_SALE_PRICE, showStockJournalSalePrice, printStockJournalSalePrice));
    // The stock card's show action is not reconnected here, so it has no automatic relist.
    bind(stockCard_, TAB_STOCK_CARD, showStockCard, printStockCard);
}

// Any index other than reception or delivery is ignored. The number is written as decimal text
// into the form before the load.
void StockWindow::showDocument(int tabIndex, qint64 number)
{
    if (tabIndex != TAB_RECEPTION && tabIndex != TAB_DELIVERY) return;
    const QString shown = QString::number(number);
    if (tabIndex == TAB_RECEPTION)
        reception_->apply([&] {
            reception_->form.number = shown;
            loadReception(env_, reception_->form);
        });
    else
        delivery_->apply([&] {
            delivery_->form.number = shown;
            loadDelivery(env_, delivery_->form);
        });
}

// For each pair, its action replaces the current tab's cell in the row of that event. A later call
// for the same tab and event overwrites an earlier one.
void StockWindow::setKeys(Tab index, std::initializer_list<std::pair<int, Action>> keys)
{
    for (const auto& [event, action] : keys)
        for (KeyRow& row : keys_)
            if (row.event == event) row.byTab[index] = action;
}

// The action is copied into the connection, so a temporary passed here stays valid.
void StockWindow::onClick(QAbstractButton* button, const Action& action)
{
    connect(button, &QAbstractButton::clicked, this, [action] { action(); });
}

// The first row with a matching event decides. An out-of-range tab, or an event with no row,
// answers false.
bool StockWindow::handlesKey(int tab, int event) const
{
    if (tab < 0 || tab >= TAB_COUNT) return false;
    for (const KeyRow& row : keys_)
        if (row.event == event) return static_cast<bool>(row.byTab[tab]);
    return false;
}

// Return bypasses the key table, so it works the same on every tab through returnSteps_.
void StockWindow::keyEvent(int event)
{
    if (event == EV_RETURN) {
        returnPressed();
        return;
    }
    // -1 (no tab) and TAB_COUNT or above are ignored.
    const int tab = tabs()->currentIndex();
    if (tab < 0 || tab >= TAB_COUNT) return;
    for (const KeyRow& row : keys_)
        if (row.event == event && row.byTab[tab]) row.byTab[tab]();
}

// The first step whose control is the focused widget, or an ancestor of it, wins. For example,
// focus inside an editable combo's line edit matches that combo's step.
void StockWindow::returnPressed()
{
    QWidget* focused = QApplication::focusWidget();
    if (!focused) return;
    for (const ReturnStep& step : returnSteps_) {
        if (step.control != focused && !step.control->isAncestorOf(focused)) continue;
        // next is evaluated only after the action, so a chooser like regularisation's sees the
        // widgets as the action left them.
        if (step.action) step.action();
        if (step.next)
            if (QWidget* next = step.next()) next->setFocus(Qt::TabFocusReason);
        // A matching step ends the search even when it has neither action nor next.
        return;
    }
}

// An empty check, as on every tab without a registered summary, counts as nothing unsaved.
bool StockWindow::hasUnsavedDocument(Tab index) const
{
    return hasUnsavedSummary_[index] && hasUnsavedSummary_[index]();
}

// Success is judged by checking again after saving, not by anything the save reports. For example,
// a save that leaves the difference in place returns false.
bool StockWindow::saveShownDocument(Tab index)
{
    if (!hasUnsavedDocument(index)) return true;
    saveSummary_[index]();
    return !hasUnsavedDocument(index);
}

// Out-of-range indexes are ignored. Answering no leaves the document unsaved, and the switch is
// not blocked in either case.
void StockWindow::tabLeft(int index)
{
    if (index < 0 || index >= TAB_COUNT) return;
    const Tab tab = static_cast<Tab>(index);
    if (hasUnsavedDocument(tab)
        && env_.dialogs.askYesNo(QStringLiteral("Confirmation"), QStringLiteral("Enregistrer les modifications du document ?")))
        saveSummary_[tab]();
}

// The index is stored even when it is out of range, before the check. Initialisation runs before
// the focus moves, so the first field is focused on the freshly prepared form.
void StockWindow::tabSelected(int index)
{
    env_.state.stockTabIndex = index;
    if (index < 0 || index >= TAB_COUNT) return;
    if (tabInitialisation_[index]) tabInitialisation_[index]();
    if (firstField_[index]) firstField_[index]->setFocus(Qt::OtherFocusReason);
}
