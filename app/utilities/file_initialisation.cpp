/*
 * Empties the document, payment and master tables the user checks on the initialisation form, once
 * the typed code matches, at least one box is checked and every cascade question gets a Yes.
 * TABLES fixes the order of the emptying and feeds movementTables; CASCADES decides which groups a
 * checked master table drags along. A checked backup copy is made before anything is emptied, and
 * all the emptying runs inside one WholeStoreTransaction. When that transaction commits only in
 * part, the backup is staged and put back in place, so the files are never left partly emptied.
 * The progress bar runs to COPY_DONE during the copy, then on to INITIALISATION_PROGRESS_END table
 * by table.
 */
#include "utilities/file_initialisation.h"

#include <algorithm>
#include <iterator>

#include <QDir>

#include "common/env.h"
#include "utilities/backups.h"
#include "utilities/data_copies.h"
#include "utilities/whole_store_transaction.h"

namespace {

// One table that initialisation empties: the checkbox group that selects it, the database file
// holding it, its name, and the texts of its result line.
struct EmptiedTable {
    FileGroup group;
    DbNumber db;
    const char* table;
    const char* database;  // "BASE DE DONNEES"
    const char* emptied;   // "FICHIER" once emptied
    const char* wasEmpty;  // "FICHIER" when it already was empty
    // A table of the same file that holds more of each row, emptied with it (no line of its own).
    const char* companion = nullptr;
};

// In the order they are emptied.
const EmptiedTable TABLES[] = {
    {FileGroup::Receptions, DB_BR, "fBr", "RECEPTION", "Fichier réceptions", "Fichier réceptions"},
    {FileGroup::Deliveries, DB_BL, "fBL", "LIVRAISON", "Fichier livraisons", "Fichier livraisons"},
    {FileGroup::Invoices, DB_FACV, "facv", "FACTURATION", "Factures ventes", "Factures ventes"},
    {FileGroup::Invoices, DB_FACP, "facp", "FACTURATION", "Factures proformas", "Factures proformas"},
    {FileGroup::Regularisations, DB_BRS, "fbrs", "B. R. S.", "B. R. S.", "B. R. S."},
    {FileGroup::Payments, DB_VER, "fVerR", "VERSEMENT", "Versements reçus Clients fournisseurs", "Versements reçus"},
    {FileGroup::Payments, DB_VER, "fVerE", "VERSEMENT", "Versements émis Clients fournisseurs", "Versements émis"},
    {FileGroup::CashOperations, DB_CAISSE, "fcaisse", "TRESORERIE", "Opérations de caisse", "Opérations de caisse"},
    {FileGroup::BankOperations, DB_BANK, "fbank", "TRESORERIE", "Opérations bancaires", "Opérations bancaires"},
    // The minimum stocks go with the products: the codes start again at 1.
    {FileGroup::Products, DB_PROD, "fprod", "TABLES", "Table des produits", "Table des produits", "fprodmin"},
    {FileGroup::ClientsSuppliers, DB_CF, "fCF", "TABLES", "Table des Clients fournisseurs", "Table des Clients fournisseurs"},
};

// Tone of the result line written for a table that already held no rows; the emptied lines are
// appended without one.
const RowTone ALREADY_EMPTY{0xFC0503, -1};
constexpr int COPY_DONE = 100; // where the bar stands once the copy is made

// The texts of TABLES and CASCADES hold accented UTF-8 literals, so they are read as UTF-8 and
// never as Latin-1.
QString text(const char* utf8) { return QString::fromUtf8(utf8); }

// A master table takes along the tables whose rows name its codes, once the user agrees.
struct Cascade {
    FileGroup master;
    const char* question;
    // Both entries of CASCADES fill all four slots, and each slot is checked once its master is
    // confirmed.
    FileGroup along[4];
};
// ClientsSuppliers is asked before Products, following this array's order.
const Cascade CASCADES[] = {
    {FileGroup::ClientsSuppliers,
     "Si vous supprimez la table des Clients-fournisseurs, tous les autres fichiers utilisant des clients ou des "
     "fournisseurs seront automatiquement supprimés. Etes-vous sûr de vouloir supprimer la table des Clients "
     "fournisseurs et toutes les ventes et les versements?",
     {FileGroup::Receptions, FileGroup::Deliveries, FileGroup::Payments, FileGroup::Invoices}},
    {FileGroup::Products,
     "Si vous supprimez la table des produits, tous les autres fichiers utilisant des produits seront "
     "automatiquement supprimés. Etes-vous sûr de vouloir supprimer la table des produits ainsi que les réceptions "
     "et les ventes ?",
     {FileGroup::Deliveries, FileGroup::Receptions, FileGroup::Invoices, FileGroup::Regularisations}},
};

// Empties the checked tables, writing one result line each; false as soon as a statement failed.
bool emptyCheckedTables(Env& env, InitialisationForm& form)
{
    // Counts every entry of TABLES, checked or not, so the bar follows the position in the list:
    // after the fifth of eleven entries it stands 5/11 of the way from COPY_DONE to
    // INITIALISATION_PROGRESS_END.
    int done = 0;
    for (const EmptiedTable& table : TABLES) {
        ++done;
        if (!form.isChecked(table.group)) continue;
        const QString name = text(table.table);
        // The companion is emptied first, even when the main table turns out to be empty already;
        // a failed delete returns false, and the caller then never commits.
        if (table.companion && !env.store.updateChecked(table.db, QStringLiteral("Delete FROM %1").arg(text(table.companion))))
            return false;
        // Asks only whether a row exists, without counting the rows.
        const QueryResult any = env.store.queryChecked(table.db, QStringLiteral("select 1 from %1 limit 1").arg(name));
        if (!any.ok) return false;
        if (any.isEmpty()) {
            form.results.append({text(table.database), text(table.wasEmpty), QStringLiteral("Fichier déjà initialisé")},
                                ALREADY_EMPTY);
        } else {
            // A failing emptyTable stops the run the same way as a failed query.
            if (!env.store.emptyTable(table.db, name)) return false;
            form.results.append({text(table.database), text(table.emptied), QStringLiteral("Fichier initialisé avec succès")});
        }
        form.progress.setWithin(COPY_DONE, INITIALISATION_PROGRESS_END, done, std::size(TABLES));
    }
    return true;
}

} // namespace

// The TABLES entries minus the two master tables, in emptying order; fVerR and fVerE both come
// from DB_VER.
std::vector<TableOfFile> movementTables()
{
    std::vector<TableOfFile> tables;
    for (const EmptiedTable& table : TABLES)
        if (table.group != FileGroup::Products && table.group != FileGroup::ClientsSuppliers)
            tables.push_back({table.db, text(table.table)});
    return tables;
}

QString fileGroupCaption(FileGroup group)
{
    // Indexed by the FileGroup value, so the captions must follow the order of the enum.
    static const char* const CAPTIONS[FILE_GROUP_COUNT] = {
        "RECEPTIONS", "LIVRAISONS", "FACTURES", "B. R. S.", "VERSEMENTS", "OPERATIONS DE CAISSE", "OPERATIONS BANCAIRES",
        "TABLE DES PRODUITS", "TABLE DES CLIENTS-FOURNISSEURS"};
    return text(CAPTIONS[static_cast<int>(group)]);
}

void selectAllFiles(InitialisationForm& form) { form.checked.fill(true); }

void initialiseFiles(Env& env, InitialisationForm& form)
{
    const QString error = QStringLiteral("Erreur");
    form.results.clear();
    // An empty code never opens the way to emptying tables, even where none was ever set.
    const QString password = form.password.trimmed();
    // The trimmed text must equal the access code exactly.
    if (password.isEmpty() || password != env.params.accessCode) {
        env.dialogs.message(error, QStringLiteral("Mot de passe incorrect !"));
        return;
    }
    if (std::find(form.checked.begin(), form.checked.end(), true) == form.checked.end()) {
        env.dialogs.message(error, QStringLiteral("Sélectionnez les fichiers à initialiser !"));
        return;
    }
    // Every question first: a No leaves the boxes as the user checked them.
    for (const Cascade& cascade : CASCADES)
        if (form.isChecked(cascade.master) && !env.dialogs.askYesNo(QStringLiteral("ATTENTION"), text(cascade.question)))
            return;
    // Runs only after every question got a Yes: checking Products alone also checks Deliveries,
    // Receptions, Invoices and Regularisations.
    for (const Cascade& cascade : CASCADES)
        if (form.isChecked(cascade.master))
            for (FileGroup group : cascade.along) form.isChecked(group) = true;

    form.progress.set(1);
    // The copy is made before any table is touched, and it is also the source of the restore
    // below.
    const CopyMade copy = backupBeforeInitialisation(env, form.today);
    if (!copy.failure.isEmpty()) {
        form.progress.set(0);
        env.dialogs.message(error, QStringLiteral("L'initialisation n'a pas été faite : la copie des données a échoué, %1. "
                                                  "Aucun fichier n'a été vidé.")
                                       .arg(copy.failure));
        return;
    }
    form.progress.set(COPY_DONE);

    // Stays NothingCommitted when the transaction cannot start or a table fails, since commit is
    // then never called.
    WholeStoreTransaction::Outcome outcome = WholeStoreTransaction::Outcome::NothingCommitted;
    {
        // This block ends the transaction object before any restore is tried.
        WholeStoreTransaction transaction(env.store);
        if (transaction.isActive() && emptyCheckedTables(env, form)) outcome = transaction.commit();
    }
    QString putBack;
    // Some files committed and others not: the copy just made is staged from sauvegardes and put
    // in place; the replaced files are kept nowhere, since no keptAs is given.
    if (outcome == WholeStoreTransaction::Outcome::PartlyCommitted)
        putBack = StagedData(env.store, QDir(backupsFolder(env.store)).filePath(copy.name)).putInPlace(env.store);
    // The result lines written during the emptying no longer describe the data, so they are
    // cleared; an empty putBack means that nothing was committed or that the restore succeeded.
    if (outcome != WholeStoreTransaction::Outcome::Committed) {
        form.results.clear();
        form.progress.set(0);
        env.dialogs.message(error, putBack.isEmpty()
                                       ? QStringLiteral("L'initialisation a échoué : aucun fichier n'a été vidé.")
                                       : QStringLiteral("L'initialisation a échoué et les données n'ont pas pu être remises "
                                                        "en place (%1). Elles sont gardées dans le dossier sauvegardes/%2.")
                                             .arg(putBack, copy.name));
        return;
    }
    form.progress.set(INITIALISATION_PROGRESS_END);
    env.dialogs.message(QStringLiteral("Terminé"), QStringLiteral("Initialisation terminée ! \nLes données d'avant "
                                                                 "l'initialisation sont gardées dans le dossier sauvegardes/%1.")
                                                       .arg(copy.name));
    // The bar is reset to 0 only once the user has closed the message.
    form.progress.set(0);
}
