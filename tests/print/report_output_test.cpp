// Reports printed to PDF and read back: journals of several pages.
#include <gtest/gtest.h>
#include <QProcess>
#include <QRegularExpression>

#include "journals/document_journals.h"
#include "ledger_fixture.h"
#include "pdf_text.h"
#include "print/journal_printouts.h"
#include "print/printer_choices.h"
#include "reports/stock_journals.h"
#include "reports/stock_report_printouts.h"

using namespace Qt::StringLiterals;

namespace {

// Adds to LedgerFixture a helper for the stock-journal tests: it prints the purchase-cost journal
// into the fixture's directory and returns the PDF path for reading back.
class ReportOutputTest : public LedgerFixture {
protected:
    // The purchase-cost journal printed to a PDF file named `name` (kept when samples are asked for).
    QString printedPmpJournal(const StockJournalForm& form, const QString& name)
    {
        const QString pdf = dir.filePath(name);
        PdfPrinterChoice printers(pdf);
        printStockJournalPmp(env, printers, form);
        EXPECT_TRUE(dialogs.shown.empty());
        keepSample(pdf, name);
        return pdf;
    }
};

// The right edge of the rightmost word of each page and the page's width, in points
// (pdftotext -bbox).
std::vector<std::pair<double, double>> rightmostWords(const QString& pdf)
{
    QProcess process;
    // With -bbox, pdftotext writes HTML with a page element giving each page's width, then a word
    // element with its box for each word; the trailing '-' sends it to standard output.
    process.start(u"pdftotext"_s, {u"-bbox"_s, pdf, u"-"_s});
    // Waits up to a minute; if the run fails or times out the test fails here, and whatever output
    // arrived is still parsed.
    EXPECT_TRUE(process.waitForFinished(60000));
    const QString html = QString::fromUtf8(process.readAllStandardOutput());
    std::vector<std::pair<double, double>> pages;
    // One pattern for both tags: group 1 captures a page's width, group 2 a word's right edge,
    // relying on the attribute order pdftotext writes. Static, so it is compiled once.
    static const QRegularExpression tag(uR"re(<page width="([\d.]+)"|<word xMin="[\d.]+" yMin="[\d.]+" xMax="([\d.]+)")re"_s);
    for (auto it = tag.globalMatch(html); it.hasNext();) {
        const QRegularExpressionMatch found = it.next();
        // Matches come in document order, so a page tag opens an entry at right edge 0 and each
        // later word raises it: words ending at 310.5 and 512.0 on a page 595.0 wide give (512.0,
        // 595.0). Words before the first page tag are dropped.
        if (found.hasCaptured(1))
            pages.emplace_back(0.0, found.captured(1).toDouble());
        else if (!pages.empty())
            pages.back().first = std::max(pages.back().first, found.captured(2).toDouble());
    }
    return pages;
}

} // namespace

TEST_F(ReportOutputTest, AMonthsDeliveryJournalPrintsOnSeveralPagesWithItsHeadingsOnEach)
{
    // One product and one party for all lines, so every row prints the same designation and the
    // party's name can be checked absent.
    addProduct(1, u"LIANTS"_s, u"CIMENT 50KG"_s);
    addClientSupplier(1, u"ETS BENALI"_s);
    // Three lines a day: n = 1 to 3 fall on 01/03, n = 4 on 02/03, n = 90 on 30/03. For n = 2 the
    // values 200, 95000 and 190000 print as 2.00, 950.00 and 1 900.00.
    for (int n = 1; n <= 90; ++n)
        addLine(DB_BL, n, u"%1/03/2026"_s.arg(1 + (n - 1) / 3, 2, 10, QLatin1Char('0')), 1, 1, 100 * n, 95000, 950 * n * 100);
    DocumentJournalForm form;
    form.from = u"01/03/2026"_s;
    form.to = u"31/03/2026"_s;
    showDocumentJournal(env, DocumentJournal::Deliveries, form);
    ASSERT_EQ(form.list.size(), 91);

    const QString pdf = dir.filePath(u"journal.pdf"_s);
    PdfPrinterChoice printers(pdf);
    printDocumentJournal(env, printers, DocumentJournal::Deliveries, form);
    EXPECT_TRUE(dialogs.shown.empty());
    keepSample(pdf, u"delivery-journal.pdf"_s);

    const QStringList pages = pdfPages(pdf);
    // Ninety rows land on exactly three pages; any change in row height, heading height or margins
    // moves this count.
    ASSERT_EQ(pages.size(), 3);
    for (const QString& page : pages) {
        EXPECT_TRUE(page.contains(u"JOURNAL DES LIVRAISONS"_s));
        EXPECT_TRUE(page.contains(u"PERIODE DU: 01/03/2026 AU 31/03/2026"_s));
        EXPECT_TRUE(hasRow(page, {u"Date"_s, u"N° BL"_s, u"Désignation"_s, u"Quantité"_s, u"Prix unitaire"_s, u"Montant"_s}));
    }
    const QString all = pages.join(QString());
    for (int n = 1; n <= 90; ++n)
        EXPECT_TRUE(hasRow(all, {u"%1/03/2026"_s.arg(1 + (n - 1) / 3, 2, 10, QLatin1Char('0')), QString::number(n),
                                 u"CIMENT 50KG"_s, exact(u"%1.00"_s.arg(n)), exact(u"950.00"_s),
                                 exact(formatAmount(qint64(950) * n * 100))}))
            << n;
    // 950 x (1 + ... + 90) = 3 890 250.00, on the last page with the last lines.
    EXPECT_TRUE(hasRow(pages[2], {exact(u"TOTAL HT"_s), exact(u"3 890 250.00"_s)}));
    // The last page holds lines as well, so the total is not pushed alone onto a page.
    EXPECT_TRUE(pages[2].contains(u"CIMENT 50KG"_s));
    EXPECT_FALSE(all.contains(u"ETS BENALI"_s)); // the name column is not printed
    // The letterhead heads every page.
    QStringList imagePages;
    // The first space-separated field of each image entry is its page; one image on each of pages
    // 1, 2 and 3 is expected.
    for (const QString& image : pdfImages(pdf)) imagePages.append(image.section(u' ', 0, 0));
    EXPECT_EQ(imagePages, (QStringList{u"1"_s, u"2"_s, u"3"_s}));
}

TEST_F(ReportOutputTest, AStockJournalOfEightyProductsPrintsOnThreePagesWithTheTotalAtTheEnd)
{
    // Product n: n.00 in stock at n.00, worth n x n.
    for (int n = 1; n <= 80; ++n) addProduct(n, u"LIANTS"_s, u"PRODUIT %1"_s.arg(n, 3, 10, QLatin1Char('0')), 100 * n);
    // Pa is set to 100 × code, on the same scale as the stock of 100n given to addProduct, so for
    // product n both print as n.00.
    exec(DB_PROD, u"update fprod set Pa = Codeprod * 100"_s);
    StockJournalForm form;
    form.openingDate = u"14/03/2026"_s;
    showStockJournalPmp(env, form);
    ASSERT_EQ(form.list.size(), 81);

    const QStringList pages = pdfPages(printedPmpJournal(form, u"stock-journal.pdf"_s));
    ASSERT_EQ(pages.size(), 3);
    for (const QString& page : pages) {
        EXPECT_TRUE(page.contains(u"JOURNAL DE STOCK (PMP)"_s));
        EXPECT_TRUE(page.contains(u"ARRETE AU : 14/03/2026"_s));
        EXPECT_TRUE(hasRow(page, {u"Code"_s, u"Désignation"_s, u"Qté initiale"_s, u"Qté actuelle"_s, exact(u"P. M. P."_s), u"Valeur"_s}));
    }
    const QString all = pages.join(QString());
    for (int n = 1; n <= 80; ++n) {
        const QString figure = exact(u"%1.00"_s.arg(n));
        EXPECT_TRUE(hasRow(all, {QString::number(n), u"PRODUIT %1"_s.arg(n, 3, 10, QLatin1Char('0')), figure, figure, figure,
                                 exact(formatAmount(Amount::fromUnits(n * n)))}))
            << n;
    }
    // 1 + 4 + ... + 6 400 = 173 880.00, after the last product on the last page.
    EXPECT_TRUE(hasRow(pages[2], {u"PRODUIT 080"_s}));
    // Read as a pattern, each ' ?' makes a space optional, so the label matches whether spaced out
    // or not.
    EXPECT_TRUE(hasRow(pages[2], {u"T ?O ?T ?A ?L"_s, exact(u"173 880.00"_s)}));
}

TEST_F(ReportOutputTest, TheStockJournalBelowTheMinimumPrintsTheQuantityToOrderWithinThePage)
{
    // Product n: n.00 in stock, a minimum of 2n.00 for the even ones (n.00 to order), none for the odd ones.
    for (int n = 1; n <= 60; ++n) {
        addProduct(n, u"LIANTS"_s, u"PRODUIT À RECOMMANDER N° %1"_s.arg(n, 3, 10, QLatin1Char('0')), 100 * n);
        // Only even products get a minimum row; odd ones have none and so cannot fall below it.
        if (n % 2 == 0) exec(DB_PROD, u"insert into fprodmin (CodeProd,QteMin) values (?,?)"_s, {n, 200 * n});
    }
    exec(DB_PROD, u"update fprod set Pa = 123456"_s);
    StockJournalForm form;
    form.openingDate = u"14/03/2026"_s;
    form.family = u"LIANTS"_s;
    form.belowMinimum = true;
    showStockJournalPmp(env, form);
    // The thirty even products plus one further row; the odd ones are filtered out, as the missing
    // N° 001 shows below.
    ASSERT_EQ(form.list.size(), 31);

    const QString pdf = printedPmpJournal(form, u"stock-journal-minimum.pdf"_s);
    const QStringList pages = pdfPages(pdf);
    ASSERT_EQ(pages.size(), 1);
    EXPECT_TRUE(hasRow(pages[0], {exact(u"JOURNAL DE STOCK (PMP)"_s), u"Famille:LIANTS"_s, u"ARRETE AU : 14/03/2026"_s}));
    EXPECT_TRUE(pages[0].contains(u"SOUS LE STOCK MINIMUM"_s));
    EXPECT_TRUE(hasRow(pages[0], {u"Code"_s, u"Désignation"_s, u"Qté actuelle"_s, exact(u"P. M. P."_s), u"Valeur"_s,
                                  u"A commander"_s}));
    for (int n = 2; n <= 60; n += 2) {
        const QString figure = exact(u"%1.00"_s.arg(n));
        // Value from lineAmount of n units at 123456: n = 2 gives 2 469.12.
        const QString value = exact(formatAmount(lineAmount(Amount::fromUnits(n), Amount::fromCents(123456))));
        EXPECT_TRUE(hasRow(pages[0], {QString::number(n), u"PRODUIT À RECOMMANDER N° %1"_s.arg(n, 3, 10, QLatin1Char('0')),
                                      figure, exact(u"1 234.56"_s), value, figure}))
            << n;
    }
    // The even codes sum to 2 + 4 + ... + 60 = 930, and 930 × 1 234.56 = 1 148 140.80.
    EXPECT_TRUE(hasRow(pages[0], {u"T ?O ?T ?A ?L"_s, exact(u"1 148 140.80"_s)}));
    EXPECT_FALSE(pages[0].contains(u"N° 001"_s));
    // Nothing runs past the page's right edge, less its margin.
    const std::vector<std::pair<double, double>> edges = rightmostWords(pdf);
    ASSERT_EQ(edges.size(), 1u);
    for (const auto& [right, width] : edges) {
        EXPECT_GT(right, width * 0.85);
        EXPECT_LT(right, width * 20 / 21);
    }
}
