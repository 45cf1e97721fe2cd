/*
 * Prints the reception, delivery and purchase-order forms by filling a FormPages (page header, row
 * drawer, closing block, footer) and handing it to printFormPages. Reception and delivery share
 * drawStockForm and differ through a StockFormLayout and through the ReadTexts filled in the job's
 * readFields step: the party line and each row's first cell. The purchase order has its own drawer
 * with five columns and puts its signature line on the last page only. Delivery and purchase-order
 * prints refuse a blank number with a message before any job starts.
 */
#include "print/stock_forms.h"

#include <optional>

#include "common/env.h"
#include "print/form_layout.h"
#include "stock/purchase_orders.h"
#include "stock/receptions_deliveries.h"
#include "stock/stock.h"

namespace {

// Where the reception and delivery forms differ; everything else they share.
struct StockFormLayout {
    // Stops for page.setColumnStops; the headings, rows and labels refer to them by index 1 to 6.
    std::vector<float> stops;
    int titleFont;
    QString title; // followed by the number
    float partyDown;
    QString partyLabel;
    float partyOffset; // the party's name at col2 + partyOffset
    float tableDown;
    // Passed straight to drawTableHeading: the reception passes none, and the delivery passes the
    // grey band colour.
    std::optional<QColor> headingBand;
    QColor headingText;
    QColor headingBack;
    QString firstHeading;
    float rowStep;
    // Only the delivery prints the payment mode, below the rows.
    bool printsPaymentMode;
    float totalsLabelOffset;
    QString totalHtLabel;
    QString paymentLabel;
    QString discountLabel;
    QString newBalanceLabel;
    QString oldBalanceLabel;
    float oldBalanceRaise; // the previous balance stands this far above the bottom of the totals box
    float signatureDown;   // and the signature this far below the previous balance
};

const StockFormLayout& receptionLayout()
{
    // Function-local static, built on the first call and shared by every later reception print.
    static const StockFormLayout layout{
        .stops = {1.2f, 3, 10, 12, 14.5f, 17, 20},
        .titleFont = 52,
        .title = QStringLiteral("BON DE RECEPTION N° "),
        .partyDown = 0.4f,
        .partyLabel = QStringLiteral("FOURNISSEUR:"),
        .partyOffset = 1.0f,
        .tableDown = 0.4f,
        .headingBand = std::nullopt,
        .headingText = TEXT_COLOUR,
        .headingBack = PAPER_COLOUR,
        .firstHeading = QStringLiteral("N°"),
        .rowStep = 0.4f,
        .printsPaymentMode = false,
        .totalsLabelOffset = 0.8f,
        .totalHtLabel = QStringLiteral("Total HT:"),
        .paymentLabel = QStringLiteral("Versement:"),
        .discountLabel = QStringLiteral("Remise :"),
        .newBalanceLabel = QStringLiteral("Nouveau solde:"),
        .oldBalanceLabel = QStringLiteral("Ancien solde: "),
        .oldBalanceRaise = 0.4f,
        .signatureDown = 7.0f,
    };
    return layout;
}

const StockFormLayout& deliveryLayout()
{
    static const StockFormLayout layout{
        .stops = {1.2f, 3, 10, 12, 14, 17, 20},
        .titleFont = 51,
        .title = QStringLiteral("BON DE LIVRAISON N° "),
        .partyDown = 2.0f,
        .partyLabel = QStringLiteral("CLIENT:"),
        .partyOffset = 0.0f,
        .tableDown = 0.8f,
        .headingBand = HEADING_BAND_COLOUR,
        .headingText = HEADING_TEXT_COLOUR,
        .headingBack = HEADING_BAND_COLOUR,
        .firstHeading = QStringLiteral("Code"),
        .rowStep = 0.6f,
        .printsPaymentMode = true,
        .totalsLabelOffset = 0.3f,
        .totalHtLabel = QStringLiteral("TOTAL HT:"),
        .paymentLabel = QStringLiteral("VERSEMENT :"),
        .discountLabel = QStringLiteral("REMISE :"),
        .newBalanceLabel = QStringLiteral("NOUVEAU SOLDE :"),
        .oldBalanceLabel = QStringLiteral("ANCIEN SOLDE:  "),
        .oldBalanceRaise = 0.0f,
        .signatureDown = 2.0f,
    };
    return layout;
}

// The texts a form reads besides the tab's: the party line, and the first cell of each row.
struct ReadTexts {
    // Filled by the job's readFields step; drawStockForm only reads it, through the reference the
    // drawPages lambda passes.
    QString party;
    QStringList firstCells;
};

void drawStockForm(Printout& p, const StockFormData& data, const StockFormLayout& layout, const ReadTexts& read,
                   const QString& dateText)
{
    // Six headings on stops 1 to 6. The first heading's text comes from the layout ("N°" or
    // "Code") and heads the texts of read.firstCells.
    const std::vector<Heading> headings{
        {layout.firstHeading, 1, 0.5f},     {QStringLiteral("Désignation"), 2, 2.5f},
        {QStringLiteral("U. M."), 3, 0.6f}, {QStringLiteral("Quantité"), 4, 0.4f},
        {QStringLiteral("Prix unitaire"), 5, 0.3f}, {QStringLiteral("Montant"), 6, 0.8f},
    };
    FormPages form;
    form.pageHeader = [&](Printout& page) {
        PrintCursor& c = page.cursor;
        page.setColumnStops(layout.stops);
        page.drawLetterheadThin();
        // The title line starts at a fixed height of 4 scaled units, below the thin letterhead.
        c.y = page.scaleY(4);
        page.setFont(layout.titleFont);
        page.drawText(page.col(1), c.y, layout.title + data.number);
        page.setFont(20);
        page.drawText(page.at(5, 1.0f), c.y + page.scaleY(0.2f), QStringLiteral("DATE : ") + dateText);
        page.down(layout.partyDown);
        page.setFont(36);
        // One labelled line: the label at column 1 and the party text at column 2 plus
        // partyOffset. The reception's supplier name therefore starts 1.0 further right than the
        // delivery's client name.
        drawLabelledLines(page, {{layout.partyLabel, read.party}}, {page.col(1), page.at(2, layout.partyOffset)}, 0);
        page.down(layout.tableDown);
        drawTableHeading(page, headings, layout.headingBand, layout.headingText, layout.headingBack);
    };
    form.rowFont = 36;
    form.rowStep = layout.rowStep;
    // The row count follows data.lines, not firstCells. A row beyond firstCells still prints, with
    // an empty first cell, because value() returns an empty text for a missing index.
    form.rowCount = static_cast<int>(data.lines.size());
    form.drawRow = [&](Printout& page, int row) {
        const QStringList& cells = data.lines[static_cast<size_t>(row)];
        // The last argument depends on the length of the row's third cell: a one-character text
        // gives 1.0, while an empty or longer one gives 0.3.
        drawFormRow(page, read.firstCells.value(row), cells, cells.value(2).size() == 1 ? 1.0f : 0.3f);
    };
    form.closing = [&](Printout& page) {
        PrintCursor& pc = page.cursor;
        page.setFont(36);
        if (layout.printsPaymentMode) {
            // Placed from pc.footerY, not from the last row drawn.
            pc.y = pc.footerY + page.scaleY(0.5f);
            page.drawText(page.at(1, 0.1f), pc.y, QStringLiteral("MODE DE PAYEMENT:"));
            page.drawText(page.at(2, 2.0f), pc.y, data.paymentMode);
        }
        // Total HT and the new balance are always printed; payment and discount are printed only
        // when isPrintedTotal accepts them. The box therefore has two to four lines.
        std::vector<TotalLine> totals{{layout.totalHtLabel, data.totalHt}};
        if (isPrintedTotal(data.payment)) totals.push_back({layout.paymentLabel, data.payment});
        if (isPrintedTotal(data.discount)) totals.push_back({layout.discountLabel, data.discount});
        totals.push_back({layout.newBalanceLabel, data.newBalance});
        drawTotalsBox(page, totals, layout.totalsLabelOffset, 0.4f);
        // Goes back up from the bottom of the totals box, by 0.4 for the reception and not at all
        // for the delivery. The signature text is then placed signatureDown below that line, at
        // column 4.
        pc.y = pc.headerBottom - page.scaleY(layout.oldBalanceRaise);
        page.drawText(page.col(1), pc.y, layout.oldBalanceLabel + data.oldBalance);
        page.down(layout.signatureDown);
        page.drawText(page.col(4), pc.y, QStringLiteral("CACHET ET SIGNATURE"));
    };
    // Both stock forms end each page with the shared footer band; the purchase order sets no page
    // footer.
    form.pageFooter = drawFooterBand;
    printFormPages(p, form);
}

void drawPurchaseOrderForm(Printout& p, const PurchaseOrderForm& order)
{
    const std::vector<Heading> headings{
        {QStringLiteral("N°"), 1, 0.5f},       {QStringLiteral("Désignation"), 2, 2.5f},
        {QStringLiteral("Quantité"), 3, 0.4f}, {QStringLiteral("Prix unitaire"), 4, 0.3f},
        {QStringLiteral("Montant"), 5, 0.8f},
    };
    FormPages form;
    form.pageHeader = [&](Printout& page) {
        PrintCursor& c = page.cursor;
        // Six stops for five columns. Quantity, unit price and amount are right-aligned a little
        // before stops 4, 5 and 6.
        page.setColumnStops({1.2f, 3, 11, 14, 17, 20});
        page.drawLetterheadTall();
        c.y = page.scaleY(5);
        page.setFont(51);
        page.drawText(page.col(1), c.y, QStringLiteral("BON DE COMMANDE N° ") + order.number);
        page.setFont(20);
        page.drawText(page.col(5), c.y + page.scaleY(0.2f), QStringLiteral("DATE : ") + order.date);
        page.down(2);
        page.setFont(36);
        drawLabelledLines(page, {{QStringLiteral("FOURNISSEUR:"), order.supplier}}, {page.col(1), page.at(2, 1.0f)}, 0);
        page.down(0.8f);
        // Black on white: each heading sits on a white patch inside the grey band.
        drawTableHeading(page, headings, HEADING_BAND_COLOUR);
    };
    form.rowFont = 36;
    form.rowStep = 0.6f;
    form.rowCount = order.lines.size();
    form.drawRow = [&](Printout& page, int row) {
        const QStringList& cells = order.lines.rows[static_cast<size_t>(row)];
        const int y = page.cursor.y;
        // The first column numbers the rows from 1, whatever the list's own first column holds.
        page.drawText(page.at(1, 0.5f), y, QString::number(row + 1));
        page.drawText(page.at(2, 0.2f), y, cells.value(BC_DESIGNATION));
        page.drawRightAligned(cells.value(BC_QUANTITY), page.at(4, -0.8f), y, FORM_FIGURE_STEP);
        page.drawRightAligned(cells.value(BC_UNIT_PRICE), page.at(5, -0.8f), y, FORM_FIGURE_STEP);
        page.drawRightAligned(cells.value(BC_AMOUNT), page.at(6, -0.4f), y, FORM_FIGURE_STEP);
    };
    form.closing = [&](Printout& page) {
        PrintCursor& c = page.cursor;
        // The total line sits 0.35 below footerY, with its label at column 4 plus 1.4.
        c.y = c.footerY + page.scaleY(0.35f);
        page.setFont(36);
        page.drawText(page.at(4, 1.4f), c.y, QStringLiteral("TOTAL :"));
        // The tab shows the total with a blank after it; the figure ends where the column says.
        page.drawRightAligned(order.total.trimmed(), page.at(6, -0.2f), c.y, FORM_FIGURE_STEP);
    };
    // The signature line stands at the foot of the last page; rows and total stay above it.
    form.rowsBottom = FOOTER_BAND_TOP;
    // Rows and the closing block both stop at FOOTER_BAND_TOP, the height at which lastPageMarks
    // writes the signature text.
    form.closingBottom = FOOTER_BAND_TOP;
    // Runs on the last page only, at the scaled FOOTER_BAND_TOP height, in column 4.
    form.lastPageMarks = [](Printout& page) {
        page.setFont(36);
        page.drawText(page.col(4), page.scaleY(FOOTER_BAND_TOP), QStringLiteral("CACHET ET SIGNATURE"));
    };
    printFormPages(p, form);
}

} // namespace

StockFormData stockFormData(const NoteForm& note)
{
    // Copies the note's fields one to one. lines takes the note's rows whole, including the first
    // column that drawStockForm replaces with read.firstCells.
    return {
        .number = note.number,
        .date = note.date,
        .partyName = note.partner,
        .paymentMode = note.paymentMode,
        .lines = note.lines.rows,
        .totalHt = note.totalHt,
        .payment = note.payment,
        .discount = note.discount,
        .newBalance = note.newBalance,
        .oldBalance = note.oldBalance,
    };
}

void printReceptionForm(Env& env, PrinterChoice& printers, const StockFormData& reception)
{
    ReadTexts read;
    PrintJob job;
    // Trimmed twice so that a blank number gives "Bon de réception" with no trailing blank. Unlike
    // the delivery and order prints, a reception with a blank number is not refused.
    job.title = (QStringLiteral("Bon de réception ") + reception.number.trimmed()).trimmed();
    job.isEmpty = reception.lines.empty();
    job.readFields = [&] {
        read.party = reception.partyName;
        // The first cells are the row numbers 1 to n, so the reception's N° column numbers its
        // rows in order.
        for (size_t row = 1; row <= reception.lines.size(); ++row) read.firstCells.append(QString::number(row));
    };
    job.drawPages = [&](Printout& p) { drawStockForm(p, reception, receptionLayout(), read, reception.date); };
    runPrintJob(env, printers, job);
}

void printDeliveryForm(Env& env, PrinterChoice& printers, const StockFormData& delivery)
{
    // A number made only of spaces counts as missing: the message is shown and no job is started.
    if (delivery.number.trimmed().isEmpty()) {
        env.dialogs.message(QStringLiteral("Erreur"), QStringLiteral("N° de BL incorrect !"));
        return;
    }
    ReadTexts read;
    PrintJob job;
    job.title = QStringLiteral("Bon de livraison ") + delivery.number.trimmed();
    job.isEmpty = delivery.lines.empty();
    // The party line is the name, a blank and the text taken from the DB_CF record found by that
    // name. Each row's first cell becomes the code productCodeByName finds for the row's second
    // cell.
    job.readFields = [&] {
        const QString address =
            env.store.queryChecked(DB_CF, QStringLiteral("SELECT * FROM fCF where CF=?"), {delivery.partyName}).first(2);
        read.party = delivery.partyName + QStringLiteral(" ") + address;
        // The list shows line numbers in its first column; the form prints each product's code.
        for (const QStringList& cells : delivery.lines)
            read.firstCells.append(productCodeByName(env, cells.value(1)));
    };
    // For example, a date text D printed at 14:05 gives "D (14:05)", so the date text is built
    // anew each time the pages are drawn.
    job.drawPages = [&](Printout& p) {
        // The time is that of printing, not of the document.
        const QString dateText =
            delivery.date + QStringLiteral(" (") + env.clock.now().toString(QStringLiteral("hh:mm")) + QStringLiteral(")");
        drawStockForm(p, delivery, deliveryLayout(), read, dateText);
    };
    runPrintJob(env, printers, job);
}

void printPurchaseOrderForm(Env& env, PrinterChoice& printers, const PurchaseOrderForm& order)
{
    if (order.number.trimmed().isEmpty()) {
        env.dialogs.message(QStringLiteral("Erreur"), QStringLiteral("N° de bc incorrect !"));
        return;
    }
    PrintJob job;
    // The number here is trimmed and, after the refusal check above, never empty.
    job.title = QStringLiteral("Bon de commande ") + order.number.trimmed();
    job.isEmpty = order.lines.isEmpty();
    job.drawPages = [&](Printout& p) { drawPurchaseOrderForm(p, order); };
    runPrintJob(env, printers, job);
}
