// Times "Exporter la liste (CSV)" on the product table of a large catalogue: the pages the list
// has not fetched yet are fetched first, then the file is written.
//   list_export_bench [PRODUCTS]   (100000 by default)
#include <cstdio>

#include <QApplication>
#include <QFileInfo>
#include <QSettings>

#include "bench_folder.h"
#include "common/csv_export.h"
#include "master/product_tab.h"
#include "master/tables_window.h"
#include "scale_data.h"
#include "widgets/list_export.h"
#include "widgets/list_table.h"

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const qint64 products = argc > 1 ? QString::fromLocal8Bit(argv[1]).toLongLong() : 100000;

    BenchFolder folder;
    if (!folder.open() || !addScaleData(folder.env, 0, nullptr, {products, 10})) return 1;
    TablesWindow window(folder.env);
    auto settings = std::make_unique<QSettings>(folder.dir.filePath(QStringLiteral("settings.ini")), QSettings::IniFormat);
    settings->setValue(CSV_FOLDER_KEY, folder.dir.path());
    window.setSettings(std::move(settings));
    window.showOnTab(0);
    QCoreApplication::processEvents();
    ListTable* list = window.productTab()->findChild<ListTable*>();

    QString file;
    const double whole = millisecondsOf([&] { file = exportListAsCsv(list); });
    std::printf("%d products listed, exported in %.0f ms into %lld bytes\n", list->rows().size(), whole,
                static_cast<long long>(QFileInfo(file).size()));
    // Once every row is fetched: the file alone.
    const double again = millisecondsOf([&] { exportListAsCsv(list); });
    std::printf("  again, with the rows already fetched: %.0f ms\n", again);
    return file.isEmpty() ? 1 : 0;
}
