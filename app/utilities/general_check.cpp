/*
 * Runs the general check of the data in eight fixed stages, each one adding fault lines to the
 * form's results and filling its own span of the progress bar. Check holds the environment, the
 * form and the index of the current stage; stage() must come before each stage's work, because
 * advance() scales progress inside the stage last started. Stage 0 runs the SQLite integrity and
 * table check on every Data file. Stages 1 to 6 go through forEachRow, which hands the per-row
 * checks only the rows that an SQL condition cannot vouch for. Stage 7 looks for documents that
 * lack either their lines or their totals row. A failed read ends only the table being read.
 */
#include "utilities/general_check.h"

#include <functional>
#include <limits>

#include <QDir>

#include "common/env.h"
#include "common/values.h"
#include "utilities/data_copies.h"

namespace {

// The default action of a fault line; damaged files get "A restaurer" instead.
const QString TO_CORRECT = QStringLiteral("A corriger");
// Stage i spans 1 + i*STAGE up to (i+1)*STAGE: stage 3 starts at 3001 and ends at 4000.
constexpr int STAGE = 1000; // each of the eight stages moves the bar by this much
constexpr int SLICE = 5000; // rows read at a time

class Check {
public:
    Check(Env& env, GeneralCheckForm& form) : env_(env), form_(form) {}

    // Starts stage `index` (0 to 7) with its status line.
    void stage(int index, const QString& status)
    {
        // Kept so that advance() knows which span to fill.
        stage_ = index;
        form_.progress.setStatus(status);
        form_.progress.set(1 + index * STAGE);
    }

    // `done` of `total` items of the current stage.
    void advance(qint64 done, qint64 total) { form_.progress.setWithin(1 + stage_ * STAGE, (stage_ + 1) * STAGE, done, total); }

    // The value is appended straight after the message, which is why the messages end in "===>> ";
    // `where` names the table or the document.
    void fault(const QString& where, const QString& message, const QString& value = {}, const QString& action = TO_CORRECT)
    {
        form_.results.append({where, message + value, action});
    }
    // One line when `value` is not a number.
    void numeric(const QString& where, const QString& value, const QString& message)
    {
        // Whether the text counts as a number is left to isNumericText.
        if (!isNumericText(value)) fault(where, message, value);
    }

    // Calls `check` with the columns of every row of a table that may hold a fault. `sound`
    // is an SQL condition true only of rows where every check passes (whole numbers stored as
    // integers, dates in their exact form...): those are left in the engine, so years of
    // documents are walked in a moment; the checks themselves judge every other row. Rows are
    // read in slices by rowid, never the whole table at once. A failed read has shown the
    // "Erreur" box; the check goes on with the next table.
    void forEachRow(DbNumber db, const QString& table, const QString& columns, const QString& sound,
                    const std::function<void(const QStringList&)>& check)
    {
        // Used only as the denominator of the progress, never as a bound on the reads.
        const qint64 last = integerValue(env_.store.scalar(db, QStringLiteral("select max(rowid) from ") + table));
        // Keyset paging on rowid. The coalesce counts a condition that comes out NULL, for
        // instance on a NULL column, as not sound, so that row still reaches the checks.
        const QString sql = QStringLiteral("select rowid, %1 from %2 where rowid>? and not coalesce((%3), 0) "
                                           "order by rowid limit %4")
                                .arg(columns, table, sound)
                                .arg(SLICE);
        // Starts below every possible rowid, so the first slice begins at the lowest one, even a
        // negative one.
        qint64 after = std::numeric_limits<qint64>::min();
        for (;;) {
            const QueryResult slice = env_.store.queryChecked(db, sql, {after});
            if (!slice.ok) return;
            for (const QStringList& row : slice.rows) {
                // The next slice starts just past the last rowid handed to the check.
                after = row.value(0).toLongLong();
                // The rowid is dropped, so the check sees the columns in the order of `columns`.
                check(row.mid(1));
            }
            // A short slice is the last one: 12000 candidate rows come in slices of 5000, 5000 and
            // 2000, and the third ends the loop; exactly 10000 rows cost one extra, empty read.
            if (slice.size() < SLICE) break;
            // Progress follows the rowid and not a row count, so the rows skipped as sound still
            // move the bar: a slice ending at rowid 6000 of 12000 puts the bar halfway through the
            // stage.
            advance(after, last);
        }
        // Fills the stage even when the last slice was short or the table was empty.
        advance(1, 1);
    }

    Env& env() { return env_; }

private:
    Env& env_;
    GeneralCheckForm& form_;
    int stage_ = 0;
};

void checkFiles(Check& check)
{
    const Store& store = check.env().store;
    const qint64 count = static_cast<qint64>(databaseFiles().size());
    qint64 done = 0;
    for (const DatabaseFile& file : databaseFiles()) {
        // Checks the files in the Data folder under the store's root, one at a time, in the order
        // of databaseFiles.
        const QString path = QDir(store.folder()).filePath(QStringLiteral("Data/") + QString::fromLatin1(file.fileName));
        const QString fault = checkDatabaseFile(path, file.number);
        if (!fault.isEmpty())
            check.fault(relativePath(file.number), QStringLiteral("Fichier endommagé !  ===>> "), fault, QStringLiteral("A restaurer"));
        check.advance(++done, count);
    }
}

// SQL conditions of values that surely pass the checks.
QString wholeNumbers(std::initializer_list<const char*> columns)
{
    // A number stored as real or as text is not vouched for: {"Qi", "Pa"} gives
    // "typeof(Qi)='integer' and typeof(Pa)='integer'", and any other row goes to isNumericText.
    QStringList tests;
    for (const char* column : columns) tests.append(QStringLiteral("typeof(%1)='integer'").arg(QString::fromLatin1(column)));
    return tests.join(QStringLiteral(" and "));
}
// NULL gives NULL here, which forEachRow counts as not sound.
QString filled(const char* column) { return QStringLiteral("length(%1)>0").arg(QString::fromLatin1(column)); }
// dd/mm/yyyy with a day, a month and a year the date check accepts.
QString validDate(const char* column)
{
    // The glob fixes the shape, and the two-digit ranges compare as text: "15/07/2020" passes,
    // while "32/07/2020" fails on the day and goes to isValidDate. Rows that fail here may still
    // pass isValidDate and give no fault.
    return QStringLiteral("%1 glob '[0-3][0-9]/[01][0-9]/[0-9][0-9][0-9][0-9]' and substr(%1,1,2) between '01' and '31' "
                          "and substr(%1,4,2) between '01' and '12' and substr(%1,7,4)>='2014'")
        .arg(QString::fromLatin1(column));
}

void checkProducts(Check& check)
{
    const QString where = QStringLiteral("table des produits");
    // Every row this condition accepts must pass every check in the lambda; a row it refuses is
    // only checked, not reported.
    const QString sound = wholeNumbers({"Codeprod", "Qi", "Pa", "Pvd", "Pvg"}) + QStringLiteral(" and ") + filled("Prod");
    // p follows the column list: p[0] is Codeprod and p[5] is Pvg.
    check.forEachRow(DB_PROD, QStringLiteral("fprod"), QStringLiteral("Codeprod, Prod, Qi, Pa, Pvd, Pvg"), sound, [&](const QStringList& p) {
        check.numeric(where, p[0], QStringLiteral("Code produit incorrect ! ===>> "));
        if (p[1].isEmpty()) check.fault(where, QStringLiteral("Produit incorrect ! ===>> "));
        check.numeric(where, p[2], QStringLiteral("Quantité initiale incorrecte ! ===>> "));
        check.numeric(where, p[3], QStringLiteral("Prix d'achat incorrect !  ===>> "));
        check.numeric(where, p[4], QStringLiteral("Prix de vente détail incorrect ! ===>> "));
        check.numeric(where, p[5], QStringLiteral("Prix de vente gros incorrect !  ===>> "));
    });
}

void checkClientsSuppliers(Check& check)
{
    const QString where = QStringLiteral("table des clients fournisseurs");
    const QString sound = wholeNumbers({"CodeCF", "Si"}) + QStringLiteral(" and ") + filled("CF");
    check.forEachRow(DB_CF, QStringLiteral("fCF"), QStringLiteral("CodeCF, CF, Si"), sound, [&](const QStringList& c) {
        check.numeric(where, c[0], QStringLiteral("Code client-fournisseur incorrect !  ===>> "));
        if (c[1].isEmpty()) check.fault(where, QStringLiteral("Nom du client-fournisseur incorrect !  ===>> "));
        check.numeric(where, c[2], QStringLiteral("Solde initial incorrect !  ===>> "));
    });
}

// Receptions and deliveries: every row's number, dates and codes; a line's quantity, price and
// amount; the totals row's total and payment mode.
void checkNotes(Check& check, DbNumber db, const QString& table, const QString& label, const QString& numberMessage)
{
    // The case mirrors the lambda's two branches: the totals row is judged on ht and modep, every
    // other row on Qte, Pu and Mnt.
    const QString sound = wholeNumbers({"Numdoc", "DateNum", "CodeCF", "CodeProd"}) + QStringLiteral(" and ") + validDate("DateDoc")
                          + QStringLiteral(" and (case when CodeProd=9999 then ") + wholeNumbers({"ht"})
                          + QStringLiteral(" and ") + filled("modep") + QStringLiteral(" else ")
                          + wholeNumbers({"Qte", "Pu", "Mnt"}) + QStringLiteral(" end)");
    check.forEachRow(db, table, QStringLiteral("Numdoc, DateDoc, DateNum, CodeCF, CodeProd, Qte, Pu, Mnt, ht, modep"), sound,
                     [&](const QStringList& r) {
                         // The label carries the document number as stored, even when that number
                         // is itself the fault.
                         const QString where = label + r[0];
                         check.numeric(where, r[0], numberMessage);
                         if (!isValidDate(r[1])) check.fault(where, QStringLiteral("Date incorrecte !  ===>> "), r[1]);
                         check.numeric(where, r[2], QStringLiteral("Date (num) incorrecte !  ===>> "));
                         check.numeric(where, r[3], QStringLiteral("Code fournisseur incorrect !  ===>> "));
                         check.numeric(where, r[4], QStringLiteral("Code produit incorrect !  ===>> "));
                         // Compared as text, so the totals row is recognised only when its code
                         // reads exactly as SUMMARY_CODE.
                         if (r[4] != SUMMARY_CODE) {
                             check.numeric(where, r[5], QStringLiteral("Quantité incorrecte !  ===>> "));
                             check.numeric(where, r[6], QStringLiteral("Prix unitaire incorrect !  ===>> "));
                             check.numeric(where, r[7], QStringLiteral("Montant incorrect !  ===>> "));
                         } else {
                             check.numeric(where, r[8], QStringLiteral("Total HT incorrect !  ===>> "));
                             if (r[9].isEmpty()) check.fault(where, QStringLiteral("Mode de payement incorrect !  ===>> "));
                         }
                     });
}

void checkPayments(Check& check, const QString& table, const QString& label, const QString& numberMessage,
                   const QString& codeMessage)
{
    // Same approach as the notes, with no branch: every payment row holds a number, a date, a
    // code, an amount and a mode.
    const QString sound = wholeNumbers({"numdoc", "CodeCF", "Mnt"}) + QStringLiteral(" and ") + validDate("DateDoc")
                          + QStringLiteral(" and ") + filled("Modep");
    // Both payment tables are in the DB_VER file.
    check.forEachRow(DB_VER, table, QStringLiteral("numdoc, DateDoc, CodeCF, Mnt, Modep"), sound, [&](const QStringList& v) {
        const QString where = label + v[0];
        check.numeric(where, v[0], numberMessage);
        if (!isValidDate(v[1])) check.fault(where, QStringLiteral("Date incorrecte !  ===>> "), v[1]);
        check.numeric(where, v[2], codeMessage);
        check.numeric(where, v[3], QStringLiteral("Montant incorrect !  ===>> "));
        if (v[4].isEmpty()) check.fault(where, QStringLiteral("Mode de payement incorrect !  ===>> "));
    });
}

// A document is its lines and one totals row: lines without it, or a totals row left alone,
// give wrong balances and journals.
void checkDocumentRows(Check& check)
{
    struct Documents {
        DbNumber db;
        const char* table;
        const char* label;
    };
    const Documents documents[] = {
        {DB_BR, "fBr", "Réception n°"},
        {DB_BL, "fBL", "Livraison n°"},
        {DB_FACV, "facv", "Facture n°"},
        {DB_FACP, "facp", "Facture proforma n°"},
    };
    // One pass over each table's document index: how many totals rows and lines each has.
    const QString counted = QStringLiteral("select Numdoc, total(CodeProd=?), total(CodeProd<>?) from %1 group by Numdoc "
                                           "having total(CodeProd=?)=0 or total(CodeProd<>?)=0 order by Numdoc");
    int done = 0;
    for (const Documents& d : documents) {
        const QString label = QString::fromUtf8(d.label);
        const QueryResult found = check.env().store.queryChecked(d.db, counted.arg(QString::fromLatin1(d.table)),
                                                                 {SUMMARY_CODE, SUMMARY_CODE, SUMMARY_CODE, SUMMARY_CODE});
        // A zero count of totals rows means the totals row is missing; otherwise the document has
        // totals but no product line. A document with three lines and no totals row gets "Ligne de
        // totaux manquante !".
        for (const QStringList& row : found.rows)
            check.fault(label + row.value(0), integerValue(row.value(1)) == 0 ? QStringLiteral("Ligne de totaux manquante !")
                                                                              : QStringLiteral("Totaux sans aucune ligne de produit !"));
        // Progress moves one step per table here, not per row.
        check.advance(++done, std::size(documents));
    }
}

} // namespace

void runGeneralCheck(Env& env, GeneralCheckForm& form)
{
    // Results and bar are reset, so a second run starts from nothing.
    form.results.clear();
    form.progress.set(0);
    Check check(env, form);
    check.stage(0, QStringLiteral("Contrôle des fichiers..."));
    checkFiles(check);
    check.stage(1, QStringLiteral("Contrôle table des produits..."));
    checkProducts(check);
    check.stage(2, QStringLiteral("Contrôle table des clients-fournisseurs..."));
    checkClientsSuppliers(check);
    check.stage(3, QStringLiteral("Contrôle des réceptions..."));
    checkNotes(check, DB_BR, QStringLiteral("fBr"), QStringLiteral("Réception n°"),
               QStringLiteral("N° du bon de réception incorrect !  ===>> "));
    check.stage(4, QStringLiteral("Contrôle des livraisons..."));
    checkNotes(check, DB_BL, QStringLiteral("fBL"), QStringLiteral("Livraison n°"),
               QStringLiteral("N° du bon de Livraison incorrect !  ===>> "));
    check.stage(5, QStringLiteral("Contrôle des versements reçus..."));
    checkPayments(check, QStringLiteral("fVerR"), QStringLiteral("Versement reçu n°"),
                  QStringLiteral("N° du bon de versement incorrect !  ===>> "), QStringLiteral("Code client incorrect !  ===>> "));
    check.stage(6, QStringLiteral("Contrôle des versements émis..."));
    checkPayments(check, QStringLiteral("fVerE"), QStringLiteral("Versement émis n°"),
                  QStringLiteral("N° du bon de versement émis incorrect !  ===>> "),
                  QStringLiteral("Code fournisseur incorrect !  ===>> "));
    check.stage(7, QStringLiteral("Contrôle des bons..."));
    checkDocumentRows(check);
    // Set after the eighth stage whatever faults were found; reads that failed have shown their
    // own message.
    form.progress.set(GENERAL_CHECK_PROGRESS_END);
    form.progress.setStatus(QStringLiteral("Contrôle terminé..."));
}
