// Times the stock journals (and the list of the products below their minimum stock) and the
// stock card on a Data folder holding years of documents, beside a naive way of computing the
// same: the stock product by product (four sums each), and a card that reads its movements with
// whole rows and looks every client-supplier up alone.
//   stock_reports_bench [DOCUMENTS [PRODUCTS]]   (100000 documents by default; PRODUCTS: a
//   wholesaler's catalogue of that many products instead of DOCUMENTS / 50)
#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

#include <QCoreApplication>

#include "common/env.h"
#include "common/values.h"
#include "bench_folder.h"
#include "master/clients_suppliers.h"
#include "reports/stock_card.h"
#include "reports/stock_journals.h"
#include "scale_data.h"
#include "stock/stock.h"

namespace {

// Runs `step` `runs` times and prints the mean and the slowest time.
void measure(const char* what, int runs, const std::function<void()>& step)
{
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        const Timer::time_point start = Timer::now();
        step();
        times.push_back(millisecondsSince(start));
    }
    double total = 0;
    for (double t : times) total += t;
    std::printf("%-44s %3d runs  mean %9.3f ms  max %9.3f ms\n", what, runs, total / runs,
                *std::max_element(times.begin(), times.end()));
}

// The stock of every product with four sums each, and its value at the purchase price.
Amount naiveStockValue(Env& env)
{
    Amount total;
    for (const QStringList& p : env.store.queryChecked(DB_PROD, QStringLiteral("select Codeprod, Qi, Pa from fprod order by Prod")).rows) {
        const StockQuantity stock = computeStock(env, p[0], p[1]);
        if (stock.value > Amount()) total += lineAmount(stock.value, storedAmount(p[2]));
    }
    return total;
}

// The card's movements read whole, by product code alone, each name looked up on its own.
int naiveCardRows(Env& env, const QString& code, qint64 start, qint64 end)
{
    int count = 0;
    for (const auto& [db, table] : {std::pair{DB_BR, "fbr"}, std::pair{DB_BL, "fbl"}}) {
        const QueryResult found = env.store.queryChecked(
            db, QStringLiteral("SELECT * FROM %1 where codeprod=? and +datenum>=? and +datenum<=?").arg(QString::fromLatin1(table)),
            {code, start, end});
        for (const QStringList& row : found.rows) count += clientSupplierName(env, row.value(3)).isEmpty() ? 0 : 1;
    }
    return count;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const qint64 documents = argc > 1 ? QString::fromLocal8Bit(argv[1]).toLongLong() : 100000;
    ScaleCatalogue catalogue;
    if (argc > 2) catalogue.products = QString::fromLocal8Bit(argv[2]).toLongLong();
    BenchFolder folder;
    if (!folder.open()) return 1;
    Env& env = folder.env;

    ScaleDataSize size;
    const Timer::time_point start = Timer::now();
    if (!addScaleData(env, documents, &size, catalogue)) return 1;
    std::printf("%lld documents, %lld lines, %lld products made in %.1f s\n", static_cast<long long>(size.documents),
                static_cast<long long>(size.lines), static_cast<long long>(size.products), millisecondsSince(start) / 1000);

    StockJournalForm journal;
    measure("showStockJournalPmp", 5, [&] { showStockJournalPmp(env, journal); });
    const QString listedTotal = journal.list.rows.back()[PMP_VALUE];
    StockJournalForm belowMinimum;
    belowMinimum.belowMinimum = true;
    measure("showStockJournalPmp, below the minimum", 5, [&] { showStockJournalPmp(env, belowMinimum); });
    std::printf("below their minimum: %d of %lld products\n", belowMinimum.list.size() - 1, static_cast<long long>(size.products));
    measure("showStockJournalSalePrice", 5, [&] { showStockJournalSalePrice(env, journal); });
    Amount naiveTotal;
    measure("naive: four sums per product", 1, [&] { naiveTotal = naiveStockValue(env); });
    std::printf("total value: journal %s, naive %s\n", qUtf8Printable(listedTotal), qUtf8Printable(formatAmount(naiveTotal)));

    // The product with the most movements, over the six years of the data.
    const QStringList busiest = env.store.queryChecked(DB_BL, QStringLiteral("select CodeProd, count(*) c from fBL where CodeProd<>9999 "
                                                                             "group by CodeProd order by c desc limit 1"))
                                    .rows.front();
    const QString designation = productNameByCode(env, busiest[0]).designation;
    const QString first = env.store.queryChecked(DB_BR, QStringLiteral("select DateDoc from fBr order by DateNum limit 1")).first();
    StockCardForm card;
    card.product = designation;
    card.from = first;
    card.to = QStringLiteral("14/03/2026");
    measure("showStockCard (six years)", 20, [&] { showStockCard(env, card); });
    std::printf("card of %s from %s: %d rows (%s deliveries)\n", qUtf8Printable(designation), qUtf8Printable(first),
                card.list.size(), qUtf8Printable(busiest[1]));
    int naiveRows = 0;
    measure("naive card: rows by code, a lookup per name", 20,
            [&] { naiveRows = naiveCardRows(env, busiest[0], toDateNum(first), toDateNum(card.to)); });
    std::printf("naive card movements: %d\n", naiveRows);
    return 0;
}
