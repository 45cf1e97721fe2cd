/*
 * Implements the received and issued payment tabs once, parameterised by a PaymentRules record
 * that gives the table, the ProgramState member holding the highest number the tab knows, and the
 * sign a payment puts on the balance. The public functions near the end only pick RECEIVED or
 * ISSUED and forward to the shared routines, and the two PaymentOperations tables bundle them for
 * the tab code. Every routine edits the PaymentForm in place: loading fills it from the payment
 * table and fCF, and saving validates, writes inside a transaction and then reloads. Loading, and
 * therefore saving, ends in showBalances. Previous and next depend on lastKnownNumber, which only
 * newPayment and a committed save set.
 */
#include "treasury/payments.h"

#include <algorithm>

#include "common/amount.h"
#include "common/env.h"
#include "common/values.h"
#include "stock/stock.h"
#include "treasury/balances.h"
#include "treasury/entries.h"

namespace {

// What tells a payment issued from a payment received.
struct PaymentRules {
    PaymentKind kind;
    QString table;
    // Member pointer read and written as env.state.*lastKnownNumber, so both kinds run the same
    // code against separate counters.
    qint64 ProgramState::*lastKnownNumber;
    int direction; // what the payment does to the client-supplier's balance: -1 received, +1 issued
};

// With direction -1, a received payment of 150.00 on a balance of 1000.00 gives a new balance of
// 850.00.
const PaymentRules RECEIVED{PaymentKind::Received, QStringLiteral("fVerR"), &ProgramState::lastKnownReceivedPaymentNumber, -1};
const PaymentRules ISSUED{PaymentKind::Issued, QStringLiteral("fVerE"), &ProgramState::lastKnownIssuedPaymentNumber, 1};

// Any kind other than Received maps to ISSUED.
const PaymentRules& rulesOf(PaymentKind kind) { return kind == PaymentKind::Received ? RECEIVED : ISSUED; }

// The statement text with the payment table in it (ours, never typed).
QString sql(const PaymentRules& r, const char* statement) { return QString::fromLatin1(statement).arg(r.table); }

// Both newPayment and a save without a number add one to this to get the number they use.
qint64 highestNumber(Env& env, const PaymentRules& r)
{
    return integerValue(env.store.scalar(DB_VER, sql(r, "select MAX(numdoc) from %1")));
}

// Callers read the row by position: columns 1 and 2 give the date text, 3 the client-supplier
// code, 4 the amount, 5 the mode and 6 the observations.
QueryResult storedPayment(Env& env, const PaymentRules& r, qint64 number)
{
    return env.store.queryChecked(DB_VER, sql(r, "select * from %1 where numdoc=?"), {number});
}

// Empties everything but the date and the type, and puts ESPECE back as the mode.
void clearForm(PaymentForm& form)
{
    const QString date = form.date;
    const QString relation = form.relation;
    // Assigning a default form resets every other field to its initializer, including the balances
    // and the focus, so the two kept values must be saved first and put back afterwards.
    form = PaymentForm();
    form.date = date;
    form.relation = relation;
}

void showBalances(Env& env, const PaymentRules& r, PaymentForm& form)
{
    const ClientSupplierBalance account = computeClientSupplierBalance(env, form.name);
    if (!account.found || !account.ok) {
        // A name without an account has no movements; a balance that cannot be counted shows none.
        form.oldBalance = form.newBalance = account.found ? QString() : formatAmount(Amount());
        return;
    }
    // The stored payment of that number is already in the balance when it is this
    // client-supplier's: it is taken out, and the amount on the form put in.
    Amount without = account.balance;
    // Only a positive number is looked up, and the stored code in column 3 is compared with the
    // account's code as integers. For example, an issued payment of 200.00 stored in a balance of
    // 1000.00 gives 800.00 without it; typing 250.00 then shows a new balance of 1050.00.
    if (const qint64 number = typedNumber(form.number); number > 0) {
        const QueryResult stored = storedPayment(env, r, number);
        if (!stored.isEmpty() && integerValue(stored.first(3)) == integerValue(account.code))
            without -= Amount::fromCents(r.direction * storedAmount(stored.first(4)).cents());
    }
    const TypedAmount typed = parseTypedAmount(form.amount);
    // An amount that does not parse, or is zero or negative, counts as 0.00, so the new balance
    // then equals the old one.
    const Amount amount = typed.ok() && typed.value.cents() > 0 ? typed.value : Amount();
    form.oldBalance = formatAmount(without);
    form.newBalance = formatAmount(without + Amount::fromCents(r.direction * amount.cents()));
}

void newPayment(Env& env, const PaymentRules& r, PaymentForm& form)
{
    clearForm(form);
    // Reading the highest number here is what lets next reach it. If the highest is 41, the form
    // gets 42, and next moves from 40 to 41 but no further.
    const qint64 highest = highestNumber(env, r);
    env.state.*r.lastKnownNumber = highest;
    form.number = QString::number(highest + 1);
    form.focus = PaymentField::Name;
}

// Shows the payment of that number; false (and nothing changed) when there is none.
bool loadNumber(Env& env, const PaymentRules& r, PaymentForm& form, qint64 number)
{
    const QueryResult found = storedPayment(env, r, number);
    if (found.isEmpty()) return false;
    // The date is overwritten just below. The relation kept by clearForm stays when the account is
    // missing or its type is none of the three constants.
    clearForm(form);
    form.number = QString::number(number);
    form.date = storedDateText(found.first(2), found.first(1));
    form.amount = formatAmount(storedAmount(found.first(4)));
    form.mode = found.first(5);
    form.observations = found.first(6);
    // When column 3 matches no fCF row, the name and particulars stay empty, and the balances are
    // then computed for an empty name.
    const QueryResult account = env.store.queryChecked(DB_CF, QStringLiteral("SELECT * FROM fCF where codeCF=?"), {found.first(3)});
    if (!account.isEmpty()) {
        form.name = account.first(CS_NAME);
        form.address = account.first(CS_ADDRESS);
        form.telephone = account.first(CS_TELEPHONE);
        form.tradeRegister = account.first(CS_TRADE_REGISTER);
        form.taxIdentification = account.first(CS_TAX_IDENTIFICATION);
        form.taxArticle = account.first(CS_TAX_ARTICLE);
        form.statisticalNumber = account.first(CS_STATISTICAL_NUMBER);
        const QString relation = account.first(CS_RELATION);
        if (relation == RELATION_CLIENT || relation == RELATION_SUPPLIER || relation == RELATION_BOTH) form.relation = relation;
    }
    // This runs after the name and amount are set, because the balances depend on both.
    showBalances(env, r, form);
    return true;
}

void load(Env& env, const PaymentRules& r, PaymentForm& form)
{
    // A number that is not positive leaves the form as it is, just as a number with no stored
    // payment does.
    if (const qint64 number = typedNumber(form.number); number > 0) loadNumber(env, r, form, number);
}

// Shows the payment of that number, or an empty form under it: never another payment's details
// beside a number.
void showNumber(Env& env, const PaymentRules& r, PaymentForm& form, qint64 number)
{
    // Unlike loadNumber, a missing payment still moves the form to that number, with the date and
    // type kept.
    if (loadNumber(env, r, form, number)) return;
    clearForm(form);
    form.number = QString::number(number);
}

void previous(Env& env, const PaymentRules& r, PaymentForm& form)
{
    // At 5 the form shows 4; at 1 the result is 0 and nothing happens.
    const qint64 number = integerValue(form.number) - 1;
    if (number >= 1) showNumber(env, r, form, number);
}

void next(Env& env, const PaymentRules& r, PaymentForm& form)
{
    const qint64 number = integerValue(form.number);
    // With 41 known, from 40 the form shows 41, or an empty form under 41 if that payment is gone;
    // from 41 it stays.
    if (number < env.state.*r.lastKnownNumber) showNumber(env, r, form, number + 1);
}

bool isAcceptedMode(const QString& mode)
{
    // The prefix test lets "CHEQUE N° 123" pass. "A TERME", although the mode list offers it, is
    // refused when saving.
    return mode.startsWith(QStringLiteral("ESPECE")) || mode.startsWith(QStringLiteral("CHEQUE"))
           || mode.startsWith(QStringLiteral("VIREMENT"));
}

// A name not in fCF becomes a client-supplier with the particulars typed on the form. Its code,
// empty when the statement failed.
QString createClientSupplier(Env& env, const PaymentForm& form)
{
    // An empty code stops here, before any insert.
    const QString code = nextClientSupplierCode(env);
    if (code.isEmpty()) return {};
    const bool created = env.store.updateChecked(
        DB_CF, QStringLiteral("insert into fCF (CodeCF,CF,ad,tel,rc,mf,art,nis,si,typecf) values (?,?,?,?,?,?,?,?,?,?)"),
        {code, form.name, form.address, form.telephone, form.tradeRegister, form.taxIdentification, form.taxArticle,
         form.statisticalNumber, 0, form.relation});
    return created ? code : QString();
}

void save(Env& env, const PaymentRules& r, PaymentForm& form)
{
    // refuse returns void, so each "return refuse(...)" both shows the message and ends the save.
    const auto refuse = [&env](const QString& message) { env.dialogs.message(ERROR_TITLE, message); };
    qint64 number = typedNumber(form.number);
    // A form without a number takes the highest stored number plus one at save time (for example
    // 42 after 41), written back to the form.
    if (number <= 0) {
        number = highestNumber(env, r) + 1;
        form.number = QString::number(number);
    }
    const qint64 dateNum = storableDateNum(form.date);
    if (dateNum < 0) return refuse(QStringLiteral("Date incorrecte !"));
    if (form.name.trimmed().isEmpty()) return refuse(QStringLiteral("Saisissez ou sélectionnez un Client-fournisseur!"));
    const TypedAmount amount = parseTypedAmount(form.amount);
    // An amount too large gets its own message before the general amount check.
    if (amount.status == TypedAmount::TooLarge) return refuse(AMOUNT_TOO_LARGE);
    // A payment counts from one whole unit.
    if (!amount.ok() || amount.value.units() <= 0) return refuse(QStringLiteral("Montant versé incorrect !"));
    // An empty mode and a mode outside the accepted ones get separate messages.
    if (form.mode.isEmpty()) return refuse(QStringLiteral("Indiquez le mode d'encaissement !"));
    if (!isAcceptedMode(form.mode)) return refuse(QStringLiteral("Mode de payement incorrect !"));

    // A name typed wrong would open a new account and leave the payment out of the right one:
    // a new client-supplier is created only when the user says so.
    const QueryResult known = env.store.queryChecked(DB_CF, QStringLiteral("SELECT CodeCF FROM fCF where CF=?"), {form.name});
    // A failed lookup ends the save with nothing written.
    if (!known.ok) return;
    // A name counts as new only when no fCF row has exactly that text.
    const bool created = known.isEmpty();
    if (created
        && !env.dialogs.askYesNo(QStringLiteral("Confirmation"),
                                 QStringLiteral("Le client-fournisseur %1 n'existe pas. Voulez-vous le créer ?").arg(form.name))) {
        // Declining the creation puts the focus back on the name so it can be corrected.
        form.focus = PaymentField::Name;
        return;
    }

    // fCF and the payment tables share a connection: a new client-supplier and its payment are
    // stored together or not at all.
    Transaction guard(env.store, DB_VER);
    // Without an active transaction nothing is written.
    if (!guard.isActive()) return;
    const QString code = created ? createClientSupplier(env, form) : known.first(0);
    // Returning here, or at the checks below, leaves the transaction uncommitted.
    if (code.isEmpty()) return;
    const QueryResult existing = storedPayment(env, r, number);
    if (!existing.ok) return;
    // Whether the number is already stored decides between insert and update, so saving under a
    // stored number overwrites that payment. The amount is stored in cents.
    const bool written =
        existing.isEmpty()
            ? env.store.updateChecked(DB_VER, sql(r, "Insert into %1 (numdoc,DateDoc,DateNum,CodeCF,Mnt,Modep,obs) values (?,?,?,?,?,?,?)"),
                                      {number, form.date, dateNum, code, amount.value.cents(), form.mode, form.observations})
            : env.store.updateChecked(DB_VER, sql(r, "Update %1 set datedoc=?,datenum=?,codeCF=?,Mnt=?,modep=?,obs=? where numdoc=?"),
                                      {form.date, dateNum, code, amount.value.cents(), form.mode, form.observations, number});
    // The counter is raised only after the commit succeeds.
    if (!written || !guard.commit()) return;
    // The payment just stored is known: the next button reaches it again.
    env.state.*r.lastKnownNumber = std::max(env.state.*r.lastKnownNumber, number);
    // Reloading shows the payment as stored, together with its balances.
    loadNumber(env, r, form, number);
}

void deletePayment(Env& env, const PaymentRules& r, PaymentForm& form)
{
    const qint64 number = typedNumber(form.number);
    if (number <= 0) {
        env.dialogs.message(ERROR_TITLE, QStringLiteral("N° de l'opération incorrect ! (Sélectionnez le n° de l'opération à supprimer)"));
        return;
    }
    // A number with no stored payment just empties the form without asking. A failed query, a
    // declined confirmation or a failed delete leaves the form as it is, and lastKnownNumber is
    // never lowered.
    const QueryResult existing = storedPayment(env, r, number);
    if (!existing.ok) return;
    if (!existing.isEmpty()) {
        if (!confirmDeletion(env)) return;
        if (!env.store.updateChecked(DB_VER, sql(r, "delete from %1 where numdoc=?"), {number})) return;
    }
    clearForm(form);
}

} // namespace

void newReceivedPayment(Env& env, PaymentForm& form) { newPayment(env, RECEIVED, form); }
void newIssuedPayment(Env& env, PaymentForm& form) { newPayment(env, ISSUED, form); }
void loadReceivedPayment(Env& env, PaymentForm& form) { load(env, RECEIVED, form); }
void loadIssuedPayment(Env& env, PaymentForm& form) { load(env, ISSUED, form); }
void saveReceivedPayment(Env& env, PaymentForm& form) { save(env, RECEIVED, form); }
void saveIssuedPayment(Env& env, PaymentForm& form) { save(env, ISSUED, form); }
void deleteReceivedPayment(Env& env, PaymentForm& form) { deletePayment(env, RECEIVED, form); }
void deleteIssuedPayment(Env& env, PaymentForm& form) { deletePayment(env, ISSUED, form); }
void previousReceivedPayment(Env& env, PaymentForm& form) { previous(env, RECEIVED, form); }
void nextReceivedPayment(Env& env, PaymentForm& form) { next(env, RECEIVED, form); }
void previousIssuedPayment(Env& env, PaymentForm& form) { previous(env, ISSUED, form); }
void nextIssuedPayment(Env& env, PaymentForm& form) { next(env, ISSUED, form); }
void showReceivedPaymentBalances(Env& env, PaymentForm& form) { showBalances(env, RECEIVED, form); }
void showIssuedPaymentBalances(Env& env, PaymentForm& form) { showBalances(env, ISSUED, form); }

// Any difference in the parsed amount, the mode, the observations, the exact date text or the
// client-supplier name gives false, as does a number with no stored payment.
bool showsStoredPayment(Env& env, PaymentKind kind, const PaymentForm& form)
{
    const qint64 number = typedNumber(form.number);
    if (number <= 0) return false;
    const QueryResult stored = storedPayment(env, rulesOf(kind), number);
    if (stored.isEmpty()) return false;
    const TypedAmount amount = parseTypedAmount(form.amount);
    if (!amount.ok() || amount.value != storedAmount(stored.first(4)) || form.mode != stored.first(5)
        || form.observations != stored.first(6) || form.date != storedDateText(stored.first(2), stored.first(1)))
        return false;
    const QueryResult account = env.store.queryChecked(DB_CF, QStringLiteral("SELECT CF FROM fCF where codeCF=?"), {stored.first(3)});
    return !account.isEmpty() && account.first(0) == form.name;
}

// Aggregate initialization is positional, so the order must follow the fields of
// PaymentOperations: kind, then new, load, save, delete, previous, next and balances.
const PaymentOperations RECEIVED_PAYMENT_OPERATIONS{PaymentKind::Received,   newReceivedPayment,      loadReceivedPayment,
                                                    saveReceivedPayment,      deleteReceivedPayment,   previousReceivedPayment,
                                                    nextReceivedPayment,      showReceivedPaymentBalances};
const PaymentOperations ISSUED_PAYMENT_OPERATIONS{PaymentKind::Issued,    newIssuedPayment,     loadIssuedPayment,
                                                  saveIssuedPayment,      deleteIssuedPayment,  previousIssuedPayment,
                                                  nextIssuedPayment,      showIssuedPaymentBalances};
