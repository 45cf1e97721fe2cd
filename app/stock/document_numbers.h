#pragma once
// What the numbered stock documents without a summary row (regularisations, purchase orders)
// share: their next number, the number a line is written under, the date check and the
// navigation between numbers.

#include <optional>
#include <QString>

#include "store/store.h"

struct Env;
struct ProgramState;

// A document table: its database, its name and the last number "Nouveau" proposed in this run.
struct NumberedTable {
    DbNumber db;
    const char* name;
    qint64 ProgramState::*lastNewNumber;
};

// max(numdoc) + 1; nothing when the statement failed (a failed maximum must never become 1).
std::optional<qint64> nextDocumentNumber(Env& env, const NumberedTable& table);
// Whether the document has rows; nothing when the statement failed.
std::optional<bool> documentHasRows(Env& env, const NumberedTable& table, qint64 number);
// The number a line is written under: the typed one when it is a number above 0, else the next
// free one, which the field then shows. Nothing when the statement failed.
std::optional<qint64> numberToWrite(Env& env, const NumberedTable& table, QString& numberField);
// The DateNum of a date the user typed: "Date incorrecte !" for a text that is not a date or
// not a real day (31/02).
std::optional<qint64> checkedDateNum(Env& env, const QString& date);

// The number the previous or next button leads to: one below (never under 1) or one above (never
// beyond the last number proposed by "Nouveau" in this run); nothing when there is none.
std::optional<qint64> numberBefore(const QString& numberField);
std::optional<qint64> numberAfter(Env& env, const NumberedTable& table, const QString& numberField);

// Shows the document of that number: `load` when it has rows, `clear` (an empty form under that
// number) when it has none; nothing changes when the statement failed.
template <typename Load, typename Clear>
void showDocumentNumber(Env& env, const NumberedTable& table, QString& numberField, qint64 number, Load load, Clear clear)
{
    const std::optional<bool> hasRows = documentHasRows(env, table, number);
    if (!hasRows) return;
    numberField = QString::number(number);
    if (*hasRows)
        load();
    else
        clear();
}
