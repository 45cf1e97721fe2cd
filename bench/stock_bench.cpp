// Times what the stock window does at every line and every pick on a Data folder holding years
// of documents: validating a reception, a delivery, a BRS and a purchase-order line, a product's
// stock, a client-supplier's balance.
//   stock_bench [DOCUMENTS]   (100000 by default)
#include <algorithm>
#include <cstdio>
#include <functional>
#include <optional>
#include <vector>

#include <QCoreApplication>

#include "common/env.h"
#include "common/values.h"
#include "bench_folder.h"
#include "scale_data.h"
#include "stock/purchase_orders.h"
#include "stock/receptions_deliveries.h"
#include "stock/regularisations.h"
#include "stock/stock.h"
#include "treasury/balances.h"

namespace {

// Runs `step` for every index and prints the mean and the slowest time.
void measure(const char* what, int runs, const std::function<void(int)>& prepare, const std::function<void(int)>& step)
{
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        prepare(i);
        // Only `step` runs between the two clock readings, so filling the form in `prepare` never
        // counts towards the mean or the maximum.
        const Timer::time_point start = Timer::now();
        step(i);
        times.push_back(millisecondsSince(start));
    }
    double total = 0;
    for (double t : times) total += t;
    std::printf("%-32s %4d runs  mean %7.3f ms  max %7.3f ms\n", what, runs, total / runs,
                *std::max_element(times.begin(), times.end()));
}

// Pads the number with zeros to `width` digits after the prefix: name("PRODUIT ", 42, 6) gives
// "PRODUIT 000042".
QString name(const char* prefix, qint64 number, int width)
{
    return QString::fromLatin1(prefix) + QStringLiteral("%1").arg(number, width, 10, QLatin1Char('0'));
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    // A first argument that is not a number reads as 0 documents.
    const qint64 documents = argc > 1 ? QString::fromLocal8Bit(argv[1]).toLongLong() : 100000;
    BenchFolder folder;
    if (!folder.open()) return 1;
    Env& env = folder.env;
    Store& store = folder.store;

    ScaleDataSize size;
    const Timer::time_point start = Timer::now();
    // The time printed below covers the whole generation of the data, which finishes before any
    // measurement starts.
    if (!addScaleData(env, documents, &size)) return 1;
    std::printf("%lld documents, %lld lines, %lld products, %lld clients-suppliers, %lld payments made in %.1f s\n",
                static_cast<long long>(size.documents), static_cast<long long>(size.lines),
                static_cast<long long>(size.products), static_cast<long long>(size.clientsSuppliers),
                static_cast<long long>(size.payments), millisecondsSince(start) / 1000);

    const int runs = 100;
    // The stride of 37 spreads consecutive runs over codes 1 to products − 1: with 2000 products,
    // run 3 gives 1 + 111 % 1999 = 112, so "PRODUIT 000112".
    const auto product = [&](int i) { return name("PRODUIT ", 1 + (i * 37) % (size.products - 1), 6); };
    // Suppliers have codes 3k or 3k+2 (F, X), clients 3k+1 or 3k+2 (C, X).
    const auto clientSupplier = [&](qint64 code) { return name("CLIENT-FOURNISSEUR ", code, 5); };

    ReceptionForm reception;
    measure("validateReceptionLine", runs,
            [&](int i) {
                if (i % 10 == 0) newReception(env, reception); // ten lines per document
                // 3 × (i % 50) + 3 gives the codes 3, 6, …, 150, all multiples of three and so
                // suppliers: run 7 takes "CLIENT-FOURNISSEUR 00024".
                reception.partner = clientSupplier(3 * (i % 50) + 3);
                reception.product = product(i);
                reception.quantity = QStringLiteral("12");
                reception.unitPrice = QStringLiteral("850.50");
            },
            [&](int) { validateReceptionLine(env, reception); });

    // Deliveries take products that are in stock.
    std::vector<QString> inStock;
    // Scans product codes upwards from 1 and stops once `runs` products holding at least one unit
    // are found, or when the catalogue ends.
    for (qint64 code = 1; code < size.products && inStock.size() < runs; ++code) {
        const std::optional<ProductRow> p = findProductByName(env, name("PRODUIT ", code, 6));
        if (p && computeStock(env, p->code, p->initialQuantity).value >= Amount::fromUnits(1)) inStock.push_back(p->designation);
    }
    DeliveryForm delivery;
    measure("validateDeliveryLine", runs,
            [&](int i) {
                if (i % 10 == 0) newDelivery(env, delivery);
                // 3 × (i % 50) + 1 gives the codes 1, 4, …, 148, which are clients.
                delivery.partner = clientSupplier(3 * (i % 50) + 1);
                delivery.product = inStock[static_cast<std::size_t>(i) % inStock.size()];
                // A hundredth of a unit stays well below the one unit each listed product was
                // found to hold.
                delivery.quantity = QStringLiteral("0.01");
                delivery.unitPrice = QStringLiteral("990");
            },
            [&](int) { validateDeliveryLine(env, delivery); });
    // These counts show whether the timed validations really wrote their rows; the printout
    // compares them with 100 lines and 10 summaries.
    const QString written = store.scalar(DB_BR, QStringLiteral("select count(*) from fBr where datenum=?"), {toDateNum(QStringLiteral("14/03/2026"))});
    const QString delivered = store.scalar(DB_BL, QStringLiteral("select count(*) from fBL where datenum=?"), {toDateNum(QStringLiteral("14/03/2026"))});
    std::printf("rows written: %s reception rows, %s delivery rows (%d lines and %d summaries each expected)\n",
                qUtf8Printable(written), qUtf8Printable(delivered), runs, runs / 10);

    // Years of regularisations and orders besides: one BRS line and one order line for every
    // tenth document, spread over the products.
    {
        Transaction guard(store, DB_PROD);
        // Both inserts are prepared once and rerun for every tenth document, all inside the one
        // transaction; a failing insert leaves main before `guard.commit()` is reached.
        PreparedStatement brsRow = store.prepare(DB_BRS, QStringLiteral("insert into fbrs values(?,?,?,?,?,?,?)"));
        PreparedStatement orderRow = store.prepare(DB_BC, QStringLiteral("insert into fbc values(?,?,?,?,?,?,?,?,?)"));
        const QString day = QStringLiteral("14/03/2020");
        for (qint64 n = 1; n <= documents / 10; ++n) {
            // With the stride of 17, the first BRS and order lines both go to product 18.
            const qint64 code = 1 + (n * 17) % (size.products - 1);
            // Odd n enter 100 and even n take 100 out. In the order row, 1000 × 85000 / 100 =
            // 850000, the same product that lineAmount computes.
            if (!brsRow.run({n, day, toDateNum(day), code, n % 2 ? 100 : 0, n % 2 ? 0 : 100, QStringLiteral("INVENTAIRE")})
                || !orderRow.run({n, day, toDateNum(day), 3 * (n % 50) + 3, code, QStringLiteral("U"), 1000, 85000, 850000}))
                return 1;
        }
        if (!guard.commit()) return 1;
    }
    RegularisationForm regularisation;
    regularisation.date = QStringLiteral("14/03/2026");
    measure("validateRegularisationLine", runs,
            [&](int i) {
                if (i % 10 == 0) newRegularisation(env, regularisation);
                regularisation.product = inStock[static_cast<std::size_t>(i) % inStock.size()];
                // Even runs enter 2 units and odd runs take out 0.01, leaving the other field
                // empty.
                regularisation.entered = i % 2 ? QString() : QStringLiteral("2");
                regularisation.takenOut = i % 2 ? QStringLiteral("0.01") : QString();
                regularisation.reason = QStringLiteral("INVENTAIRE");
            },
            [&](int) { validateRegularisationLine(env, regularisation); });
    PurchaseOrderForm order;
    order.date = QStringLiteral("14/03/2026");
    measure("validatePurchaseOrderLine", runs,
            [&](int i) {
                if (i % 10 == 0) newPurchaseOrder(env, order);
                order.supplier = clientSupplier(3 * (i % 50) + 3);
                order.product = product(i);
                order.quantity = QStringLiteral("12");
                order.unitPrice = QStringLiteral("850.50");
            },
            [&](int) { validatePurchaseOrderLine(env, order); });
    // The floor of every line validation: one row written and committed to the disk.
    measure("one committed row", runs, [](int) {},
            [&](int i) {
                // The document numbers −1 to −100 lie below every generated number, so the delete
                // that follows removes exactly these rows.
                store.updateChecked(DB_BC, QStringLiteral("insert into fbc (Numdoc,CodeProd) values(?,?)"), {-1 - i, 1});
            });
    store.updateChecked(DB_BC, QStringLiteral("delete from fbc where Numdoc<0"));
    // Only the timed regularisations and orders carry this day, whereas the bulk rows above are
    // dated 2020.
    const qint64 newDay = toDateNum(QStringLiteral("14/03/2026"));
    std::printf("rows written: %s BRS rows, %s order rows (%d each expected)\n",
                qUtf8Printable(store.scalar(DB_BRS, QStringLiteral("select count(*) from fbrs where datenum=?"), {newDay})),
                qUtf8Printable(store.scalar(DB_BC, QStringLiteral("select count(*) from fbc where datenum=?"), {newDay})), runs);

    measure("computeStock", runs, [](int) {},
            [&](int i) {
                // The code is passed as bare digits, with an initial quantity of 1000; a stride of
                // 53 visits a different product on each run.
                const QString code = QString::number(1 + (i * 53) % (size.products - 1));
                computeStock(env, code, QStringLiteral("1000"));
            });
    measure("computeClientSupplierBalance", runs, [](int) {},
            [&](int i) { computeClientSupplierBalance(env, clientSupplier(1 + (i * 7) % size.clientsSuppliers)); });
    return 0;
}
