/*
 * Prints a payment receipt: a title with the payment number between two short bars, a framed table
 * of seven label-value rows, and the stamp caption below. printPaymentReceipt first makes sure
 * that a typed form shows a stored payment, saving it with the save function of its kind when it
 * does not. It then gives runPrintJob a job whose page drawer is drawReceipt.
 */
#include "treasury/payment_receipt.h"

#include "print/print_framework.h"

namespace {

void drawReceipt(Printout& p, PaymentKind kind, const PaymentForm& form)
{
    // Positions are given in page units (left edge 3, right edge 18) and converted for the printer
    // through scaleX and scaleY.
    const int left = p.scaleX(3.0f);
    const int right = p.scaleX(18.0f);
    const int titleY = p.scaleY(0.5f);
    p.fillBox(left, titleY + p.scaleY(0.3f), p.scaleX(2.5f), p.scaleY(0.1f), TEXT_COLOUR);
    p.fillBox(left + p.scaleX(12.5f), titleY + p.scaleY(0.3f), p.scaleX(2.5f), p.scaleY(0.1f), TEXT_COLOUR);
    p.setFont(31);
    const QString title = kind == PaymentKind::Received ? QStringLiteral("RECU DE VERSEMENT N° ")
                                                        : QStringLiteral("RECU DE VERSEMENT EMIS N° ");
    p.drawText(left + p.scaleX(3.8f), titleY, title + form.number);

    const int tableTop = titleY + p.scaleY(1.6f);
    const int firstRow = tableTop + p.scaleY(0.5f);
    const struct {
        const char* label;
        QString value;
    } rows[] = {
        {"DATE DE VERSEMENT : ", form.date},
        {"NOM (OU RAISON SOCIALE) : ", form.name},
        {"MONTANT VERSE : ", form.amount},
        {"MODE DE PAYEMENT :", form.mode},
        {"OBSERVATIONS : ", form.observations},
        {"ANCIEN SOLDE: ", form.oldBalance},
        {"NOUVEAU SOLDE: ", form.newBalance},
    };
    int y = firstRow;
    for (const auto& row : rows) {
        p.setFont(40);
        p.drawText(p.scaleX(3.3f), y, QString::fromUtf8(row.label));
        p.setFont(20);
        p.drawText(p.scaleX(10.0f), y, row.value);
        y += p.scaleY(1.0f);
    }

    // The frame is drawn after the rows, so its height follows their count: with seven rows the
    // bottom rule sits seven scaleY(1.0) steps below firstRow.
    const int bottom = y;
    const int rule = p.scaleY(0.04f);
    p.fillBox(left, tableTop, right - left, rule, TEXT_COLOUR);
    p.fillBox(left, bottom, right - left, rule, TEXT_COLOUR);
    p.fillBox(left, tableTop, p.scaleX(0.03f), bottom - tableTop, TEXT_COLOUR);
    p.fillBox(right, tableTop, p.scaleX(0.03f), bottom - tableTop, TEXT_COLOUR);
    p.setFont(20);
    p.drawText(p.scaleX(10.0f), bottom + p.scaleY(2.0f), QStringLiteral("CACHET ET SIGNATURE"));
}

} // namespace

void printPaymentReceipt(Env& env, PrinterChoice& printers, PaymentKind kind, PaymentForm& form)
{
    // A form counts as typed when it has a name or an amount; an untyped form skips the save, and
    // its job is flagged empty.
    const bool typed = !form.name.isEmpty() || !form.amount.isEmpty();
    if (typed && !showsStoredPayment(env, kind, form)) {
        (kind == PaymentKind::Received ? saveReceivedPayment : saveIssuedPayment)(env, form);
        if (!showsStoredPayment(env, kind, form)) return; // refused, and said why
    }
    PrintJob job;
    job.title = (kind == PaymentKind::Received ? QStringLiteral("Reçu de versement ") : QStringLiteral("Reçu de versement émis "))
                + form.number;
    job.isEmpty = !typed;
    // The lambda holds form by reference, so the drawing must finish while the caller's form is
    // alive; it draws the form as it stands after any save.
    job.drawPages = [kind, &form](Printout& printout) { drawReceipt(printout, kind, form); };
    runPrintJob(env, printers, job);
}
