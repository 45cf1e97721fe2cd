/*
 * Builds the client-supplier tab: a form frame with code, name, address, relation, five
 * identification numbers and an opening balance, above a list table. All of it goes to FormTab
 * together with the load, save, new, delete, sort, search, select and fetch callbacks. Each line
 * edit is stored with a pointer to the ClientSupplierForm member it shows, and each radio button
 * with its relation letter. pullFields and pushFields can then copy between the widgets and form_
 * in one loop per kind.
 */
#include "master/client_supplier_tab.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QToolButton>

#include "common/env.h"
#include "widgets/form_widgets.h"
#include "widgets/name_box.h"

namespace {

const QColor LIST_BACKGROUND(216, 205, 232);

} // namespace

ClientSupplierTab::ClientSupplierTab(Env& env, QWidget* parent)
    : FormTab(env,
              {loadClientSupplierTab, saveClientSupplier, newClientSupplier, deleteClientSupplier,
               clientSupplierReturnPressed, sortClientSupplierList, clearClientSupplierFields,
               findClientSupplierByName,
               [](Env&, ClientSupplierForm& form, int row) { selectClientSupplierRow(form, row); },
               fetchMoreClientsSuppliers, fetchRestOfClientsSuppliers, filterClientSupplierList},
              parent),
      code_(codeLabel()),
      name_(upperCaseComboBox())
{
    name_->setMinimumWidth(300);
    offerNames(name_, env.store, NameList::ClientsSuppliers);

    auto* address = new QLineEdit;
    makeUpperCase(address);
    address->setMinimumWidth(300);
    // Each entry ties a label, its edit, the form member it maps to and its field id, so the
    // layout, the copying and the field order all come from one table.
    struct Entry {
        QString label;
        QLineEdit* edit;
        QString ClientSupplierForm::*member;
        ClientSupplierField field;
    };
    // This order sets the right column's rows from top to bottom, and the order of fields_ after
    // the name.
    const Entry entries[] = {
        {QStringLiteral("Adresse:"), address, &ClientSupplierForm::address, ClientSupplierField::Address},
        {QStringLiteral("N° téléphone:"), new QLineEdit, &ClientSupplierForm::telephone, ClientSupplierField::Telephone},
        {QStringLiteral("N° R.Commerce:"), new QLineEdit, &ClientSupplierForm::tradeRegister, ClientSupplierField::TradeRegister},
        {QStringLiteral("Matricule fiscal:"), new QLineEdit, &ClientSupplierForm::taxIdentification,
         ClientSupplierField::TaxIdentification},
        {QStringLiteral("N° article:"), new QLineEdit, &ClientSupplierForm::taxArticle, ClientSupplierField::TaxArticle},
        {QStringLiteral("Numéro NIS:"), new QLineEdit, &ClientSupplierForm::statisticalNumber,
         ClientSupplierField::StatisticalNumber},
        {QStringLiteral("Solde initial:"), amountEdit(), &ClientSupplierForm::openingBalance, ClientSupplierField::OpeningBalance},
    };

    auto* frame = new QGroupBox;
    auto* grid = new QGridLayout(frame);
    grid->addWidget(fieldLabel(QStringLiteral("Code interne:"), code_), 0, 0);
    grid->addWidget(code_, 0, 1, Qt::AlignLeft);
    grid->addWidget(fieldLabel(QStringLiteral("Nom ou Raison sociale:"), name_), 1, 0);
    grid->addWidget(name_, 1, 1, Qt::AlignLeft);
    // The name goes into fields_ ahead of every entry.
    fields_.push_back({name_, ClientSupplierField::Name});
    // Code, name, address and relation on the left; the numbers and the balance on the right.
    int rightRow = 0;
    for (const Entry& entry : entries) {
        const bool left = entry.field == ClientSupplierField::Address;
        // Example: the address takes row 2 in columns 0 and 1; the telephone takes row 0 in
        // columns 3 and 4, the trade register row 1, and so on down to the opening balance at row
        // 5.
        const int gridRow = left ? 2 : rightRow++;
        const int column = left ? 0 : 3;
        grid->addWidget(fieldLabel(entry.label, entry.edit), gridRow, column);
        if (!left) entry.edit->setFixedWidth(200);
        grid->addWidget(entry.edit, gridRow, column + 1, left ? Qt::AlignLeft : Qt::Alignment());
        edits_.push_back({entry.edit, entry.member});
        fields_.push_back({entry.edit, entry.field});
    }

    auto* relationBox = new QWidget;
    auto* relationLayout = new QHBoxLayout(relationBox);
    relationLayout->setContentsMargins(0, 0, 0, 0);
    // Each radio button is stored with its relation letter; pushFields checks the one whose letter
    // equals form_.relation.
    for (const auto& [caption, letter] : {std::pair{QStringLiteral("Client"), RELATION_CLIENT},
                                          std::pair{QStringLiteral("Fournisseur"), RELATION_SUPPLIER},
                                          std::pair{QStringLiteral("Client-Fournisseur"), RELATION_BOTH}}) {
        auto* option = new QRadioButton(caption);
        relationLayout->addWidget(option);
        relations_.push_back({option, letter});
    }
    // The relation goes in row 3 on the left, under the address in row 2.
    grid->addWidget(fieldLabel(QStringLiteral("Type de relation:"), relationBox), 3, 0);
    grid->addWidget(relationBox, 3, 1, Qt::AlignLeft);

    // Column 2 stays empty as a gap between the left and right fields.
    grid->setColumnMinimumWidth(2, 40);
    auto* clear = clearButton();
    // The clear button spans rows 0 to 6 in column 5, and column 6 takes the spare width.
    grid->addWidget(clear, 0, 5, 7, 1, Qt::AlignCenter);
    grid->setColumnStretch(6, 1);

    list_ = new ListTable(
              {{QStringLiteral("Code"), 40},
               {QStringLiteral("Nom ou Raison sociale"), 150},
               {QStringLiteral("Adresse"), 100},
               {QStringLiteral("N° téléphone"), 100},
               {QStringLiteral("N° R. C."), 80},
               {QStringLiteral("Mat. fiscal"), 80},
               {QStringLiteral("N° article"), 80},
               {QStringLiteral("N. I. S."), 80},
               {QStringLiteral("Solde initial"), 80},
               {QStringLiteral("Relation"), 80}},
              LIST_BACKGROUND);

    buildTab(QStringLiteral("TABLE DES CLIENTS - FOURNISSEURS"), frame,
             QStringLiteral("(#F6) Nouveau Client-fournisseur"), clear, name_, list_,
             {{new QCheckBox(QStringLiteral("Code CF")), ClientSupplierSort::Code},
              {new QCheckBox(QStringLiteral("Client-Fournisseur")), ClientSupplierSort::Name}});
}

void ClientSupplierTab::pullFields()
{
    form_.code = code_->text();
    form_.name = name_->currentText();
    // The member pointers write each edit's text into its matching form field.
    for (const auto& [edit, member] : edits_) form_.*member = edit->text();
    // When no option is checked, form_.relation keeps its previous value.
    for (const auto& [option, letter] : relations_)
        if (option->isChecked()) form_.relation = letter;
}

void ClientSupplierTab::pushFields()
{
    code_->setText(form_.code);
    showEditText(name_, form_.name);
    for (const auto& [edit, member] : edits_) showText(edit, form_.*member);
    // A relation letter that matches no option leaves every option unchecked.
    for (const auto& [option, letter] : relations_) option->setChecked(form_.relation == letter);
}
