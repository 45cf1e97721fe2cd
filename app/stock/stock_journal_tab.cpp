/*
 * Builds one of two stock journal tabs, chosen by the valuation. At purchase cost it adds a family
 * combo, a "Sous le stock minimum" box, a progress bar and an eleven-column list whose "Qté à
 * commander" column starts hidden; at sale price the list has five columns and those three members
 * are null. The three sort boxes allow at most one checked and emit relistRequested when one
 * becomes checked. pullForm copies the boxes into the form, and pushForm shows the rows, the
 * to-order column and the progress the operation left there.
 */
#include "stock/stock_journal_tab.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QToolButton>

#include "stock/stock_tab_parts.h"
#include "widgets/form_widgets.h"
#include "widgets/list_table.h"

StockJournalTab::StockJournalTab(Valuation valuation, const QString& openingDateText, QWidget* parent) : FormTab(parent)
{
    // Every member built only for the purchase-cost journal is null otherwise, and each later use
    // checks it first.
    const bool atCost = valuation == Valuation::PurchaseCost;
    title = titleLabel(atCost ? QStringLiteral("JOURNAL DE STOCK (PMP)") : QStringLiteral("JOURNAL DE STOCK (Prix de vente)"), this);
    closeButton = ::closeButton(this);
    family = atCost ? upperCaseComboBox(this) : nullptr;
    openingDate = new QLabel(openingDateText, this);
    if (atCost) {
        lines = new ListTable({{QStringLiteral("Code"), 60}, {QStringLiteral(" Désignation du produit"), 200},
                               {QStringLiteral(" Qté initiale"), 70}, {QStringLiteral(" Réception"), 70},
                               {QStringLiteral(" BRS entrée"), 70}, {QStringLiteral(" BRS sortie"), 70},
                               {QStringLiteral(" Livraison"), 70}, {QStringLiteral(" Stock final"), 70},
                               {QStringLiteral(" P. M. P."), 70}, {QStringLiteral(" Valeur"), 100},
                               {QStringLiteral(" Qté à commander"), 90}},
                              QColor(253, 245, 230), this);
        // The to-order column stays hidden until pushForm shows a list made with the below-minimum
        // filter.
        lines->setColumnHidden(PMP_TO_ORDER, true);
        setTextColours(lines->viewport(), QColor(128, 0, 128), QColor(253, 245, 230));
        setTextColours(lines, QColor(128, 0, 128), QColor(253, 245, 230));
    } else {
        lines = new ListTable({{QStringLiteral("Code"), 60}, {QStringLiteral(" Désignation du produit"), 300},
                               {QStringLiteral(" Qté en stock"), 80}, {QStringLiteral(" Prix de vente"), 80},
                               {QStringLiteral(" Valeur"), 100}},
                              QColor(248, 229, 154), this);
    }
    printButton = keyButton(QStringLiteral("(#F2) Imprimer"), this);
    progress = atCost ? new QProgressBar(this) : nullptr;
    if (progress) {
        // The bar runs from 0 to STOCK_JOURNAL_PROGRESS_END, and the form reports values in that
        // range through progressChanged.
        progress->setRange(0, STOCK_JOURNAL_PROGRESS_END);
        progress->setValue(0);
        // The bar moves while the journal is computed.
        form.progressChanged = [this](int value) {
            progress->setValue(value);
            // repaint, unlike update, paints at once instead of waiting for the event loop to get
            // its turn.
            progress->repaint();
        };
    }
    form.openingDate = openingDateText;
    showButton = keyButton(QStringLiteral("(#F8) Afficher"), this);
    showZeroStock = new QCheckBox(QStringLiteral("Afficher le stock nul"), this);
    belowMinimum = atCost ? new QCheckBox(QStringLiteral("Sous le stock minimum"), this) : nullptr;
    // Both checking and unchecking relist, so the filter takes effect without pressing "Afficher".
    if (belowMinimum) connect(belowMinimum, &QCheckBox::toggled, this, &StockJournalTab::relistRequested);
    sortByCode = new QCheckBox(QStringLiteral("Code produit"), this);
    sortByDesignation = new QCheckBox(QStringLiteral("Désignation du produit"), this);
    sortByValue = new QCheckBox(QStringLiteral("Valeur du stock"), this);
    sortByDesignation->setChecked(true);
    for (QCheckBox* box : {sortByCode, sortByDesignation, sortByValue}) {
        // Checking one box unchecks the other two; their toggled(false) returns at once, so one
        // relist is emitted per click. Unchecking the checked box leaves none checked and does not
        // relist.
        connect(box, &QCheckBox::toggled, this, [this, box](bool checked) {
            if (!checked) return;
            for (QCheckBox* other : {sortByCode, sortByDesignation, sortByValue})
                if (other != box) other->setChecked(false);
            emit relistRequested();
        });
    }

    auto* head = new QHBoxLayout;
    if (family) addField(head, QStringLiteral("Famille:"), family, 1);
    // With a family combo the combo takes the spare width; without one, empty space pushes "ARRETE
    // AU" to the right.
    head->addStretch(family ? 0 : 1);
    head->addWidget(new QLabel(atCost ? QStringLiteral("ARRETE AU") : QStringLiteral("ARRETE AU : "), this));
    head->addWidget(openingDate);

    auto* sortRow = new QHBoxLayout;
    sortRow->addWidget(showZeroStock);
    if (belowMinimum) sortRow->addWidget(belowMinimum);
    sortRow->addSpacing(20);
    sortRow->addWidget(new QLabel(QStringLiteral("Trier la liste sur >>"), this));
    for (QCheckBox* box : {sortByCode, sortByDesignation, sortByValue}) sortRow->addWidget(box);
    auto* actions = new QHBoxLayout;
    actions->addWidget(printButton);
    if (progress) actions->addWidget(progress, 1);
    actions->addWidget(showButton);
    // As in the header row: the progress bar takes the spare width when present, else empty space
    // does.
    actions->addStretch(progress ? 0 : 1);
    // The options under the buttons, so that the tab fits a small screen.
    sortRow->addStretch(1);

    auto* page = new QVBoxLayout(this);
    page->addLayout(titleRow(title, closeButton));
    page->addLayout(head);
    page->addWidget(lines->withFilterField(), 1);
    page->addLayout(actions);
    page->addWidget(frame(sortRow, this));
}

void StockJournalTab::pullForm()
{
    if (family) form.family = family->currentText();
    form.showZeroStock = showZeroStock->isChecked();
    form.belowMinimum = belowMinimum && belowMinimum->isChecked();
    // Checked in the order code, designation, value; with none checked the sort is None.
    form.sort = sortByCode->isChecked()          ? StockJournalSort::Code
                : sortByDesignation->isChecked() ? StockJournalSort::Designation
                : sortByValue->isChecked()       ? StockJournalSort::Value
                                                 : StockJournalSort::None;
}

void StockJournalTab::pushForm()
{
    // Shown before the rows, so that it is widened to its title and figures with the others.
    if (belowMinimum) lines->setColumnHidden(PMP_TO_ORDER, !form.listedBelowMinimum);
    lines->showRows(form.list);
    // The bar is left at the value the operation ended with.
    if (progress) progress->setValue(form.progress);
}
