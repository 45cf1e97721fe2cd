// Real output: forms printed to PDF through the painter canvas and read back with pdftotext,
// the system print dialog cancelled, and the windows' fonts after a print.
#include <gtest/gtest.h>
#include <QApplication>
#include <QFile>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProcess>
#include <QSettings>
#include <QStandardPaths>
#include <QTimer>

#include "data_fixture.h"
#include "form_samples.h"
#include "pdf_text.h"
#include "print/invoice_forms.h"
#include "print/print_framework.h"
#include "print/painter_canvas.h"
#include "print/printer_choices.h"
#include "print/recorded_print.h"
#include "print/stock_forms.h"
#include "recording_canvas.h"
#include "widgets/screen_fonts.h"

namespace {

// Where a text went on the page and the room it took: its measured width, one em high.
struct PlacedText {
    // Counted from 1 and raised by each newPage, matching the page numbers of the recording
    // canvas.
    int page;
    QRect box;
    QString text;
};

// Draws on a real canvas and keeps where each text went.
class PlacingCanvas final : public Canvas {
public:
    // Keeps a reference to placed, so the vector must outlive the canvas; the inner canvas is
    // owned and destroyed with it.
    PlacingCanvas(std::unique_ptr<Canvas> inner, std::vector<PlacedText>& placed)
        : inner_(std::move(inner)), placed_(placed)
    {
    }
    int width() const override { return inner_->width(); }
    int height() const override { return inner_->height(); }
    // The font's pixel size is kept as the height of every box drawn until the next font change.
    void setFont(const PrintFont& font) override
    {
        em_ = font.pixelSize;
        inner_->setFont(font);
    }
    int textWidth(const QString& text) const override { return inner_->textWidth(text); }
    void drawText(int x, int y, const QString& text, const QColor& front, const QColor& back) override
    {
        // Blank texts are left out, so padding spaces never count as running into a neighbour; the
        // width comes from the inner canvas, as printed.
        if (!text.trimmed().isEmpty()) placed_.push_back({page_, QRect(x, y, textWidth(text), em_), text});
        inner_->drawText(x, y, text, front, back);
    }
    void drawLine(int x1, int y1, int x2, int y2, const QColor& colour) override { inner_->drawLine(x1, y1, x2, y2, colour); }
    void fillBox(int x, int y, int w, int h, const QColor& colour) override { inner_->fillBox(x, y, w, h, colour); }
    void drawImage(int x, int y, int w, int h, const QImage& image) override { inner_->drawImage(x, y, w, h, image); }
    // The page number moves before the inner canvas starts its page, so texts drawn next carry the
    // new number.
    void newPage() override
    {
        ++page_;
        inner_->newPage();
    }

private:
    std::unique_ptr<Canvas> inner_;
    std::vector<PlacedText>& placed_;
    int page_ = 1;
    int em_ = 0;
};

// Prints into a PDF file through the painter canvas and keeps where each text went.
class PlacingPrinterChoice final : public PrinterChoice {
public:
    explicit PlacingPrinterChoice(const QString& pdf) : pdf_(pdf) {}
    std::vector<PlacedText> placed;
    std::unique_ptr<Canvas> startJob(const QString& title) override
    {
        // Cleared at each job's start, so placed holds the texts of the last form printed only.
        placed.clear();
        std::unique_ptr<Canvas> inner = pdf_.startJob(title);
        // When the PDF job cannot start, no canvas is returned and nothing is recorded, as the
        // plain PDF printer does.
        if (!inner) return {};
        return std::make_unique<PlacingCanvas>(std::move(inner), placed);
    }

private:
    PdfPrinterChoice pdf_;
};

// Every pair of texts of a page that run into each other.
QStringList overprints(const std::vector<PlacedText>& placed)
{
    // Checks each pair once (j above i) on the same page. An empty list means no overlaps; each
    // overlap reads "first / second" in drawing order.
    QStringList found;
    for (size_t i = 0; i < placed.size(); ++i)
        for (size_t j = i + 1; j < placed.size(); ++j)
            if (placed[i].page == placed[j].page && placed[i].box.intersects(placed[j].box))
                found.append(placed[i].text + QStringLiteral(" / ") + placed[j].text);
    return found;
}

// Draws on a real canvas and records every call with what the real canvas measured.
class TeeCanvas final : public Canvas {
public:
    // recorder_ reads inner_'s size, which works only because inner_ is declared before recorder_
    // and so is set first.
    TeeCanvas(std::unique_ptr<Canvas> inner, std::shared_ptr<CanvasRecord> record)
        : inner_(std::move(inner)), recorder_(inner_->width(), inner_->height(), std::move(record))
    {
    }
    int width() const override { return inner_->width(); }
    int height() const override { return inner_->height(); }
    void setFont(const PrintFont& font) override { both(&Canvas::setFont, font); }
    // Widths come from the real canvas only, so the layout drawn is the one the printer's fonts
    // give.
    int textWidth(const QString& text) const override { return inner_->textWidth(text); }
    void drawText(int x, int y, const QString& text, const QColor& front, const QColor& back) override
    {
        both(&Canvas::drawText, x, y, text, front, back);
    }
    void drawLine(int x1, int y1, int x2, int y2, const QColor& colour) override { both(&Canvas::drawLine, x1, y1, x2, y2, colour); }
    void fillBox(int x, int y, int w, int h, const QColor& colour) override { both(&Canvas::fillBox, x, y, w, h, colour); }
    void drawImage(int x, int y, int w, int h, const QImage& image) override { both(&Canvas::drawImage, x, y, w, h, image); }
    void newPage() override { both(&Canvas::newPage); }

private:
    // Forwards one call to the real canvas first, then to the recorder, with the same arguments.
    template <typename Call, typename... Args>
    void both(Call call, const Args&... args)
    {
        (inner_.get()->*call)(args...);
        (recorder_.*call)(args...);
    }

    std::unique_ptr<Canvas> inner_;
    RecordingCanvas recorder_;
};

// Every call of a record in words, to compare two records call by call.
QStringList described(const CanvasRecord& record)
{
    // One line per call with every field, so comparing two lists points at the first call that
    // differs.
    QStringList calls;
    for (const CanvasCall& c : record.calls)
        calls.append(QStringLiteral("%1 p%2 (%3,%4)-(%5,%6) %7x%8 \"%9\" %10/%11 font %12 %13 %14 image %15x%16")
                         .arg(c.kind).arg(c.page).arg(c.x).arg(c.y).arg(c.x2).arg(c.y2).arg(c.width).arg(c.height)
                         .arg(c.text, c.front.name(), c.back.name()).arg(c.font.number).arg(c.font.pixelSize)
                         .arg(c.font.bold).arg(c.image.width()).arg(c.image.height()));
    return calls;
}

class PrintOutputTest : public DataFixture {
protected:
    // Every test starts with the sample client and products in the store.
    PrintOutputTest() { addSampleClientAndProducts(store); }

    // dir is the fixture's folder, where each test writes its PDF files.
    QString pdfPath(const char* name) const { return dir.filePath(QString::fromLatin1(name)); }

    // A delivery of `count` lines of products coded 101, 102...
    StockFormData delivery(int count)
    {
        StockFormData data;
        data.number = QStringLiteral("61");
        data.date = QStringLiteral("14/03/2026");
        data.partyName = QStringLiteral("ETS BENALI");
        data.paymentMode = QStringLiteral("A TERME");
        // Names are padded to two digits (PRODUIT 01 to PRODUIT 60), so no name is part of another
        // and counting one finds it alone.
        for (int n = 1; n <= count; ++n) {
            const QString name = QStringLiteral("PRODUIT %1").arg(n, 2, 10, QLatin1Char('0'));
            exec(DB_PROD, QStringLiteral("insert into fprod values(?,'DIVERS','',?,'U',0,100,200,200)"), {100 + n, name});
            // Odd lines in U and even in KG; quantity n, price 2.00 and amount 2n.
            data.lines.push_back({QString::number(n), name, n % 2 ? QStringLiteral("U") : QStringLiteral("KG"),
                                  QStringLiteral("%1.00").arg(n), QStringLiteral("2.00"), QStringLiteral("%1.00").arg(2 * n)});
        }
        // Fixed figures that match 60 lines: the amounts 2 + 4 + ... + 120 sum to 3 660.00, and 3
        // 660.00 + 1 250.00 gives the new balance 4 910.00.
        data.totalHt = QStringLiteral("3 660.00");
        data.newBalance = QStringLiteral("4 910.00");
        data.oldBalance = QStringLiteral("1 250.00");
        return data;
    }
};

} // namespace

TEST_F(PrintOutputTest, ASixtyLineDeliveryPrintsEveryLineOnTwoPages)
{
    const QString pdf = pdfPath("delivery.pdf");
    PdfPrinterChoice printers(pdf);
    printDeliveryForm(env, printers, delivery(60));
    // A print that succeeds shows no box.
    EXPECT_TRUE(dialogs.shown.empty());
    keepSample(pdf, QStringLiteral("delivery-60.pdf"));

    // The text of each page of the PDF, read back in order.
    const QStringList pages = pdfPages(pdf);
    ASSERT_EQ(pages.size(), 2);
    const QString all = pages.join(QString());
    for (int n = 1; n <= 60; ++n) {
        const QString name = QStringLiteral("PRODUIT %1").arg(n, 2, 10, QLatin1Char('0'));
        // Once across both pages: no line is lost or repeated at the page break.
        EXPECT_EQ(all.count(name), 1) << qUtf8Printable(name);
        // The line: the product's code, its designation, unit, quantity, price and amount.
        EXPECT_TRUE(hasRow(all, {QString::number(100 + n), name, n % 2 ? QStringLiteral("U") : QStringLiteral("KG"),
                                 exact(QStringLiteral("%1.00").arg(n)), exact(QStringLiteral("2.00")),
                                 exact(QStringLiteral("%1.00").arg(2 * n))}))
            << qUtf8Printable(name);
    }
    for (const QString& page : pages) {
        // The header, client and column headings repeat on every page.
        EXPECT_TRUE(page.contains(QStringLiteral("BON DE LIVRAISON N° 61")));
        EXPECT_TRUE(page.contains(QStringLiteral("DATE : 14/03/2026 (09:05)")));
        EXPECT_TRUE(page.contains(QStringLiteral("CLIENT:")));
        EXPECT_TRUE(page.contains(QStringLiteral("ETS BENALI 12 RUE DES PINS ORAN")));
        EXPECT_TRUE(page.contains(QStringLiteral("Prix unitaire")));
    }
    // The signature and the totals come only at the end of the last page.
    EXPECT_FALSE(pages[0].contains(QStringLiteral("CACHET ET SIGNATURE")));
    EXPECT_TRUE(pages[1].contains(QStringLiteral("CACHET ET SIGNATURE")));
    EXPECT_TRUE(pages[1].contains(QStringLiteral("MODE DE PAYEMENT:")));
    EXPECT_TRUE(hasRow(pages[1], {QStringLiteral("TOTAL HT:"), exact(QStringLiteral("3 660.00"))}));
    EXPECT_TRUE(hasRow(pages[1], {QStringLiteral("NOUVEAU SOLDE :"), exact(QStringLiteral("4 910.00"))}));
    EXPECT_TRUE(hasRow(pages[1], {QStringLiteral("ANCIEN SOLDE:"), QStringLiteral("1 250.00")}));
    // The letterhead picture heads both pages.
    EXPECT_EQ(pdfImages(pdf), (QStringList{QStringLiteral("1 1940x100"), QStringLiteral("2 1940x100")}));
    // delivery() sets no payment, and no payment line is printed.
    EXPECT_FALSE(pages[1].contains(QStringLiteral("VERSEMENT")));
}

TEST_F(PrintOutputTest, AReceptionPrintsToPdf)
{
    const QString pdf = pdfPath("reception.pdf");
    PdfPrinterChoice printers(pdf);
    printReceptionForm(env, printers, sampleReception());
    keepSample(pdf, QStringLiteral("reception.pdf"));

    const QStringList pages = pdfPages(pdf);
    ASSERT_EQ(pages.size(), 1);
    const QString& page = pages[0];
    EXPECT_TRUE(page.contains(QStringLiteral("BON DE RECEPTION N° 12")));
    EXPECT_TRUE(hasRow(page, {QStringLiteral("FOURNISSEUR:"), QStringLiteral("SARL ATLAS")}));
    EXPECT_TRUE(hasRow(page, {QStringLiteral("1"), QStringLiteral("CIMENT 50KG"), QStringLiteral("SAC"), exact(QStringLiteral("10.00")),
                              exact(QStringLiteral("850.00")), exact(QStringLiteral("8 500.00"))}));
    EXPECT_TRUE(hasRow(page, {QStringLiteral("2"), QStringLiteral("FER A BETON 12"), QStringLiteral("KG"),
                              exact(QStringLiteral("250.00")), exact(QStringLiteral("120.00")), exact(QStringLiteral("30 000.00"))}));
    EXPECT_TRUE(hasRow(page, {QStringLiteral("3"), QStringLiteral("BRIQUE"), QStringLiteral("U"), exact(QStringLiteral("1 000.00")),
                              exact(QStringLiteral("25.00")), exact(QStringLiteral("25 000.00"))}));
    EXPECT_TRUE(hasRow(page, {QStringLiteral("Total HT:"), exact(QStringLiteral("63 500.00"))}));
    EXPECT_TRUE(hasRow(page, {QStringLiteral("Versement:"), exact(QStringLiteral("60 000.00"))}));
    EXPECT_TRUE(hasRow(page, {QStringLiteral("Remise :"), exact(QStringLiteral("500.00"))}));
    // The previous balance stands level with the last total.
    EXPECT_TRUE(hasRow(page, {QStringLiteral("Ancien solde: 1 250.00"), QStringLiteral("Nouveau solde:"),
                              exact(QStringLiteral("3 000.00"))}));
    EXPECT_TRUE(page.contains(QStringLiteral("CACHET ET SIGNATURE")));
}

TEST_F(PrintOutputTest, APurchaseOrderPrintsToPdf)
{
    const QString pdf = pdfPath("order.pdf");
    PdfPrinterChoice printers(pdf);
    printPurchaseOrderForm(env, printers, samplePurchaseOrder());
    keepSample(pdf, QStringLiteral("purchase_order.pdf"));

    const QStringList pages = pdfPages(pdf);
    ASSERT_EQ(pages.size(), 1);
    const QString& page = pages[0];
    EXPECT_TRUE(page.contains(QStringLiteral("BON DE COMMANDE N° 5")));
    EXPECT_TRUE(hasRow(page, {QStringLiteral("FOURNISSEUR:"), QStringLiteral("SARL ATLAS")}));
    EXPECT_TRUE(hasRow(page, {QStringLiteral("N°"), QStringLiteral("Désignation"), QStringLiteral("Quantité"),
                              QStringLiteral("Prix unitaire"), QStringLiteral("Montant")}));
    EXPECT_TRUE(hasRow(page, {QStringLiteral("1"), QStringLiteral("CIMENT 50KG"), exact(QStringLiteral("10.00")),
                              exact(QStringLiteral("850.00")), exact(QStringLiteral("8 500.00"))}));
    EXPECT_TRUE(hasRow(page, {QStringLiteral("2"), QStringLiteral("BRIQUE"), exact(QStringLiteral("1 000.00")),
                              exact(QStringLiteral("25.00")), exact(QStringLiteral("25 000.00"))}));
    EXPECT_TRUE(hasRow(page, {QStringLiteral("TOTAL :"), exact(QStringLiteral("33 500.00"))}));
    EXPECT_TRUE(page.contains(QStringLiteral("CACHET ET SIGNATURE")));
}

// The figures follow from the sample: 12 500.00 HT, 19 % of it is 2 375.00, and 12 500.00 + 2
// 375.00 + 148.75 gives 15 023.75.
TEST_F(PrintOutputTest, AnInvoiceAndAProformaPrintToPdfWithTheirTotalsAndWords)
{
    const QString pdf = pdfPath("invoice.pdf");
    PdfPrinterChoice printers(pdf);
    printInvoice(env, printers, sampleInvoice(env, InvoiceKind::Invoice));
    EXPECT_TRUE(dialogs.shown.empty());
    keepSample(pdf, QStringLiteral("invoice.pdf"));

    const QStringList pages = pdfPages(pdf);
    ASSERT_EQ(pages.size(), 1);
    const QString& page = pages[0];
    EXPECT_TRUE(hasRow(page, {QStringLiteral("FACTURE N° 1"), QStringLiteral("DATE : 14/03/2026")}));
    // Every figure reads back whole: no blank after a point or inside a group of digits.
    for (const char* figure : {"10.00", "850.00", "8 500.00", "100.00", "25.00", "2 500.00", "4.00", "375.00",
                               "1 500.00", "12 500.00", "2 375.00", "148.75", "15 023.75"})
        EXPECT_TRUE(hasRow(page, {exact(QString::fromLatin1(figure))})) << figure;
    EXPECT_TRUE(hasRow(page, {QStringLiteral("CLIENT:"), QStringLiteral("ETS BENALI - 12 RUE DES PINS ORAN")}));
    EXPECT_TRUE(hasRow(page, {QStringLiteral("N° R.C.:"), QStringLiteral("31/00-0012345 B 09"), QStringLiteral("N° FISCAL:"),
                              QStringLiteral("000931012345678")}));
    EXPECT_TRUE(hasRow(page, {QStringLiteral("2"), QStringLiteral("FER A BETON 12"), QStringLiteral("KG"),
                              exact(QStringLiteral("100.00")), exact(QStringLiteral("25.00")), exact(QStringLiteral("2 500.00"))}));
    EXPECT_TRUE(hasRow(page, {QStringLiteral("Total HT:"), exact(QStringLiteral("12 500.00"))}));
    // The parentheses are escaped, as hasRow reads its cells as patterns.
    EXPECT_TRUE(hasRow(page, {QStringLiteral("TVA \\(19%\\):"), exact(QStringLiteral("2 375.00"))}));
    EXPECT_TRUE(hasRow(page, {QStringLiteral("Timbre :"), exact(QStringLiteral("148.75"))}));
    EXPECT_TRUE(hasRow(page, {QStringLiteral("Total TTC :"), exact(QStringLiteral("15 023.75"))}));
    EXPECT_TRUE(hasRow(page, {QStringLiteral("MODE DE PAYEMENT:"), QStringLiteral("ESPECE")}));
    EXPECT_TRUE(page.contains(QStringLiteral("ARRETE LA PRESENTE FACTURE A LA SOMME DE")));
    EXPECT_TRUE(page.contains(QStringLiteral("Quinze Mille Vingt Trois Dinars 75 Cts")));
    EXPECT_TRUE(page.contains(QStringLiteral("CACHET ET SIGNATURE")));
    // The words come before the signature line.
    EXPECT_LT(page.indexOf(QStringLiteral("Quinze Mille")), page.indexOf(QStringLiteral("CACHET ET SIGNATURE")));

    const QString proformaPdf = pdfPath("proforma.pdf");
    PdfPrinterChoice proformaPrinter(proformaPdf);
    printProforma(env, proformaPrinter, sampleInvoice(env, InvoiceKind::Proforma));
    keepSample(proformaPdf, QStringLiteral("proforma.pdf"));
    const QStringList proformaPages = pdfPages(proformaPdf);
    ASSERT_EQ(proformaPages.size(), 1);
    const QString& proforma = proformaPages[0];
    // Numbered 1 like the invoice: each kind is numbered apart by its own New.
    EXPECT_TRUE(hasRow(proforma, {QStringLiteral("FACTURE PROFORMA N° 1"), QStringLiteral("DATE : 14/03/2026")}));
    EXPECT_TRUE(hasRow(proforma, {QStringLiteral("CLIENT:"), QStringLiteral("ETS BENALI"), QStringLiteral("ADRESSE:"),
                                  QStringLiteral("12 RUE DES PINS ORAN")}));
    EXPECT_TRUE(hasRow(proforma, {QStringLiteral("7"), QStringLiteral("PEINTURE BLANCHE"), QStringLiteral("LITRE")}));
    EXPECT_TRUE(hasRow(proforma, {QStringLiteral("Total TTC :"), exact(QStringLiteral("15 023.75"))}));
    EXPECT_TRUE(proforma.contains(QStringLiteral("Quinze Mille Vingt Trois Dinars 75 Cts")));
}

// Equal digit widths keep right-aligned figures in one column whatever their digits.
TEST_F(PrintOutputTest, EveryPrintFontDrawsItsDigitsAtOneWidth)
{
    PdfPrinterChoice printers(pdfPath("digits.pdf"));
    std::unique_ptr<Canvas> canvas = printers.startJob(QStringLiteral("Chiffres"));
    ASSERT_NE(canvas, nullptr);
    // A page on a real PDF canvas with no letterheads, only to measure each font.
    Printout page(*canvas, Letterheads{});
    for (int font = FIRST_PRINT_FONT; font <= LAST_PRINT_FONT; ++font) {
        page.setFont(font);
        const int zero = page.textWidth(QStringLiteral("0"));
        EXPECT_GT(zero, 0) << font;
        for (char digit = '1'; digit <= '9'; ++digit)
            EXPECT_EQ(page.textWidth(QString(QChar(digit))), zero) << "font " << font << " digit " << digit;
    }
}

// The forms with long names and the largest figures, as the printer's fonts measure them.
TEST_F(PrintOutputTest, LabelsAndValuesNeverRunIntoEachOther)
{
    // One printer for all five forms; placed is cleared at each job, so each check sees one form.
    PlacingPrinterChoice printers(pdfPath("placed.pdf"));
    const QString largest = QStringLiteral("999 999 999.99");
    for (const InvoiceKind kind : {InvoiceKind::Invoice, InvoiceKind::Proforma}) {
        InvoiceForm form = sampleInvoice(env, kind);
        form.client = QStringLiteral("ETABLISSEMENTS BENALI ET FILS");
        form.address = QStringLiteral("12 RUE DES PINS, CITE DES 200 LOGEMENTS, ORAN");
        form.rc = QStringLiteral("31/00-0012345 B 09 BIS");
        form.art = QStringLiteral("31012345678901");
        // The second line gets the widest figures, in quantity, price and amount.
        form.lines.rows[1] = {QStringLiteral("6"), QStringLiteral("FER A BETON 12"), QStringLiteral("KG"),
                              QStringLiteral("10 000.00"), QStringLiteral("99 999.99"), largest};
        // All four totals at once take the largest figure, to test the widest values next to their
        // labels.
        form.totalHt = form.totalVat = form.stamp = form.totalTtc = largest;
        (kind == InvoiceKind::Invoice ? printInvoice : printProforma)(env, printers, form);
        ASSERT_FALSE(printers.placed.empty());
        EXPECT_EQ(overprints(printers.placed), QStringList()) << (kind == InvoiceKind::Invoice ? "invoice" : "proforma");
    }
    for (const bool delivery : {false, true}) {
        StockFormData data = delivery ? sampleDelivery() : sampleReception();
        data.partyName = delivery ? QStringLiteral("ETS BENALI") : QStringLiteral("SOCIETE DES MATERIAUX DU SAHEL");
        // Cells 3, 4 and 5 are the quantity, unit price and amount of the first line.
        data.lines[0][3] = QStringLiteral("100 000.00");
        data.lines[0][4] = QStringLiteral("999 999.99");
        data.lines[0][5] = largest;
        data.totalHt = data.payment = data.discount = data.newBalance = data.oldBalance = largest;
        (delivery ? printDeliveryForm : printReceptionForm)(env, printers, data);
        ASSERT_FALSE(printers.placed.empty());
        EXPECT_EQ(overprints(printers.placed), QStringList()) << (delivery ? "delivery" : "reception");
    }
    PurchaseOrderForm order = samplePurchaseOrder();
    order.supplier = QStringLiteral("SOCIETE DES MATERIAUX DU SAHEL");
    order.lines.rows[0] = {QStringLiteral("3"), QStringLiteral("CIMENT 50KG"), QStringLiteral("U"), QStringLiteral("100 000.00"),
                           QStringLiteral("999 999.99"), largest};
    // The order's total carries a trailing blank, as the sample's does.
    order.total = largest + QStringLiteral(" ");
    printPurchaseOrderForm(env, printers, order);
    ASSERT_FALSE(printers.placed.empty());
    EXPECT_EQ(overprints(printers.placed), QStringList()) << "purchase order";
    EXPECT_TRUE(dialogs.shown.empty());
}

// The dialog is modal, so a timer polling every 20 ms finds it among the top-level widgets, reads
// its printer's settings and rejects it.
TEST_F(PrintOutputTest, CancellingThePrintDialogPrintsAndShowsNothing)
{
    int copies = 0;
    QString jobName;
    QTimer watcher;
    QObject::connect(&watcher, &QTimer::timeout, [&] {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            auto* dialog = qobject_cast<QPrintDialog*>(widget);
            if (dialog == nullptr || !dialog->isVisible()) continue;
            copies = dialog->printer()->copyCount();
            jobName = dialog->printer()->docName();
            dialog->reject();
        }
    });
    watcher.start(20);

    DialogPrinterChoice printers;
    printDeliveryForm(env, printers, delivery(3));
    // The dialog opens on one copy and the job name "Print-Doc".
    EXPECT_EQ(copies, 1);
    EXPECT_EQ(jobName, QStringLiteral("Print-Doc"));
    // Cancelling is silent: no box follows.
    EXPECT_TRUE(dialogs.shown.empty());
}

TEST_F(PrintOutputTest, ThePrintDialogProposesAFileNamedAfterWhatIsPrinted)
{
    QString proposed;
    QString shown;
    QTimer watcher;
    QObject::connect(&watcher, &QTimer::timeout, [&] {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            auto* dialog = qobject_cast<QPrintDialog*>(widget);
            if (dialog == nullptr || !dialog->isVisible()) continue;
            // The file name the printer was given before the dialog showed.
            proposed = dialog->printer()->outputFileName();
            // The file name box of the dialog, where no printer is installed.
            if (const auto* box = dialog->findChild<QLineEdit*>(QStringLiteral("filename"))) shown = box->text();
            dialog->reject();
        }
    });
    watcher.start(20);
    DialogPrinterChoice printers;
    printDeliveryForm(env, printers, delivery(3));
    EXPECT_EQ(proposed, proposedPrintFile(QStringLiteral("Bon de livraison 61")));
    // The file name box is read only where no printer is installed, where it shows the proposed
    // file.
    if (QPrinterInfo::availablePrinterNames().isEmpty()) {
        EXPECT_EQ(shown, proposed);
    }

    // The documents folder, or the home folder where there is none.
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // The folder proposedPrintFile is expected to use.
    if (!QDir(folder).exists()) folder = QDir::homePath();
    // Titles become file names: slashes and any of : " * ? < > | turn into '-', e.g. "01/03/2026"
    // gives "01-03-2026", and a blank title gives "Impression.pdf".
    const struct {
        const char* title;
        const char* file;
    } cases[] = {
        {"Facture 12", "Facture 12.pdf"},
        {"Bon de réception 3", "Bon de réception 3.pdf"},
        {"Journal du 01/03/2026 au 31/03/2026", "Journal du 01-03-2026 au 31-03-2026.pdf"}, // no sub-folders
        {"Etat: \"A*B?\" <1|2>", "Etat- -A-B-- -1-2-.pdf"},
        {"", "Impression.pdf"},
        {"  ", "Impression.pdf"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(proposedPrintFile(QString::fromUtf8(c.title)), QDir(folder).filePath(QString::fromUtf8(c.file))) << c.title;
}

TEST_F(PrintOutputTest, AJobThatCannotStartEndsSilently)
{
    // The folder does not exist, so the PDF job cannot start.
    const QString pdf = dir.filePath(QStringLiteral("no such folder/delivery.pdf"));
    PdfPrinterChoice printers(pdf);
    EXPECT_EQ(printers.startJob(QStringLiteral("Bon de livraison 61")), nullptr);
    // The failed start ends the print without a box and leaves no file.
    printDeliveryForm(env, printers, delivery(3));
    EXPECT_TRUE(dialogs.shown.empty());
    EXPECT_FALSE(QFile::exists(pdf));
}

// Printing sets print fonts; this checks that screen widgets and the application font are left as
// before.
TEST_F(PrintOutputTest, AfterAPrintTheWindowsKeepTheirScreenFonts)
{
    QLabel title(QStringLiteral("BON DE LIVRAISON"));
    title.setFont(screenFont(TITLE_FONT));
    const QFont titleFont = title.font();
    const QFont applicationFont = QApplication::font();

    PdfPrinterChoice printers(pdfPath("fonts.pdf"));
    printDeliveryForm(env, printers, delivery(5));
    ASSERT_TRUE(QFile::exists(pdfPath("fonts.pdf")));

    EXPECT_EQ(title.font(), titleFont);
    EXPECT_EQ(QApplication::font(), applicationFont);
    EXPECT_EQ(screenFont(TITLE_FONT), titleFont);
    // A label made after the print still takes the application font.
    const QLabel later(QStringLiteral("Date:"));
    EXPECT_EQ(later.font(), applicationFont);
}

TEST_F(PrintOutputTest, ThePreviewShowsAndSavesExactlyThePagesThePrintDraws)
{
    const StockFormData data = delivery(60);
    // Printed: straight into a PDF file, every call recorded as it is drawn.
    const QString printed = pdfPath("printed.pdf");
    // Shared between the tee canvas and the test, so the calls are still readable once the canvas
    // is gone.
    auto printedCalls = std::make_shared<CanvasRecord>();
    {
        PdfPrinterChoice pdf(printed);
        // Hands out the PDF canvas wrapped in a TeeCanvas, so the print goes to the file and each
        // call is recorded.
        struct Tee final : PrinterChoice {
            PdfPrinterChoice& pdf;
            std::shared_ptr<CanvasRecord> record;
            Tee(PdfPrinterChoice& p, std::shared_ptr<CanvasRecord> r) : pdf(p), record(std::move(r)) {}
            std::unique_ptr<Canvas> startJob(const QString& title) override
            {
                return std::make_unique<TeeCanvas>(pdf.startJob(title), record);
            }
        } printers(pdf, printedCalls);
        // The block closes before the printed file is read, so the printer and its canvas are gone
        // by then.
        printDeliveryForm(env, printers, data);
    }
    // Previewed: recorded, then replayed as the preview does on its printer (here a PDF file).
    PrintRecorder recorder;
    // The recorder keeps the pages instead of printing them, as the preview does.
    printDeliveryForm(env, recorder, data);
    const RecordedPrint& recorded = recorder.recorded();
    EXPECT_EQ(recorded.title, QStringLiteral("Bon de livraison 61"));
    ASSERT_EQ(recorded.pages.size(), 2u);
    const QString previewed = pdfPath("previewed.pdf");
    auto previewedCalls = std::make_shared<CanvasRecord>();
    {
        std::unique_ptr<QPrinter> previewPrinter = jobPrinter(previewed);
        // The recorded pages are replayed on a painter canvas at the recorded page size, with
        // every call recorded too.
        TeeCanvas canvas(PainterCanvas::on(*previewPrinter, recorded.size), previewedCalls);
        recorded.replay(canvas);
    }
    // Equal call by call, including positions, fonts and measured sizes: the preview draws exactly
    // what the print draws.
    EXPECT_EQ(described(*previewedCalls), described(*printedCalls));
    EXPECT_EQ(previewedCalls->pages, 2);

    // "Enregistrer en PDF" writes the recorded pages: the same pages of text as the print.
    const QString saved = pdfPath("saved.pdf");
    // Writes the recorded pages straight to a PDF file.
    ASSERT_TRUE(writePdf(recorded, saved));
    const QStringList printedPages = pdfPages(printed);
    ASSERT_EQ(printedPages.size(), 2);
    EXPECT_EQ(pdfPages(previewed), printedPages);
    EXPECT_EQ(pdfPages(saved), printedPages);
    // The letterheads are the same pictures in both files.
    EXPECT_EQ(pdfImages(saved), pdfImages(printed));
}

TEST_F(PrintOutputTest, SavingAsPdfAsksForTheFolderOnceAndNamesTheFileAfterThePrint)
{
    PrintRecorder recorder;
    StockFormData data = delivery(2);
    printDeliveryForm(env, recorder, data);
    RecordedPrint print = recorder.recorded();
    // Slashes in the title turn into dashes in the file name below.
    print.title = QStringLiteral("Journal des livraisons 01/11/2026 au 30/11/2026");
    // The settings live in an INI file in the test folder, so the user's own settings stay
    // untouched.
    QSettings settings(pdfPath("settings.ini"), QSettings::IniFormat);
    const QString folder = pdfPath("pdf");
    QDir().mkpath(folder);
    const QString file = folder + QStringLiteral("/Journal des livraisons 01-11-2026 au 30-11-2026.pdf");

    // Cancelling the folder's choice writes nothing and remembers nothing.
    EXPECT_EQ(savePrintAsPdf(dialogs, settings, print), QString());
    // The folder question is the only box, and no folder is remembered.
    EXPECT_EQ(dialogs.takeShown(), (std::vector<ShownBox>{{QStringLiteral("folder"), QStringLiteral("Dossier des documents PDF"), {}}}));
    EXPECT_FALSE(settings.contains(PDF_FOLDER_KEY));

    // The next folder question gets this folder as its answer.
    dialogs.folders = {folder};
    EXPECT_EQ(savePrintAsPdf(dialogs, settings, print), file);
    std::vector<ShownBox> shown = dialogs.takeShown();
    // The folder question, then the message naming the file written.
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[1].text, QStringLiteral("Document enregistré dans « %1 ».").arg(file));
    EXPECT_EQ(pdfPages(file).size(), 1);

    // Remembered: the next one goes there without a question, but an existing file is only
    // replaced once the user agrees.
    QFile::resize(file, 10);
    // With the file present and no answer queued, the replace question is refused: nothing is
    // written and the file keeps its 10 bytes.
    EXPECT_EQ(savePrintAsPdf(dialogs, settings, print), QString());
    EXPECT_EQ(dialogs.takeShown().front().kind, QStringLiteral("yesno"));
    EXPECT_EQ(QFileInfo(file).size(), 10);
    // Agreeing replaces the file: the question and the message are shown.
    dialogs.answers = {Dialogs::Answer::Yes};
    EXPECT_EQ(savePrintAsPdf(dialogs, settings, print), file);
    EXPECT_EQ(dialogs.takeShown().size(), 2u);
    EXPECT_EQ(pdfPages(file).size(), 1);

    // A file that cannot be written is said, and the folder is asked for again next time.
    print.title = QStringLiteral("Facture 12");
    // A folder takes the file's name, so the file cannot be written there.
    QDir().mkpath(folder + QStringLiteral("/Facture 12.pdf"));
    dialogs.answers = {Dialogs::Answer::Yes};
    EXPECT_EQ(savePrintAsPdf(dialogs, settings, print), QString());
    shown = dialogs.takeShown();
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[1], (ShownBox{QStringLiteral("message"), QStringLiteral("Erreur"),
                                  QStringLiteral("Impossible d'écrire le fichier « %1/Facture 12.pdf » ! ").arg(folder)}));
    // After a failed write the folder is forgotten, so it is asked for again next time.
    EXPECT_FALSE(settings.contains(PDF_FOLDER_KEY));
}
