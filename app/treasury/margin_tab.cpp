/*
 * Lays out the profit margin tab: a family combo with an "all" box, a period, print and show
 * buttons with a progress bar between them, and a six-column list whose CSV export is titled from
 * the form. pullForm reads the options into the form. pushForm writes back the family choices, the
 * chosen family, the all box, the progress and the rows. While the report is computed, the form's
 * progressChanged callback moves the bar directly.
 */
#include "treasury/margin_tab.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QToolButton>

#include "reports/profit_margin_report.h"
#include "widgets/form_widgets.h"
#include "widgets/list_export.h"
#include "widgets/list_table.h"

MarginTab::MarginTab(QWidget* parent) : FormTab(parent)
{
    title = titleLabel(QStringLiteral("MARGE BENEFICIAIRE"), this);
    closeButton = ::closeButton(this);
    family = upperCaseComboBox(this);
    family->setMinimumWidth(250);
    allFamilies = new QCheckBox(QStringLiteral("Toutes"), this);
    allFamilies->setChecked(true);
    from = datePicker(this);
    to = datePicker(this);
    printButton = keyButton(QStringLiteral("(#F2) Imprimer"), this);
    progress = new QProgressBar(this);
    // MARGIN_PROGRESS_END is the top of the bar; both pushForm and the progress callback set its
    // value.
    progress->setRange(0, MARGIN_PROGRESS_END);
    progress->setValue(0);
    showButton = keyButton(QStringLiteral("(#F8) Afficher"), this);
    list = new ListTable({{QStringLiteral("Famille"), 150},
                          {QStringLiteral(" Désignation de l'article"), 300},
                          {QStringLiteral(" Quantité vendue"), 100},
                          {QStringLiteral(" Valeur achat"), 100},
                          {QStringLiteral(" Valeur vente"), 100},
                          {QStringLiteral(" MARGE"), 100}},
                         QColor(255, 255, 240), this);
    // The lambda reads form each time it is called, so the title follows the options last pulled
    // rather than those at construction.
    setCsvTitle(list, [this] { return profitMarginTitle(form); });

    auto* options = new QHBoxLayout;
    addField(options, QStringLiteral("Famille de produits :"), family, 1);
    options->addWidget(allFamilies);
    options->addSpacing(20);
    addField(options, QStringLiteral("PERIODE DU :"), from);
    addField(options, QStringLiteral("AU :"), to);
    auto* optionsBox = new QGroupBox(QStringLiteral("Options"), this);
    optionsBox->setLayout(options);
    auto* actions = new QHBoxLayout;
    actions->addWidget(printButton);
    actions->addWidget(progress, 1);
    actions->addWidget(showButton);

    auto* page = new QVBoxLayout(this);
    page->addLayout(titleRow(title, closeButton));
    page->addWidget(optionsBox);
    page->addLayout(actions);
    page->addWidget(list->withFilterField(), 1);

    // The bar moves while the report is computed.
    form.progressChanged = [this](int value) {
        progress->setValue(value);
        // repaint draws the bar at once instead of waiting for the event loop, which the running
        // computation may not return to.
        progress->repaint();
    };
}

void MarginTab::pullForm()
{
    form.family = family->currentText();
    form.allFamilies = allFamilies->isChecked();
    form.from = datePickerText(from);
    form.to = datePickerText(to);
}

void MarginTab::pushForm()
{
    // The items are replaced only when the form's list differs from the one last loaded, so a push
    // with the same families does not rebuild the combo; shownFamilyItems_ holds that last list.
    if (form.familyItems != shownFamilyItems_) setComboItems(family, shownFamilyItems_ = form.familyItems);
    showText(family, form.family);
    allFamilies->setChecked(form.allFamilies);
    progress->setValue(form.progress);
    list->showRows(form.list);
}
