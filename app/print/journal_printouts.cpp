/*
 * Builds the report layouts of the document, cash, bank and cash-payment journals and prints each
 * through runPrintJob, as a PrintJob whose drawPages runs printReport over the tab's listed rows.
 * Titles and period lines are read from form.listed, so the print and its file name carry the
 * dates the list was built for. The document journals share one layout chosen by kind. The cash
 * and bank journals share a treasury layout, and the cash-payment journal adjusts that same
 * layout's last heading and total row.
 */
#include "print/journal_printouts.h"

#include "journals/document_journals.h"
#include "journals/treasury_journals.h"
#include "print/report_pages.h"

namespace {

// Shared by both layouts' second title line; the two dates are placed exactly as given, with no
// formatting or check.
QString periodText(const QString& from, const QString& to)
{
    return QStringLiteral("PERIODE DU: ") + from + QStringLiteral(" AU ") + to;
}

// Any kind other than Receptions or Deliveries falls through to the invoices title and number
// heading.
ReportLayout documentJournalLayout(DocumentJournal journal, const QString& from, const QString& to)
{
    // Invoices change only the offsets of the last three headings; the stops and cells are the
    // same for all three journals.
    const bool invoices = journal == DocumentJournal::Invoices;
    const QString title = journal == DocumentJournal::Receptions   ? QStringLiteral("JOURNAL DES RECEPTIONS")
                          : journal == DocumentJournal::Deliveries ? QStringLiteral("JOURNAL DES LIVRAISONS")
                                                                   : QStringLiteral("JOURNAL DES FACTURES");
    const QString number = journal == DocumentJournal::Receptions   ? QStringLiteral("N° BR")
                           : journal == DocumentJournal::Deliveries ? QStringLiteral("N° BL")
                                                                    : QStringLiteral("N° FAC.");
    ReportLayout layout;
    // Seven stops. Each figure cell points one stop past its heading (quantity heading at stop 4,
    // quantity cell at stop 5) and carries the fourth true member that the text cells leave out.
    layout.stops = {1.2f, 3, 4.5f, 12.2f, 14, 17, 20};
    layout.titles = {{title, 35, 1, 0}, {periodText(from, to), 20, 4, 1.0f}};
    layout.headings = {
        {QStringLiteral("Date"), 0, 1, 0.5f},
        {number, 0, 2, 0.2f},
        {QStringLiteral("Désignation"), 0, 3, 2.5f},
        {QStringLiteral("Quantité"), 0, 4, invoices ? 0.25f : 0.3f},
        {QStringLiteral("Prix unitaire"), 0, 5, invoices ? 0.4f : 0.2f},
        {QStringLiteral("Montant"), 0, 6, invoices ? 0.64f : 0.4f},
    };
    // Cells name the list columns by their DJ_ indices, so a list column with no cell here never
    // reaches the page.
    layout.cells = {
        {DJ_DATE, 1, 0.2f},
        {DJ_NUMBER, 2, 0.2f},
        {DJ_DESIGNATION, 3, 0.2f},
        {DJ_QUANTITY, 5, 0.4f, true},
        {DJ_UNIT_PRICE, 6, 0.4f, true},
        {DJ_AMOUNT, 7, 0.4f, true},
    };
    // Set for all three kinds. The treasury layout leaves it unset, and only the cash-payment
    // journal sets it afterwards.
    layout.lastRowIsTotal = true;
    return layout;
}

// The cash, bank and cash-payment journals: a label column between the date and three figures.
ReportLayout treasuryJournalLayout(const QString& title, const QString& from, const QString& to, const QStringList& figureHeadings)
{
    // figureHeadings must hold at least three texts: indices 0 to 2 are read without a size check.
    ReportLayout layout;
    layout.stops = {1.2f, 3, 11, 14, 17, 20};
    layout.titles = {{title, 35, 1, 0}, {periodText(from, to), 20, 4, 0}};
    layout.headings = {
        {QStringLiteral("Date"), 0, 1, 0.5f},
        {QStringLiteral("Désignation"), 0, 2, 2.5f},
        {figureHeadings[0], 0, 3, 0.4f},
        {figureHeadings[1], 0, 4, 0.4f},
        {figureHeadings[2], 0, 5, 0.7f},
    };
    // List columns are taken by position: 0 and 1 are the date and designation, and 2 to 4 are the
    // three figures. Every list printed with this layout must keep that column order.
    layout.cells = {{0, 1, 0.2f}, {1, 2, 0.2f}, {2, 4, 0.4f, true}, {3, 5, 0.4f, true}, {4, 6, 0.4f, true}};
    return layout;
}

} // namespace

// Uses the same fallback as documentJournalLayout: any kind other than receptions and deliveries
// is named as invoices.
QString documentJournalTitle(DocumentJournal journal, const DocumentJournalForm& form)
{
    return withPeriod(journal == DocumentJournal::Receptions   ? QStringLiteral("Journal des réceptions")
                      : journal == DocumentJournal::Deliveries ? QStringLiteral("Journal des livraisons")
                                                               : QStringLiteral("Journal des factures"),
                      form.listed.from, form.listed.to);
}

// Any book other than Cash is titled as the bank journal.
QString treasuryJournalTitle(TreasuryBook book, const TreasuryJournalForm& form)
{
    return withPeriod(book == TreasuryBook::Cash ? QStringLiteral("Journal de caisse") : QStringLiteral("Journal de banque"),
                      form.listed.from, form.listed.to);
}

QString cashPaymentJournalTitle(const CashPaymentJournalForm& form)
{
    return withPeriod(QStringLiteral("Journal des versements espèce"), form.listed.from, form.listed.to);
}

// drawPages captures journal and form by reference. This is sound only because the job is a local
// passed to runPrintJob before the function returns.
void printDocumentJournal(Env& env, PrinterChoice& printers, DocumentJournal journal, const DocumentJournalForm& form)
{
    PrintJob job;
    job.title = documentJournalTitle(journal, form);
    job.isEmpty = form.list.isEmpty();
    job.drawPages = [&](Printout& p) { printReport(p, documentJournalLayout(journal, form.listed.from, form.listed.to), form.list.rows); };
    runPrintJob(env, printers, job);
}

void printTreasuryJournal(Env& env, PrinterChoice& printers, TreasuryBook book, const TreasuryJournalForm& form)
{
    // Computed once and captured by reference in drawPages for both the title and the letterhead
    // choice.
    const bool cash = book == TreasuryBook::Cash;
    PrintJob job;
    job.title = treasuryJournalTitle(book, form);
    job.isEmpty = form.list.isEmpty();
    job.drawPages = [&](Printout& p) {
        ReportLayout layout =
            treasuryJournalLayout(cash ? QStringLiteral("JOURNAL DE CAISSE") : QStringLiteral("JOURNAL DE BANQUE"), form.listed.from,
                                  form.listed.to, {QStringLiteral("Recettes"), QStringLiteral("Dépenses"), QStringLiteral("Solde")});
        // The bank journal goes to the bank: no letterhead, the title at the top.
        layout.letterhead = cash;
        // The cash journal's table starts lower, below its letterhead, while the bank journal
        // starts near the top at 0.5.
        layout.top = cash ? 4.0f : 0.5f;
        printReport(p, layout, form.list.rows);
    };
    runPrintJob(env, printers, job);
}

void printCashPaymentJournal(Env& env, PrinterChoice& printers, const CashPaymentJournalForm& form)
{
    PrintJob job;
    job.title = cashPaymentJournalTitle(form);
    job.isEmpty = form.list.isEmpty();
    job.drawPages = [&](Printout& p) {
        ReportLayout layout = treasuryJournalLayout(QStringLiteral("JOURNAL DES VERSEMENTS ESPECE"), form.listed.from, form.listed.to,
                                                    {QStringLiteral("Total doc."), QStringLiteral("Vers. reçus"), QStringLiteral("Vers. émis")});
        // Changes only the last heading, "Vers. émis", from the 0.7 offset the shared layout gives
        // its third figure heading to 0.4.
        layout.headings.back().offset = 0.4f;
        // Unlike the cash and bank journals, this list's last row is printed as a total.
        layout.lastRowIsTotal = true;
        printReport(p, layout, form.list.rows);
    };
    runPrintJob(env, printers, job);
}
