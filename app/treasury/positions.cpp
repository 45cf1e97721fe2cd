#include "treasury/positions.h"

#include "common/env.h"

namespace {

// What makes up one position: the fSitres column of its opening balance, its book (both sides
// summed in one pass), what was paid at deliveries and at receptions, and the payments received
// and issued. The conditions on the documents are those of their partial indexes (bl.sql,
// br.sql), so each sum reads only the rows it adds.
struct PositionStatements {
    int openingColumn;
    DbNumber bookDb;
    const char* book;
    const char* delivered;
    const char* received;
    const char* paymentsIn;
    const char* paymentsOut;
};

const PositionStatements CASH{
    0,
    DB_CAISSE,
    "SELECT sum(CASE WHEN rec>0 THEN rec END), sum(CASE WHEN dep>0 THEN dep END) FROM fcaisse",
    "SELECT sum(ver) FROM fbl where ver>0 and modep='ESPECE'",
    "SELECT sum(ver) FROM fbr where ver>0 and modep='ESPECE'",
    "SELECT SUM(mnt) FROM fverR where modep='ESPECE'",
    "SELECT SUM(mnt) FROM fverE where modep='ESPECE'",
};

// Deliveries and receptions on credit count nowhere; payments always count somewhere, so only
// the exact cash mode keeps one out of the bank.
const PositionStatements BANK{
    1,
    DB_BANK,
    "SELECT sum(CASE WHEN rec>0 THEN rec END), sum(CASE WHEN dep>0 THEN dep END) FROM fbank",
    "SELECT sum(ver) FROM fbl where ver>0 and modep<>'ESPECE' and modep<>'A TERME'",
    "SELECT sum(ver) FROM fbr where ver>0 and modep<>'ESPECE' and modep<>'A TERME'",
    "SELECT SUM(mnt) FROM fverR where modep<>'ESPECE'",
    "SELECT SUM(mnt) FROM fverE where modep<>'ESPECE'",
};

TreasuryPosition computePosition(Env& env, const PositionStatements& statements)
{
    bool ok = true;
    const auto query = [&](DbNumber db, const char* sql) {
        const QueryResult result = env.store.queryChecked(db, QString::fromLatin1(sql));
        ok = ok && result.ok;
        return result;
    };
    // No row, or a NULL sum, counts as 0.00.
    const auto sum = [&](DbNumber db, const char* sql) { return storedAmount(query(db, sql).first(0)); };

    TreasuryPosition position;
    position.opening = storedAmount(query(DB_SITRES, "SELECT * FROM fSitres").first(statements.openingColumn));
    const QueryResult book = query(statements.bookDb, statements.book);
    position.receipts = storedAmount(book.first(0)) + sum(DB_BL, statements.delivered) + sum(DB_VER, statements.paymentsIn);
    position.expenses = storedAmount(book.first(1)) + sum(DB_BR, statements.received) + sum(DB_VER, statements.paymentsOut);
    position.balance = position.opening + position.receipts - position.expenses;
    // A figure beyond the bound leaves the balance invalid too.
    position.ok = ok && position.balance.isValid();
    return position;
}

} // namespace

TreasuryPosition computeCashBalance(Env& env) { return computePosition(env, CASH); }

TreasuryPosition computeBankBalance(Env& env) { return computePosition(env, BANK); }
