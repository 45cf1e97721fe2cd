// The printed receipt of a payment, laid out on the recording page; the receipt and the margin
// report printed to PDF and read back.
#include <QDir>

#include "pdf_text.h"
#include "print/print_framework.h"
#include "print/printer_choices.h"
#include "recording_canvas.h"
#include "reports/profit_margin.h"
#include "reports/profit_margin_report.h"
#include "treasury/payment_receipt.h"
#include "treasury_fixture.h"

using namespace Qt::StringLiterals;

namespace {

// These helpers turn layout units into page coordinates through scaleUnits on a 4800 by 6800 grid.
// The expected positions below are built with the same helpers, so the test checks the receipt's
// layout in units rather than raw coordinates.
int sx(float units) { return scaleUnits(units, 4800, PAGE_WIDTH_CM); }
int sy(float units) { return scaleUnits(units, 6800, PAGE_HEIGHT_CM); }

// Each test starts with received payment 4 of 500.00 and issued payment 2 of 75.00, both for
// client 1 on 12/03/2026. It also has a form that mirrors payment 4, so printing the form as it
// stands matches what is stored.
class TreasuryPrintoutTest : public TreasuryFixture {
protected:
    TreasuryPrintoutTest()
    {
        addClientSupplier(1, u"BATIR PLUS"_s, 0, u"C"_s);
        addPayment("fVerR", 4, 1, 50000, u"CHEQUE N° 12345"_s, u"12/03/2026"_s);
        // addPayment always writes an empty obs, so the observation is set afterwards to match the
        // form's text.
        exec(DB_VER, u"update fVerR set obs='ACOMPTE FACTURE 17' where numdoc=4"_s);
        addPayment("fVerE", 2, 1, 7500, u"ESPECE"_s, u"12/03/2026"_s);
        payment.number = u"4"_s;
        payment.date = u"12/03/2026"_s;
        payment.name = u"BATIR PLUS"_s;
        payment.amount = u"500.00"_s;
        payment.mode = u"CHEQUE N° 12345"_s;
        payment.observations = u"ACOMPTE FACTURE 17"_s;
        // The balances are given as display text. The first test expects these exact texts back on
        // the page.
        payment.oldBalance = u"2 000.00"_s;
        payment.newBalance = u"1 500.00"_s;
    }
    PaymentForm payment;
};

TEST_F(TreasuryPrintoutTest, TheReceiptShowsThePaymentInItsFrame)
{
    RecordingPrinterChoice printers;
    printPaymentReceipt(env, printers, PaymentKind::Received, payment);
    ASSERT_EQ(printers.jobs.size(), 1u);
    const CanvasRecord& record = printers.last();
    EXPECT_EQ(record.pages, 1);

    const std::optional<CanvasCall> title = record.findText(u"RECU DE VERSEMENT N° 4"_s);
    ASSERT_TRUE(title);
    // The expected x adds two separately scaled offsets (3.0 then 3.8) rather than scaling 6.8
    // once. A one-pixel rounding difference between the two would fail the test.
    EXPECT_EQ(title->x, sx(3.0f) + sx(3.8f));
    EXPECT_EQ(title->y, sy(0.5f));
    EXPECT_EQ(title->font.number, 31);
    // Seven rows a unit apart: the label at 3.3 in font 40, the value at 10 in font 20.
    const int tableTop = sy(0.5f) + sy(1.6f);
    const struct {
        const char* label;
        const char* value;
    } rows[] = {{"DATE DE VERSEMENT : ", "12/03/2026"},   {"NOM (OU RAISON SOCIALE) : ", "BATIR PLUS"},
                {"MONTANT VERSE : ", "500.00"},            {"MODE DE PAYEMENT :", "CHEQUE N° 12345"},
                {"OBSERVATIONS : ", "ACOMPTE FACTURE 17"}, {"ANCIEN SOLDE: ", "2 000.00"},
                {"NOUVEAU SOLDE: ", "1 500.00"}};
    // The first row sits half a unit below the table's top rule, and each next row sits one unit
    // lower. After seven rows, y holds the position of the frame's bottom rule.
    int y = tableTop + sy(0.5f);
    for (const auto& row : rows) {
        const std::optional<CanvasCall> label = record.findText(QString::fromUtf8(row.label));
        const std::optional<CanvasCall> value = record.findText(QString::fromUtf8(row.value));
        ASSERT_TRUE(label && value) << row.label;
        EXPECT_EQ(label->x, sx(3.3f));
        EXPECT_EQ(label->y, y);
        EXPECT_EQ(label->font.number, 40);
        EXPECT_EQ(value->x, sx(10.0f));
        EXPECT_EQ(value->y, y);
        EXPECT_EQ(value->font.number, 20);
        y += sy(1.0f);
    }
    const std::optional<CanvasCall> stamp = record.findText(u"CACHET ET SIGNATURE"_s);
    ASSERT_TRUE(stamp);
    // The stamp text sits two units under the frame's bottom rule, using the y that the loop left
    // behind.
    EXPECT_EQ(stamp->y, y + sy(2.0f));
    // Two bars beside the title, the frame's four rules.
    const std::vector<CanvasCall> boxes = record.ofKind(CanvasCall::Box);
    // Boxes are checked in drawing order. The two title bars are at x 3.0 and 3.0 + 12.5. Then
    // comes the top rule at tableTop spanning from 3 to 18, then the bottom rule at y. boxes[5] is
    // the right rule at x 18, whose height covers the whole table.
    ASSERT_EQ(boxes.size(), 6u);
    EXPECT_EQ(boxes[0].x, sx(3.0f));
    EXPECT_EQ(boxes[1].x, sx(3.0f) + sx(12.5f));
    EXPECT_EQ(boxes[2].y, tableTop);
    EXPECT_EQ(boxes[2].width, sx(18.0f) - sx(3.0f));
    EXPECT_EQ(boxes[3].y, y);
    EXPECT_EQ(boxes[5].x, sx(18.0f));
    EXPECT_EQ(boxes[5].height, y - tableTop);

    // The issued tab's own title.
    PaymentForm issued = payment;
    issued.number = u"2"_s;
    issued.amount = u"75.00"_s;
    issued.mode = u"ESPECE"_s;
    issued.observations.clear();
    // An issued receipt carries its own title. Its empty observations still print without any
    // dialog.
    printPaymentReceipt(env, printers, PaymentKind::Issued, issued);
    ASSERT_EQ(printers.jobs.size(), 2u);
    EXPECT_TRUE(printers.last().hasText(u"RECU DE VERSEMENT EMIS N° 2"_s));
    EXPECT_TRUE(dialogs.shown.empty());
}

TEST_F(TreasuryPrintoutTest, APaymentChangedOnTheFormIsStoredBeforeItsReceipt)
{
    RecordingPrinterChoice printers;
    // The amount changed on screen: stored, then printed with the balances of the stored payment.
    payment.amount = u"600"_s;
    printPaymentReceipt(env, printers, PaymentKind::Received, payment);
    ASSERT_EQ(printers.jobs.size(), 1u);
    // Amounts are stored in cents, so the 600 typed on the form becomes 60000 in Mnt.
    EXPECT_EQ(rows(DB_VER, u"select Mnt from fVerR where numdoc=4"_s), Rows({{u"60000"_s}}));
    EXPECT_TRUE(printers.last().hasText(u"600.00"_s));
    EXPECT_TRUE(printers.last().hasText(u"-525.00"_s)); // NOUVEAU SOLDE: 0 - 600 received + 75 issued

    // A change the checks refuse prints nothing and stores nothing; an empty form has nothing to
    // print.
    payment.mode = u"A TERME"_s;
    // The refused mode leaves one job and the old Modep. The check therefore runs before both the
    // store and the print.
    printPaymentReceipt(env, printers, PaymentKind::Received, payment);
    EXPECT_EQ(printers.jobs.size(), 1u);
    EXPECT_EQ(shown(), std::vector<ShownBox>{error("Mode de payement incorrect !")});
    EXPECT_EQ(rows(DB_VER, u"select Modep from fVerR where numdoc=4"_s), Rows({{u"CHEQUE N° 12345"_s}}));
    PaymentForm empty;
    empty.number = u"5"_s;
    // A form holding only a number has nothing to print. The error is shown and the job count
    // stays at one.
    printPaymentReceipt(env, printers, PaymentKind::Received, empty);
    EXPECT_EQ(printers.jobs.size(), 1u);
    EXPECT_EQ(shown(), std::vector<ShownBox>{error("Il n'y a rien à imprimer ! ")});
}

TEST_F(TreasuryPrintoutTest, TheReceiptAndTheMarginReportPrintToPdf)
{
    // These receipts go through a real PDF printer and are read back as text. Placement is
    // therefore checked by rows that group cells on a line, not by coordinates.
    const QString receiptPdf = dir.filePath(u"receipt.pdf"_s);
    PdfPrinterChoice receiptPrinter(receiptPdf);
    printPaymentReceipt(env, receiptPrinter, PaymentKind::Received, payment);
    keepSample(receiptPdf, u"payment-receipt.pdf"_s);
    const QStringList receipt = pdfPages(receiptPdf);
    ASSERT_EQ(receipt.size(), 1);
    EXPECT_TRUE(receipt[0].contains(u"RECU DE VERSEMENT N° 4"_s));
    EXPECT_TRUE(hasRow(receipt[0], {exact(u"NOM (OU RAISON SOCIALE) :"_s), u"BATIR PLUS"_s}));
    EXPECT_TRUE(hasRow(receipt[0], {exact(u"MONTANT VERSE :"_s), exact(u"500.00"_s)}));
    EXPECT_TRUE(hasRow(receipt[0], {exact(u"MODE DE PAYEMENT :"_s), exact(u"CHEQUE N° 12345"_s)}));
    EXPECT_TRUE(hasRow(receipt[0], {exact(u"NOUVEAU SOLDE:"_s), exact(u"1 500.00"_s)}));
    EXPECT_TRUE(receipt[0].contains(u"CACHET ET SIGNATURE"_s));

    ProfitMarginForm margin;
    margin.listedFrom = u"01/03/2026"_s;
    margin.listedTo = u"31/03/2026"_s;
    // Sixty article rows plus a total must break onto exactly two pages, each repeating the title,
    // the period and the column headings. Numbers are zero-padded to two digits, giving the
    // distinct names ARTICLE 01 to ARTICLE 60.
    for (int n = 1; n <= 60; ++n)
        margin.list.append({u"QUINCAILLERIE"_s, u"ARTICLE %1"_s.arg(n, 2, 10, QLatin1Char('0')), u"2.50"_s, u"25.02"_s,
                            u"50.00"_s, u"24.98"_s});
    // The total row is appended with MARGIN_TOTAL_TONE after all sixty lines, so it must land on
    // the second page.
    margin.list.append({u""_s, u""_s, u""_s, u""_s, u"TOTAL... "_s, u"1 498.80"_s}, MARGIN_TOTAL_TONE);
    const QString marginPdf = dir.filePath(u"margin.pdf"_s);
    PdfPrinterChoice marginPrinter(marginPdf);
    printProfitMargin(env, marginPrinter, margin);
    keepSample(marginPdf, u"profit-margin.pdf"_s);
    const QStringList pages = pdfPages(marginPdf);
    ASSERT_EQ(pages.size(), 2);
    for (const QString& page : pages) {
        EXPECT_TRUE(page.contains(u"MARGE BENEFICIAIRE"_s));
        EXPECT_TRUE(page.contains(u"PERIODE DU: 01/03/2026 AU 31/03/2026"_s));
        EXPECT_TRUE(hasRow(page, {u"Désignation"_s, u"Qté vendue"_s, u"Val. Achat"_s, u"Val. Vente"_s, u"Marge"_s}));
    }
    const QString all = pages.join(QString());
    // Each article must appear on the joined pages with its four figures on one row, whichever
    // page it fell on.
    for (int n = 1; n <= 60; ++n)
        EXPECT_TRUE(hasRow(all, {u"ARTICLE %1"_s.arg(n, 2, 10, QLatin1Char('0')), exact(u"2.50"_s), exact(u"25.02"_s),
                                 exact(u"50.00"_s), exact(u"24.98"_s)}))
            << n;
    EXPECT_TRUE(hasRow(pages[1], {exact(u"TOTAL..."_s), exact(u"1 498.80"_s)}));
    EXPECT_FALSE(all.contains(u"QUINCAILLERIE"_s)); // the family column is not printed
}

} // namespace
