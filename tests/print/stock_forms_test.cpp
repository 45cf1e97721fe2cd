/*
 * Checks the printed reception, delivery and purchase-order forms by printing sample documents to
 * a recording printer choice and comparing the recorded calls with expected texts, rules, boxes
 * and images rebuilt from column edges. The fixture seeds a sample client and products into the
 * store before each test; each test then prints, takes the last recorded job and compares it with
 * what it built. Expected texts are compared as ordered lists, so rows, totals and closing lines
 * must be added in the order each form draws them. Other tests cover totals printed only from one
 * unit, an unknown party, checks that stop before any printer is asked, a cancelled printer
 * choice, and page breaks of long documents.
 */
#include <gtest/gtest.h>
#include <QColor>

#include "data_fixture.h"
#include "drawn_forms.h"
#include "form_samples.h"
#include "print/form_layout.h"
#include "print/stock_forms.h"
#include "recording_canvas.h"

namespace {

// The reception and delivery forms draw a unit of one character further right.
float stockUnitOffset(const QString& unit) { return unit.size() == 1 ? 1.0f : 0.3f; }

// The four totals in the order the box lists them, matching the Total HT, Versement, Remise and
// Nouveau solde labels.
QStringList totalsOf(const StockFormData& data) { return {data.totalHt, data.payment, data.discount, data.newBalance}; }

class StockFormsTest : public DataFixture {
protected:
    // Seeds the sample client and products, so the delivery form can look up the client's address
    // and the product codes.
    StockFormsTest() { addSampleClientAndProducts(store); }

    // A document of `count` lines "PRODUIT n".
    static StockFormData longDocument(StockFormData data, int count)
    {
        // Cleared first, so none of the sample's own lines come before PRODUIT 1.
        data.lines.clear();
        for (int n = 1; n <= count; ++n)
            data.lines.push_back({QString::number(n), QStringLiteral("PRODUIT %1").arg(n), QStringLiteral("U"),
                                  QStringLiteral("1.00"), QStringLiteral("10.00"), QStringLiteral("10.00")});
        return data;
    }

    // Records each job instead of printing; its cancel flag and asked count drive and count the
    // printer choice.
    RecordingPrinterChoice printers;
};

} // namespace

TEST_F(StockFormsTest, ReceptionFormLaysOutHeaderLinesTotalsAndSignature)
{
    printReceptionForm(env, printers, sampleReception());
    ASSERT_TRUE(dialogs.shown.empty());
    ASSERT_EQ(printers.jobs.size(), 1u);
    // One job, titled with the document's kind and number.
    EXPECT_EQ(printers.titles, std::vector<QString>{QStringLiteral("Bon de réception 12")});
    const CanvasRecord& record = printers.last();
    EXPECT_EQ(record.pages, 1);

    // Seven edges bound six columns: number, designation, unit, quantity, unit price, amount.
    const std::vector<int> cols{sx(1.2f), sx(3), sx(10), sx(12), sx(14.5f), sx(17), sx(20)};
    auto col = [&](int n) { return cols[static_cast<size_t>(n - 1)]; };
    ExpectedTexts e;
    int y = sy(4);
    e.text(QStringLiteral("BON DE RECEPTION N° 12"), col(1), y, 52);
    e.text(QStringLiteral("DATE : 14/03/2026"), col(5) + sx(1.0f), y + sy(0.2f), 20);
    y += sy(0.4f);
    e.text(QStringLiteral("FOURNISSEUR:"), col(1), y, 36);
    e.text(QStringLiteral("SARL ATLAS"), col(2) + sx(1.0f), y, 36);
    y += sy(0.4f);
    const int tableTop = y;
    const int headerBottom = tableTop + sy(0.8f);
    // Headings sit 0.3 under the table top; rows begin 0.4 under the heading rule.
    y = tableTop + sy(0.3f);
    e.text(QStringLiteral("N°"), col(1) + sx(0.5f), y, 20);
    e.text(QStringLiteral("Désignation"), col(2) + sx(2.5f), y, 20);
    e.text(QStringLiteral("U. M."), col(3) + sx(0.6f), y, 20);
    e.text(QStringLiteral("Quantité"), col(4) + sx(0.4f), y, 20);
    e.text(QStringLiteral("Prix unitaire"), col(5) + sx(0.3f), y, 20);
    e.text(QStringLiteral("Montant"), col(6) + sx(0.8f), y, 20);
    const StockFormData data = sampleReception();
    // Lines with codes 1, 2 and 3, 0.4 apart, the unit shifted by stockUnitOffset; the y returned
    // closes the grid and opens the totals box.
    const int footerY = e.rows(data.lines, {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")}, cols,
                               headerBottom + sy(0.4f), 0.4f, stockUnitOffset);
    const QStringList labels{QStringLiteral("Total HT:"), QStringLiteral("Versement:"), QStringLiteral("Remise :"),
                             QStringLiteral("Nouveau solde:")};
    // Labels and figures are placed between col(5) + 0.8 and col(7) − 0.4; the box ends 0.4 under
    // the y returned for its lines.
    const int boxBottom = e.totals(labels, totalsOf(data), col(5) + sx(0.8f), col(7) - sx(0.4f), footerY) + sy(0.4f);
    // The old balance sits at the y returned by totals, and the signature 7 lower.
    e.text(QStringLiteral("Ancien solde: 1 250.00"), col(1), boxBottom - sy(0.4f), 36);
    e.text(QStringLiteral("CACHET ET SIGNATURE"), col(4), boxBottom - sy(0.4f) + sy(7), 36);
    EXPECT_EQ(drawnTexts(record), e.texts);

    std::vector<DrawnLine> lines;
    tableRules(lines, cols, tableTop, headerBottom, footerY);
    // The box is ruled for four lines, all four totals being printed.
    totalsBoxRules(lines, col(5), col(7), footerY, 4);
    EXPECT_EQ(drawnLines(record), lines);

    // The footer band only: the reception's headings have no band.
    EXPECT_EQ(drawnBoxes(record), (std::vector<DrawnBox>{
                                      {{col(1), sy(28), col(7) - col(1), sy(0.2f)}, QColor(159, 159, 159)}}));

    const std::vector<CanvasCall> images = record.ofKind(CanvasCall::Image);
    ASSERT_EQ(images.size(), 1u);
    EXPECT_EQ(images[0].image, loadLetterhead(LETTERHEAD_FULL, QString()));
    EXPECT_NEAR(images[0].height, sy(1.0f), 2); // it fills its band, rounding aside
}

TEST_F(StockFormsTest, DeliveryFormShowsTheClientAddressProductCodesAndTimeOfPrinting)
{
    // Seconds are dropped from the printed time: 09:05:59 prints as (09:05).
    clock.time = QTime(9, 5, 59);
    printDeliveryForm(env, printers, sampleDelivery());
    ASSERT_TRUE(dialogs.shown.empty());
    ASSERT_EQ(printers.jobs.size(), 1u);
    EXPECT_EQ(printers.titles, std::vector<QString>{QStringLiteral("Bon de livraison 7")});
    const CanvasRecord& record = printers.last();

    const std::vector<int> cols{sx(1.2f), sx(3), sx(10), sx(12), sx(14), sx(17), sx(20)};
    auto col = [&](int n) { return cols[static_cast<size_t>(n - 1)]; };
    const QColor grey(206, 206, 206);
    const QColor darkGrey(69, 69, 69);
    ExpectedTexts e;
    int y = sy(4);
    e.text(QStringLiteral("BON DE LIVRAISON N° 7"), col(1), y, 51);
    e.text(QStringLiteral("DATE : 14/03/2026 (09:05)"), col(5) + sx(1.0f), y + sy(0.2f), 20);
    // The client line stands 2 below the title, not 0.4 as on the reception.
    y += sy(2);
    e.text(QStringLiteral("CLIENT:"), col(1), y, 36);
    // The client's name and address are drawn as one text.
    e.text(QStringLiteral("ETS BENALI 12 RUE DES PINS ORAN"), col(2), y, 36);
    y += sy(0.8f);
    const int tableTop = y;
    const int headerBottom = tableTop + sy(0.8f);
    y = tableTop + sy(0.3f);
    // Headings here are drawn dark grey on the grey band.
    e.text(QStringLiteral("Code"), col(1) + sx(0.5f), y, 20, darkGrey, grey);
    e.text(QStringLiteral("Désignation"), col(2) + sx(2.5f), y, 20, darkGrey, grey);
    e.text(QStringLiteral("U. M."), col(3) + sx(0.6f), y, 20, darkGrey, grey);
    e.text(QStringLiteral("Quantité"), col(4) + sx(0.4f), y, 20, darkGrey, grey);
    e.text(QStringLiteral("Prix unitaire"), col(5) + sx(0.3f), y, 20, darkGrey, grey);
    e.text(QStringLiteral("Montant"), col(6) + sx(0.8f), y, 20, darkGrey, grey);
    const StockFormData data = sampleDelivery();
    // The product codes looked up by designation, not the line numbers of the list.
    const int footerY =
        e.rows(data.lines, {QStringLiteral("3"), QStringLiteral("5")}, cols, headerBottom + sy(0.4f), 0.6f, stockUnitOffset);
    // The payment mode sits 0.5 under the grid, left of the totals box.
    e.text(QStringLiteral("MODE DE PAYEMENT:"), col(1) + sx(0.1f), footerY + sy(0.5f), 36);
    e.text(QStringLiteral("ESPECE"), col(2) + sx(2), footerY + sy(0.5f), 36);
    const QStringList labels{QStringLiteral("TOTAL HT:"), QStringLiteral("VERSEMENT :"), QStringLiteral("REMISE :"),
                             QStringLiteral("NOUVEAU SOLDE :")};
    // Labels start 0.3 right of col(5) here, against 0.8 on the reception.
    const int boxBottom = e.totals(labels, totalsOf(data), col(5) + sx(0.3f), col(7) - sx(0.4f), footerY) + sy(0.4f);
    // The old balance falls at the box's bottom itself, with the signature 2 lower.
    e.text(QStringLiteral("ANCIEN SOLDE:  1 250.00"), col(1), boxBottom, 36);
    e.text(QStringLiteral("CACHET ET SIGNATURE"), col(4), boxBottom + sy(2), 36);
    EXPECT_EQ(drawnTexts(record), e.texts);

    // The grey heading band, then the footer band.
    EXPECT_EQ(drawnBoxes(record), (std::vector<DrawnBox>{
                                      {{col(1), tableTop, col(7) - col(1), sy(0.8f)}, grey},
                                      {{col(1), sy(28), col(7) - col(1), sy(0.2f)}, QColor(159, 159, 159)}}));

    std::vector<DrawnLine> lines;
    tableRules(lines, cols, tableTop, headerBottom, footerY);
    totalsBoxRules(lines, col(5), col(7), footerY, 4);
    EXPECT_EQ(drawnLines(record), lines);
}

TEST_F(StockFormsTest, UnitsOfOneCharacterStand0Point7UnitFurtherRight)
{
    printReceptionForm(env, printers, sampleReception());
    const CanvasRecord& record = printers.last();
    const int kg = record.findText(QStringLiteral("KG"))->x;
    const int u = record.findText(QStringLiteral("U"))->x;
    // One-character units are offset 1.0 and longer ones 0.3; the difference of the rounded
    // positions is exact, and within a pixel of sx(0.7f).
    EXPECT_EQ(u - kg, sx(1.0f) - sx(0.3f));
    EXPECT_NEAR(u - kg, sx(0.7f), 1);
    // SAC, three characters, stands with KG.
    EXPECT_EQ(record.findText(QStringLiteral("SAC"))->x, kg);
}

TEST_F(StockFormsTest, PaymentAndDiscountLinesArePrintedOnlyFromOneUnit)
{
    // Payment 0.00, 0.99 or empty and discount empty, -3.00 or abc leave their line out; 1 500.00,
    // +2.00, 1.00 with leading spaces and 12.00 print it.
    const struct {
        const char* payment;
        const char* discount;
        QStringList labels;
    } cases[] = {
        {"0.00", "", {QStringLiteral("TOTAL HT:"), QStringLiteral("NOUVEAU SOLDE :")}},
        {"0.99", " -3.00", {QStringLiteral("TOTAL HT:"), QStringLiteral("NOUVEAU SOLDE :")}},
        {"1 500.00", "abc", {QStringLiteral("TOTAL HT:"), QStringLiteral("VERSEMENT :"), QStringLiteral("NOUVEAU SOLDE :")}},
        {"", "  1.00", {QStringLiteral("TOTAL HT:"), QStringLiteral("REMISE :"), QStringLiteral("NOUVEAU SOLDE :")}},
        {"+2.00", "12.00",
         {QStringLiteral("TOTAL HT:"), QStringLiteral("VERSEMENT :"), QStringLiteral("REMISE :"),
          QStringLiteral("NOUVEAU SOLDE :")}},
    };
    const QStringList allLabels{QStringLiteral("TOTAL HT:"), QStringLiteral("VERSEMENT :"), QStringLiteral("REMISE :"),
                                QStringLiteral("NOUVEAU SOLDE :")};
    // Each case prints a fresh delivery, so printers.last() is that case's job.
    for (const auto& c : cases) {
        StockFormData data = sampleDelivery();
        data.payment = QString::fromUtf8(c.payment);
        data.discount = QString::fromUtf8(c.discount);
        printDeliveryForm(env, printers, data);
        const CanvasRecord& record = printers.last();
        QStringList printed;
        for (const CanvasCall& text : record.texts())
            if (allLabels.contains(text.text)) printed.append(text.text);
        EXPECT_EQ(printed, c.labels) << c.payment << " / " << c.discount;

        // The box holds one line per printed total: after the ten rules of the line table.
        const int footerY = record.findText(QStringLiteral("TOTAL HT:"))->y - sy(0.3f);
        std::vector<DrawnLine> box;
        // Delivery edges col(5) and col(7), with one ruled line per printed total.
        totalsBoxRules(box, sx(14), sx(20), footerY, static_cast<int>(c.labels.size()));
        const std::vector<DrawnLine> lines = drawnLines(record);
        ASSERT_GT(lines.size(), 10u);
        EXPECT_EQ(std::vector<DrawnLine>(lines.begin() + 10, lines.end()), box) << c.payment << " / " << c.discount;
    }
}

TEST_F(StockFormsTest, AClientNotInTheTableIsPrintedWithoutAddress)
{
    StockFormData data = sampleDelivery();
    // A party absent from the seeded table.
    data.partyName = QStringLiteral("PASSAGER");
    printDeliveryForm(env, printers, data);
    EXPECT_TRUE(dialogs.shown.empty());
    const CanvasRecord& record = printers.last();
    const int clientY = record.findText(QStringLiteral("CLIENT:"))->y;
    std::vector<QString> onClientLine;
    for (const CanvasCall& text : record.texts())
        if (text.y == clientY) onClientLine.push_back(text.text);
    // The name is still followed by a space, with no address after it, and nothing else shares the
    // line.
    EXPECT_EQ(onClientLine, (std::vector<QString>{QStringLiteral("CLIENT:"), QStringLiteral("PASSAGER ")}));
}

TEST_F(StockFormsTest, PreconditionsStopBeforeThePrinterIsChosen)
{
    StockFormData noNumber = sampleDelivery();
    noNumber.number.clear();
    noNumber.lines.clear(); // the number is checked first
    printDeliveryForm(env, printers, noNumber);
    StockFormData noLines = sampleDelivery();
    noLines.lines.clear();
    printDeliveryForm(env, printers, noLines);
    StockFormData emptyReception = sampleReception();
    emptyReception.lines.clear();
    printReceptionForm(env, printers, emptyReception);

    const QString nothing = QStringLiteral("Il n'y a rien à imprimer ! ");
    // One error box per call, in order; the first call, lacking both, reports only its number.
    EXPECT_EQ(dialogs.shown, (std::vector<ShownBox>{
                                 {QStringLiteral("message"), QStringLiteral("Erreur"), QStringLiteral("N° de BL incorrect !")},
                                 {QStringLiteral("message"), QStringLiteral("Erreur"), nothing},
                                 {QStringLiteral("message"), QStringLiteral("Erreur"), nothing},
                             }));
    // No printer choice was opened for any of the three.
    EXPECT_EQ(printers.asked, 0);

    // A reception is printed without a number.
    StockFormData unnumbered = sampleReception();
    unnumbered.number.clear();
    printReceptionForm(env, printers, unnumbered);
    EXPECT_EQ(printers.jobs.size(), 1u);
    // The title is printed with an empty number after N°.
    EXPECT_TRUE(printers.last().hasText(QStringLiteral("BON DE RECEPTION N° ")));
}

TEST_F(StockFormsTest, CancellingThePrinterChoicePrintsAndShowsNothing)
{
    // The recording choice reports a cancel for every request.
    printers.cancel = true;
    printDeliveryForm(env, printers, sampleDelivery());
    printReceptionForm(env, printers, sampleReception());
    // Both forms asked for a printer; on cancel neither records a job nor shows an error.
    EXPECT_EQ(printers.asked, 2);
    EXPECT_TRUE(printers.jobs.empty());
    EXPECT_TRUE(dialogs.shown.empty());
}

// Every line of a long document is printed, page after page; each page has its letterhead,
// title, headings, grid and footer band; the closing follows the last line, and nothing falls
// below the page's bottom margin.
TEST_F(StockFormsTest, LongDocumentsGoOnOnFurtherPages)
{
    // Rows must end above the footer band drawn at sy(28).
    const int rowsLimit = sy(28);
    // No text may reach below this y.
    const int pageLimit = 6800 - BOTTOM_MARGIN_PX;
    for (const bool delivery : {false, true}) {
        // Over counts 1 to 75, the page count never drops as lines are added.
        int previousPages = 1;
        // The largest count still printed on a single page.
        int singlePageMost = 0;
        for (int count = 1; count <= 75; ++count) {
            const StockFormData data = longDocument(delivery ? sampleDelivery() : sampleReception(), count);
            delivery ? printDeliveryForm(env, printers, data) : printReceptionForm(env, printers, data);
            const CanvasRecord& record = printers.last();
            const std::string what = (delivery ? "delivery of " : "reception of ") + std::to_string(count);
            ASSERT_GE(record.pages, previousPages) << what;
            previousPages = record.pages;
            // Counts rise in order, so the last one-page count is the most that fits.
            if (record.pages == 1) singlePageMost = count;

            // Counts rows per page to prove no page holds only the closing or the frame.
            std::vector<int> rowsPerPage(static_cast<size_t>(record.pages), 0);
            int nextRow = 1;
            for (const CanvasCall& text : record.texts()) {
                if (text.text.startsWith(u"PRODUIT")) {
                    EXPECT_EQ(text.text, QStringLiteral("PRODUIT %1").arg(nextRow++)) << what;
                    // A row's bottom, its y plus the row step of 0.6 for deliveries or 0.4 for
                    // receptions, stays above the band.
                    EXPECT_LE(text.y + sy(delivery ? 0.6f : 0.4f), rowsLimit) << what;
                    ++rowsPerPage[static_cast<size_t>(text.page - 1)];
                }
                // Every text, by its y plus its font's pixel size, stays above the bottom margin.
                EXPECT_LE(text.y + text.font.pixelSize, pageLimit) << what << ": " << qUtf8Printable(text.text);
            }
            // Every line is printed once, in order, none skipped.
            EXPECT_EQ(nextRow, count + 1) << what;
            for (int rows : rowsPerPage) EXPECT_GT(rows, 0) << what;

            const QString title = delivery ? QStringLiteral("BON DE LIVRAISON N° 7") : QStringLiteral("BON DE RECEPTION N° 12");
            expectFramedPages(record, title, {QStringLiteral("CACHET ET SIGNATURE")}, what);
        }
        // What fits one page stays on one page. The reception's rows begin at 1375 pixels, 92
        // apart, and its closing (four totals) ends 2150 under them: 33 lines end at 6586. The
        // delivery's begin at 1832, 137 apart, with a closing of 1097: 26 lines end at 6491.
        EXPECT_EQ(singlePageMost, delivery ? 26 : 33);
    }
}

TEST_F(StockFormsTest, PurchaseOrderFormLaysOutHeaderNumberedLinesTotalAndSignature)
{
    const PurchaseOrderForm order = samplePurchaseOrder();
    printPurchaseOrderForm(env, printers, order);
    ASSERT_TRUE(dialogs.shown.empty());
    ASSERT_EQ(printers.jobs.size(), 1u);
    EXPECT_EQ(printers.titles, std::vector<QString>{QStringLiteral("Bon de commande 5")});
    const CanvasRecord& record = printers.last();
    EXPECT_EQ(record.pages, 1);

    // Six edges bound five columns: number, designation, quantity, unit price, amount; no unit
    // column.
    const std::vector<int> cols{sx(1.2f), sx(3), sx(11), sx(14), sx(17), sx(20)};
    auto col = [&](int n) { return cols[static_cast<size_t>(n - 1)]; };
    ExpectedTexts e;
    // The title starts at sy(5), lower than on the reception and delivery forms.
    int y = sy(5);
    e.text(QStringLiteral("BON DE COMMANDE N° 5"), col(1), y, 51);
    e.text(QStringLiteral("DATE : 14/03/2026"), col(5), y + sy(0.2f), 20);
    y += sy(2);
    e.text(QStringLiteral("FOURNISSEUR:"), col(1), y, 36);
    e.text(QStringLiteral("SARL ATLAS"), col(2) + sx(1.0f), y, 36);
    y += sy(0.8f);
    const int tableTop = y;
    const int headerBottom = tableTop + sy(0.8f);
    y = tableTop + sy(0.3f);
    // Black on white: each heading on its white patch inside the grey band.
    e.text(QStringLiteral("N°"), col(1) + sx(0.5f), y, 20);
    e.text(QStringLiteral("Désignation"), col(2) + sx(2.5f), y, 20);
    e.text(QStringLiteral("Quantité"), col(3) + sx(0.4f), y, 20);
    e.text(QStringLiteral("Prix unitaire"), col(4) + sx(0.3f), y, 20);
    e.text(QStringLiteral("Montant"), col(5) + sx(0.8f), y, 20);
    y = headerBottom + sy(0.4f);
    // The lines are numbered from 1, whatever their product codes.
    for (int row = 0; row < 2; ++row, y += sy(0.6f)) {
        const QStringList& cells = order.lines.rows[static_cast<size_t>(row)];
        e.text(QString::number(row + 1), col(1) + sx(0.5f), y, 36);
        e.text(cells[1], col(2) + sx(0.2f), y, 36);
        // cells[0], the code, and cells[2], the unit, are not printed; quantity and price end 0.8
        // before the next edge, the amount 0.4 before the right edge.
        e.figure(cells[3], col(4) - sx(0.8f), y);
        e.figure(cells[4], col(5) - sx(0.8f), y);
        e.figure(cells[5], col(6) - sx(0.4f), y);
    }
    const int footerY = y;
    // The total stands 0.35 under the grid's closing y, right-aligned 0.2 inside the right edge.
    e.text(QStringLiteral("TOTAL :"), col(4) + sx(1.4f), footerY + sy(0.35f), 36);
    e.figure(QStringLiteral("33 500.00"), col(6) - sx(0.2f), footerY + sy(0.35f));
    // The signature stands at sy(28) whatever the number of rows.
    e.text(QStringLiteral("CACHET ET SIGNATURE"), col(4), sy(28), 36);
    EXPECT_EQ(drawnTexts(record), e.texts);

    std::vector<DrawnLine> lines;
    tableRules(lines, cols, tableTop, headerBottom, footerY);
    EXPECT_EQ(drawnLines(record), lines);
    // The heading band only: the order has no footer band.
    EXPECT_EQ(drawnBoxes(record), (std::vector<DrawnBox>{
                                      {{col(1), tableTop, col(6) - col(1), headerBottom - tableTop}, QColor(206, 206, 206)}}));
    const std::vector<CanvasCall> images = record.ofKind(CanvasCall::Image);
    ASSERT_EQ(images.size(), 1u);
    // The order uses the short letterhead where the reception uses the full one.
    EXPECT_EQ(images[0].image, loadLetterhead(LETTERHEAD_SHORT, QString()));
}

TEST_F(StockFormsTest, APurchaseOrderNeedsANumberAndLines)
{
    PurchaseOrderForm order = samplePurchaseOrder();
    // A number of one space is rejected like a missing one.
    order.number = QStringLiteral(" ");
    printPurchaseOrderForm(env, printers, order);
    order = samplePurchaseOrder();
    order.lines.clear();
    printPurchaseOrderForm(env, printers, order);
    EXPECT_EQ(dialogs.shown, (std::vector<ShownBox>{
                                 {QStringLiteral("message"), QStringLiteral("Erreur"), QStringLiteral("N° de bc incorrect !")},
                                 {QStringLiteral("message"), QStringLiteral("Erreur"), QStringLiteral("Il n'y a rien à imprimer ! ")},
                             }));
    // Neither call reached the printer choice.
    EXPECT_EQ(printers.asked, 0);
}

// A long order goes on on further pages, each with its letterhead, title and headings; its rows
// and total stay above the signature line, which stands once, on the last page.
TEST_F(StockFormsTest, ALongPurchaseOrderGoesOnOnFurtherPages)
{
    // Thirty rows fit the 31 a page counted below; ninety need three pages, 31 + 31 + 28.
    for (const int count : {30, 90}) {
        PurchaseOrderForm order = samplePurchaseOrder();
        order.lines.clear();
        for (int n = 1; n <= count; ++n)
            order.lines.append({QString::number(n), QStringLiteral("PRODUIT %1").arg(n), QStringLiteral("U"),
                                QStringLiteral("1.00"), QStringLiteral("10.00"), QStringLiteral("10.00")});
        printPurchaseOrderForm(env, printers, order);
        const CanvasRecord& record = printers.last();
        const std::string what = "order of " + std::to_string(count);
        // Rows begin 9 units down, 0.6 apart, and end above 28: 31 a page.
        EXPECT_EQ(record.pages, count == 30 ? 1 : 3) << what;
        int nextRow = 1;
        std::vector<int> titles, signatures;
        for (const CanvasCall& text : record.texts()) {
            if (text.text.startsWith(u"PRODUIT")) {
                EXPECT_EQ(text.text, QStringLiteral("PRODUIT %1").arg(nextRow++)) << what;
                EXPECT_LE(text.y + sy(0.6f), sy(28)) << what;
            }
            if (text.text == u"TOTAL :") {
                // The total's text, to the bottom of its font, also stays above the signature
                // line.
                EXPECT_LE(text.y + text.font.pixelSize, sy(28)) << what;
            }
            if (text.text == u"BON DE COMMANDE N° 5") titles.push_back(text.page);
            if (text.text == u"CACHET ET SIGNATURE") signatures.push_back(text.page);
        }
        EXPECT_EQ(nextRow, count + 1) << what;
        // The title stands once on each page.
        EXPECT_EQ(static_cast<int>(titles.size()), record.pages) << what;
        EXPECT_EQ(signatures, std::vector<int>{record.pages}) << what;
    }
}
