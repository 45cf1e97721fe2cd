/*
 * Builds the global balances tab: a debtors/creditors pair of boxes, the print and show buttons,
 * the seven-column list, the zero-balance box and a progress bar. pullForm copies the two choices
 * into the form, and pushForm shows the form's progress and rows. Clicking either box flips the
 * other, empties the form's list and emits sideChanged.
 */
#include "treasury/global_balance_tab.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QToolButton>

#include "stock/stock_tab_parts.h"
#include "widgets/form_widgets.h"
#include "widgets/list_table.h"

GlobalBalanceTab::GlobalBalanceTab(QWidget* parent) : FormTab(parent)
{
    title = titleLabel(QStringLiteral("ETAT GLOBAL DES SOLDES"), this);
    closeButton = ::closeButton(this);
    printButton = keyButton(QStringLiteral("(#F2) Imprimer"), this);
    debtors = new QCheckBox(QStringLiteral("Débiteurs"), this);
    creditors = new QCheckBox(QStringLiteral("Créditeur"), this);
    // Debtors start checked and creditors unchecked; from then on the click handler below keeps
    // the pair opposite.
    debtors->setChecked(true);
    showButton = keyButton(QStringLiteral("(#F8) Afficher"), this);
    list = new ListTable({{QStringLiteral(" CLIENT-FOURNISSEUR"), 200},
                          {QStringLiteral("SOLDE INITIAL"), 100},
                          {QStringLiteral(" CREANCES"), 100},
                          {QStringLiteral(" DETTES"), 100},
                          {QStringLiteral("VERS. RECUS"), 100},
                          {QStringLiteral("VERS. EMIS"), 100},
                          {QStringLiteral(" S O L D E"), 110}},
                         QColor(245, 245, 220), this);
    showZeroBalances = new QCheckBox(QStringLiteral("Afficher les soldes nuls"), this);
    showZeroBalances->setChecked(true);
    progress = new QProgressBar(this);
    // The bar runs from 0 to GLOBAL_BALANCES_PROGRESS_MAXIMUM and takes its value from
    // form.progress on each pushForm.
    progress->setRange(0, GLOBAL_BALANCES_PROGRESS_MAXIMUM);
    progress->setValue(0);

    // Turning one box over turns the other the opposite way.
    for (QCheckBox* box : {debtors, creditors}) {
        // clicked fires on a user click, not on setChecked, so flipping the other box here does
        // not run this handler a second time.
        connect(box, &QCheckBox::clicked, this, [this, box](bool checked) {
            QCheckBox* other = box == debtors ? creditors : debtors;
            other->setChecked(!checked);
            // What is printed is what is shown: the other side's rows are gone from both.
            apply([this] { form.list = ListView(); });
            emit sideChanged();
        });
    }

    auto* options = new QHBoxLayout;
    options->addWidget(printButton);
    options->addSpacing(20);
    options->addWidget(debtors);
    options->addWidget(creditors);
    options->addSpacing(20);
    options->addWidget(showButton);
    options->addStretch(1);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(showZeroBalances);
    bottom->addWidget(progress, 1);

    auto* page = new QVBoxLayout(this);
    page->addLayout(titleRow(title, closeButton));
    page->addLayout(options);
    page->addWidget(list->withFilterField(), 1);
    page->addLayout(bottom);
}

void GlobalBalanceTab::pullForm()
{
    // Only the debtors box is read, because the click handler keeps the creditors box its
    // opposite.
    form.debtorsOnly = debtors->isChecked();
    form.showZero = showZeroBalances->isChecked();
}

void GlobalBalanceTab::pushForm()
{
    // Only the progress and the rows go back to the screen; the boxes are never pushed from the
    // form.
    progress->setValue(form.progress);
    list->showRows(form.list);
}
