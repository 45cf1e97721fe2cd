#include "reports/profit_margin.h"

#include "common/amount.h"
#include "common/env.h"
#include "common/period.h"
#include "common/values.h"

namespace {

const QString ERROR_TITLE = QStringLiteral("Erreur");

void setProgress(ProfitMarginForm& form, int value)
{
    if (value == form.progress) return;
    form.progress = value;
    if (form.progressChanged) form.progressChanged(value);
}

// What was delivered of each product in the period, summed in one pass over the period's
// delivery lines, with the product's family, designation and current purchase price; in the
// order of families, then designations.
const char* const SOLD_IN_PERIOD =
    "select p.fam, p.Prod, p.Pa, s.qte, s.mnt from fprod p join "
    "(select CodeProd, sum(Qte) as qte, sum(Mnt) as mnt from fBL where DateNum>=? and DateNum<=? and CodeProd<>? "
    "group by CodeProd) s on s.CodeProd=p.Codeprod "
    "where ?='' or p.fam=? order by p.fam COLLATE FRENCH, p.Prod COLLATE FRENCH";

} // namespace

void chooseAllFamilies(ProfitMarginForm& form)
{
    if (form.allFamilies) form.family.clear();
}

void chooseFamily(ProfitMarginForm& form) { form.allFamilies = form.family.isEmpty(); }

void showProfitMargin(Env& env, ProfitMarginForm& form)
{
    form.list.clear();
    setProgress(form, 0);
    const std::optional<Period> period = checkPeriod(env.dialogs, form.from, form.to, PeriodMessages::TrailingBlank);
    if (!period) return;

    const QueryResult sold = env.store.queryChecked(DB_PROD, QString::fromLatin1(SOLD_IN_PERIOD),
                                                    {period->start, period->end, SUMMARY_CODE, form.family, form.family});
    if (!sold.ok) return;
    // The grouped query is half the work; the rows the other half.
    setProgress(form, MARGIN_PROGRESS_END / 2);

    ListView list;
    Amount total;
    for (int i = 0; i < sold.size(); ++i) {
        const QStringList& row = sold.rows[static_cast<size_t>(i)];
        const Amount quantity = storedAmount(row.value(3));
        if (quantity.isZero()) continue; // delivered in the period, and as much taken back
        const Amount sales = storedAmount(row.value(4));
        // The current purchase price, not the one of the period.
        const Amount purchase = lineAmount(quantity, storedAmount(row.value(2)));
        const Amount margin = sales - purchase;
        total += margin;
        if (!margin.isValid() || !total.isValid()) return env.dialogs.message(ERROR_TITLE, AMOUNT_TOO_LARGE);
        list.append({row.value(0), row.value(1), formatAmount(quantity), formatAmount(purchase), formatAmount(sales),
                     formatAmount(margin)});
        setProgress(form, MARGIN_PROGRESS_END / 2 + (i + 1) * (MARGIN_PROGRESS_END / 2) / sold.size());
    }
    setProgress(form, MARGIN_PROGRESS_END);
    list.append({QString(), QString(), QString(), QString(), MARGIN_TOTAL_LABEL, formatAmount(total)}, MARGIN_TOTAL_TONE);
    for (int column : {MARGIN_FAMILY, MARGIN_DESIGNATION}) setColumnAlignment(list, column, ALIGN_CENTRE);
    for (int column : {MARGIN_QUANTITY, MARGIN_PURCHASE, MARGIN_SALES, MARGIN_MARGIN}) setColumnAlignment(list, column, ALIGN_RIGHT);
    form.list = std::move(list);
    form.listedFrom = form.from;
    form.listedTo = form.to;
}
