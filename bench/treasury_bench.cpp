// Times what the treasury window computes each time it shows something, on a Data folder holding
// years of documents, payments and cash and bank operations: the cash and bank positions, a
// payment's balances, and the profit margin report over a year and over all six years.
//   treasury_bench [DOCUMENTS]   (100000 by default)
#include <algorithm>
#include <cstdio>
#include <ctime>
#include <functional>
#include <vector>

#include <QCoreApplication>

#include "common/env.h"
#include "bench_folder.h"
#include "reports/profit_margin.h"
#include "scale_data.h"
#include "treasury/payments.h"
#include "treasury/positions.h"

namespace {

// Runs `step` `runs` times and prints the mean and the slowest time, and the mean processor
// time: on a machine shared with other work it says what the operation costs, whatever the
// wait for a processor.
void measure(const char* what, int runs, const std::function<void(int)>& step)
{
    std::vector<double> times;
    const std::clock_t cpu = std::clock();
    for (int i = 0; i < runs; ++i) {
        const Timer::time_point start = Timer::now();
        step(i);
        times.push_back(millisecondsSince(start));
    }
    const double cpuMs = 1000.0 * static_cast<double>(std::clock() - cpu) / CLOCKS_PER_SEC;
    double total = 0;
    for (double t : times) total += t;
    std::printf("%-30s %3d runs  mean %8.3f ms  max %8.3f ms  (processor %8.3f ms)\n", what, runs, total / runs,
                *std::max_element(times.begin(), times.end()), cpuMs / runs);
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const qint64 documents = argc > 1 ? QString::fromLocal8Bit(argv[1]).toLongLong() : 100000;
    BenchFolder folder;
    if (!folder.open()) return 1;
    Env& env = folder.env;

    ScaleDataSize size;
    const Timer::time_point start = Timer::now();
    if (!addScaleData(env, documents, &size)) return 1;
    std::printf("%lld documents, %lld lines, %lld products, %lld clients-suppliers, %lld payments, "
                "%lld cash and bank operations made in %.1f s\n",
                static_cast<long long>(size.documents), static_cast<long long>(size.lines),
                static_cast<long long>(size.products), static_cast<long long>(size.clientsSuppliers),
                static_cast<long long>(size.payments), static_cast<long long>(size.bookOperations),
                millisecondsSince(start) / 1000);

    const int runs = 50;
    measure("computeCashBalance", runs, [&](int) {
        if (!computeCashBalance(env).ok) std::printf("  cash position failed\n");
    });
    measure("computeBankBalance", runs, [&](int) {
        if (!computeBankBalance(env).ok) std::printf("  bank position failed\n");
    });
    PaymentForm payment;
    payment.number = QStringLiteral("10");
    payment.amount = QStringLiteral("500");
    measure("showReceivedPaymentBalances", runs, [&](int i) {
        payment.name = QStringLiteral("CLIENT-FOURNISSEUR %1").arg(1 + (i * 7) % size.clientsSuppliers, 5, 10, QLatin1Char('0'));
        showReceivedPaymentBalances(env, payment);
    });

    const auto margin = [&](const char* from, const char* to, const char* what) {
        ProfitMarginForm form;
        form.from = QString::fromLatin1(from);
        form.to = QString::fromLatin1(to);
        measure(what, 5, [&](int) { showProfitMargin(env, form); });
        std::printf("  %d rows, total %s\n", form.list.size() - 1, qUtf8Printable(form.list.rows.back().value(MARGIN_MARGIN)));
    };
    margin("01/01/2024", "31/12/2024", "showProfitMargin (a year)");
    margin("01/01/2020", "31/12/2025", "showProfitMargin (six years)");
    return 0;
}
