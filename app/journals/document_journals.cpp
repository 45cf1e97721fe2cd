/*
 * Builds a document journal's list from one SQL query over the line table that tableOf picks, then
 * appends a total row and sets the column alignments. The period, name and family are read from
 * the form as the window pulled them. The list, the progress value and the listed period are
 * written back into the form for the window to show.
 */
#include "journals/document_journals.h"

#include "common/amount.h"
#include "common/env.h"
#include "common/period.h"

namespace {

struct JournalTable {
    DbNumber db;
    QString table;
    // Which lines are listed besides the period and the filters.
    QString lines;
};

// A value outside the three journals gives an empty table name and a default database number.
JournalTable tableOf(DocumentJournal journal)
{
    switch (journal) {
    case DocumentJournal::Receptions: return {DB_BR, QStringLiteral("fBr"), QStringLiteral("d.Mnt > 0")};
    case DocumentJournal::Deliveries: return {DB_BL, QStringLiteral("fBL"), QStringLiteral("d.CodeProd <> 9999")};
    case DocumentJournal::Invoices: return {DB_FACV, QStringLiteral("facv"), QStringLiteral("d.Mnt > 0")};
    }
    return {};
}

const RowTone TOTAL_TONE{-1, 0xCDCDCD, accentOn({DJ_UNIT_PRICE, DJ_AMOUNT}), 0xB2CBF1};

} // namespace

int documentJournalProgressMaximum(DocumentJournal journal) { return journal == DocumentJournal::Invoices ? 300 : 800; }

void showDocumentJournal(Env& env, DocumentJournal journal, DocumentJournalForm& form)
{
    // The form is cleared before the period check, so a refused period or a failed query leaves an
    // empty list and the bar at zero.
    form.list.clear();
    form.progress = 0;
    const std::optional<Period> period = checkPeriod(env.dialogs, form.from, form.to, PeriodMessages::TrailingBlank);
    if (!period) return;
    form.listed = *period;

    // One pass over the period's lines (the DateNum index), each with its product and its
    // client-supplier found through their code indexes; the first row of a code counts.
    const JournalTable source = tableOf(journal);
    QString sql = QStringLiteral(
                      "SELECT d.DateDoc, d.Numdoc, ifnull(p.Prod, '%2'), d.Qte, d.Pu, d.Mnt, ifnull(c.CF, '%2') "
                      "FROM %1 d "
                      "LEFT JOIN fprod p ON p.rowid = (SELECT rowid FROM fprod WHERE Codeprod = d.CodeProd LIMIT 1) "
                      "LEFT JOIN fCF c ON c.rowid = (SELECT rowid FROM fCF WHERE CodeCF = d.CodeCF LIMIT 1) "
                      "WHERE d.DateNum >= ? AND d.DateNum <= ? AND d.CodeProd <> 9999 AND %3")
                      .arg(source.table, UNKNOWN_NAME, source.lines);
    // Placeholders are bound in order: the two bounds, then the name, then the family, each added
    // only with its own filter.
    QVariantList args{period->start, period->end};
    if (!form.name.isEmpty()) {
        sql += QStringLiteral(" AND c.CF = ?");
        args.append(form.name);
    }
    if (!form.family.isEmpty()) {
        sql += QStringLiteral(" AND p.fam = ?");
        args.append(form.family);
    }
    // Ordering by d.rowid last keeps the lines of one document in their stored order.
    sql += QStringLiteral(" ORDER BY d.DateNum, d.Numdoc, d.rowid");
    const QueryResult lines = env.store.queryChecked(source.db, sql, args);
    if (!lines.ok) return;

    Amount total;
    for (const QStringList& line : lines.rows) {
        const Amount amount = storedAmount(line[5]);
        // A single stored amount that is not valid makes the total invalid for good, and the check
        // below then drops the whole list.
        total += amount;
        form.list.append({line[0], line[1], line[2], formatAmount(storedAmount(line[3])), formatAmount(storedAmount(line[4])),
                          formatAmount(amount), line[6]});
    }
    if (!total.isValid()) {
        form.list.clear();
        env.dialogs.message(QStringLiteral("Erreur"), AMOUNT_TOO_LARGE);
        return;
    }
    form.progress = documentJournalProgressMaximum(journal);
    // The total label sits under P. U. and the total under MONTANT, the two cells that TOTAL_TONE
    // accents.
    form.list.append({QString(), QString(), QString(), QString(), QStringLiteral("TOTAL HT    "), formatAmount(total), QString()},
                     TOTAL_TONE);
    for (int column : {DJ_DATE, DJ_NUMBER, DJ_DESIGNATION, DJ_NAME}) setColumnAlignment(form.list, column, ALIGN_CENTRE);
    for (int column : {DJ_QUANTITY, DJ_UNIT_PRICE, DJ_AMOUNT}) setColumnAlignment(form.list, column, ALIGN_RIGHT);
}

QStringList documentJournalNames(Env& env, DocumentJournal journal)
{
    const JournalTable source = tableOf(journal);
    // Only names with at least one line in the journal's table are offered, sorted with the FRENCH
    // collation.
    const QueryResult names = env.store.queryChecked(
        source.db, QStringLiteral("SELECT CF FROM fCF WHERE EXISTS (SELECT 1 FROM %1 d WHERE d.CodeCF = fCF.CodeCF) ORDER BY CF COLLATE FRENCH").arg(source.table));
    QStringList list;
    for (const QStringList& row : names.rows) list.append(row[0]);
    return list;
}
