/*
 * Builds the product tab's widgets and binds them to a ProductForm. The constructor hands the
 * product operations to FormTab, makes the entry fields, lays them out in a grid with a clear
 * button, and adds the list and the sort check boxes. Before an operation, pullFields copies the
 * widgets' text into form_, and pushFields copies form_ back afterwards. fields_ pairs each entry
 * widget with its ProductField and also sets the Tab order.
 */
#include "master/product_tab.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

#include "common/env.h"
#include "widgets/form_widgets.h"
#include "widgets/name_box.h"

namespace {

const QColor LIST_BACKGROUND(250, 231, 148);

} // namespace

// The product operations are passed as plain functions from products.cpp, each working on the
// tab's ProductForm.
ProductTab::ProductTab(Env& env, QWidget* parent)
    : FormTab(env,
              {loadProductTab, saveProduct, newProduct, deleteProduct, productReturnPressed, sortProductList,
               clearProductFields, pickProductDesignation, selectProductRow, fetchMoreProducts, fetchRestOfProducts,
               filterProductList},
              parent),
      code_(codeLabel()),
      family_(upperCaseComboBox()),
      designation_(upperCaseComboBox()),
      unit_(new QLineEdit),
      initialQuantity_(amountEdit()),
      purchasePrice_(amountEdit()),
      retailPrice_(amountEdit()),
      wholesalePrice_(amountEdit()),
      minimumStock_(amountEdit())
{
    // The unit field is a plain line edit, so it is made upper case here. The family and
    // designation combo boxes come upper case from upperCaseComboBox.
    makeUpperCase(unit_);
    family_->setMinimumWidth(300);
    designation_->setMinimumWidth(300);
    // The designation box is offered the product names from the store.
    offerNames(designation_, env.store, NameList::Products);
    unit_->setFixedWidth(100);
    // The five amount fields share one fixed width.
    for (QLineEdit* amount : {initialQuantity_, purchasePrice_, retailPrice_, wholesalePrice_, minimumStock_})
        amount->setFixedWidth(130);
    // fields_ lists the fields in Return order, and the Tab order below is built from this list.
    fields_ = {{family_, ProductField::Family},
               {designation_, ProductField::Designation},
               {unit_, ProductField::Unit},
               {initialQuantity_, ProductField::InitialQuantity},
               {purchasePrice_, ProductField::PurchasePrice},
               {retailPrice_, ProductField::RetailPrice},
               {wholesalePrice_, ProductField::WholesalePrice},
               {minimumStock_, ProductField::MinimumStock}};

    auto* frame = new QGroupBox;
    auto* grid = new QGridLayout(frame);
    const std::pair<QString, QWidget*> left[] = {{QStringLiteral("Code interne:"), code_},
                                                 {QStringLiteral("Famille/Marque :"), family_},
                                                 {QStringLiteral("Désignation:"), designation_},
                                                 {QStringLiteral("Unité de mesure:"), unit_}};
    const std::pair<QString, QWidget*> right[] = {{QStringLiteral("Quantité initiale:"), initialQuantity_},
                                                  {QStringLiteral("Prix d'achat:"), purchasePrice_},
                                                  {QStringLiteral("Prix de vente détail:"), retailPrice_},
                                                  {QStringLiteral("Prix de vente en gros:"), wholesalePrice_},
                                                  {QStringLiteral("Stock minimum:"), minimumStock_}};
    // The left block has four label and widget rows in columns 0 and 1. The right block has five
    // rows in columns 3 and 4.
    for (int row = 0; row < 4; ++row) {
        grid->addWidget(fieldLabel(left[row].first, left[row].second), row, 0);
        grid->addWidget(left[row].second, row, 1, Qt::AlignLeft);
    }
    for (int row = 0; row < 5; ++row) {
        grid->addWidget(fieldLabel(right[row].first, right[row].second), row, 3);
        grid->addWidget(right[row].second, row, 4);
    }
    // Column 2 is left empty as a gap of at least 40 pixels between the two blocks.
    grid->setColumnMinimumWidth(2, 40);
    auto* clear = clearButton();
    // The clear button spans the five rows in column 5. The stretch on column 6 keeps the form
    // packed to the left.
    grid->addWidget(clear, 0, 5, 5, 1, Qt::AlignCenter);
    // Tab follows the Return order, then reaches the minimum stock.
    for (size_t i = 1; i < fields_.size(); ++i) setTabOrder(fields_[i - 1].first, fields_[i].first);
    grid->setColumnStretch(6, 1);

    // Each column pairs a header with its width. The order matches the list rows that listRow
    // builds in products.cpp.
    list_ = new ListTable(
              {{QStringLiteral("Code"), 40},
               {QStringLiteral("Famille"), 200},
               {QStringLiteral("Désignation du produit"), 200},
               {QStringLiteral("U. M."), 60},
               {QStringLiteral("Qté initiale"), 70},
               {QStringLiteral("Prix d'achat"), 70},
               {QStringLiteral("P.Vente D."), 70},
               {QStringLiteral("P.Vente G."), 70}},
              LIST_BACKGROUND);

    // Each sort check box is paired with the ProductSort it selects.
    buildTab(QStringLiteral("TABLE DES PRODUITS"), frame, QStringLiteral("(#F6) Nouveau produit"), clear, designation_,
             list_,
             {{new QCheckBox(QStringLiteral("Code produit")), ProductSort::Code},
              {new QCheckBox(QStringLiteral("Famille de produits")), ProductSort::Family},
              {new QCheckBox(QStringLiteral("Désignation du produit")), ProductSort::Designation}});
}

void ProductTab::pullFields()
{
    // For the combo boxes the current text is read, which is the typed text as well as a picked
    // item.
    form_.code = code_->text();
    form_.family = family_->currentText();
    form_.designation = designation_->currentText();
    form_.unit = unit_->text();
    form_.initialQuantity = initialQuantity_->text();
    form_.purchasePrice = purchasePrice_->text();
    form_.retailPrice = retailPrice_->text();
    form_.wholesalePrice = wholesalePrice_->text();
    form_.minimumStock = minimumStock_->text();
}

void ProductTab::pushFields()
{
    code_->setText(form_.code);
    // The family box is refilled from form_.families, the list loaded with the tab and grown on
    // save. The designation box only has its text set.
    showCombo(family_, form_.families, form_.family);
    showEditText(designation_, form_.designation);
    showText(unit_, form_.unit);
    showText(initialQuantity_, form_.initialQuantity);
    showText(purchasePrice_, form_.purchasePrice);
    showText(retailPrice_, form_.retailPrice);
    showText(wholesalePrice_, form_.wholesalePrice);
    showText(minimumStock_, form_.minimumStock);
}
