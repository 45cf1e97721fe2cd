/*
 * Builds the sales invoice tab on the shared sales-document layout: client and product combo
 * boxes, an amount field tied to the quantity and unit price fields, and a button to take a
 * delivery.
 */
#include "stock/invoice_tab.h"

#include <QComboBox>
#include <QLineEdit>

#include "widgets/form_widgets.h"

InvoiceTab::InvoiceTab(QWidget* parent) : SalesDocumentTab(InvoiceKind::Invoice, QStringLiteral("FACTURE VENTE"), QColor(206, 241, 241), parent)
{
    client = upperCaseComboBox(this);
    product = upperCaseComboBox(this);
    amount = amountEdit(this);
    showLineAmountOf(quantity, unitPrice, amount);
    takeDeliveryButton = keyButton(QStringLiteral("Reprendre une livraison"), this);
    build(client, product, amount, nullptr, takeDeliveryButton);
}
