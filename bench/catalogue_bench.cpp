// Times what a large catalogue costs on screen, the program's way beside the way it was (each
// box filled with a copy of every name, the completer filtering them, lists of one widget item
// per row, search lists filtered in C++), re-enacted in the same run on the same Data folder:
// a key in a name box and in the proforma search list, selecting the stock tabs, opening the
// product table, saving a product, the stock and the balance of the busiest product and client,
// and the memory with the stock window open.
//   catalogue_bench [PRODUCTS [CLIENTS [DOCUMENTS]]]   (2000 500 20000 by default)
#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QCompleter>
#include <QFile>
#include <QLineEdit>
#include <QTabWidget>
#include <QTest>
#include <QTreeWidget>

#include "common/env.h"
#include "bench_folder.h"
#include "master/product_tab.h"
#include "master/products.h"
#include "master/tables_window.h"
#include "scale_data.h"
#include "stock/invoices.h"
#include "stock/stock.h"
#include "stock/stock_window.h"
#include "treasury/balances.h"
#include "widgets/form_widgets.h"
#include "widgets/list_table.h"
#include "widgets/name_box.h"

namespace {

// Callers need at least one time, since front() and the max are read directly. The first run is
// shown beside the mean because it pays for cold caches; for times {4, 2, 3} it prints first 4,
// mean 3, max 4.
void print(const char* what, const std::vector<double>& times)
{
    double total = 0;
    for (double t : times) total += t;
    std::printf("  %-44s first %8.2f ms  mean %8.2f ms  max %8.2f ms\n", what, times.front(), total / static_cast<double>(times.size()),
                *std::max_element(times.begin(), times.end()));
}

// Resident memory of the process in MB.
double residentMegabytes()
{
    // Only a Linux /proc file is read: where it can't be opened, or has no VmRSS line, the result
    // is 0 rather than an error.
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) return 0;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:")) return line.mid(6).trimmed().split(' ').value(0).toDouble() / 1024;
    return 0;
}

// Runs the query and keeps one cell of each row; QStringList::value gives an empty string for a
// row shorter than `index`, so a short row adds "" instead of failing.
QStringList column(Store& store, DbNumber db, const QString& sql, int index)
{
    QStringList values;
    for (const QStringList& row : store.queryChecked(db, sql).rows) values.append(row.value(index));
    return values;
}

// The old fill of a box: every name of the table, in the table's plain order.
QStringList oldProductNames(Store& store) { return column(store, DB_PROD, QStringLiteral("SELECT * FROM fprod order by prod"), 3); }
// Only rows whose typecf is not 'F' are kept, ordered by Cf, and their second column is returned.
QStringList oldClientNames(Store& store)
{
    return column(store, DB_CF, QStringLiteral("SELECT * FROM fCf where typecf<>'F' order by Cf"), 1);
}

// The old name box: its own copy of the names, the completer filtering them.
QComboBox* oldNameBox(const QStringList& names)
{
    // Same settings as the NameBox constructor (editable, no insert, popup completion,
    // case-sensitive), but the names are copied into the box's own items, so the stock completer
    // filters them. The box has no parent: the caller owns it, hence the unique_ptr at every call.
    auto* box = new QComboBox;
    box->setEditable(true);
    box->setInsertPolicy(QComboBox::NoInsert);
    box->completer()->setCompletionMode(QCompleter::PopupCompletion);
    box->completer()->setCaseSensitivity(Qt::CaseSensitive);
    makeUpperCase(box->lineEdit());
    setComboItems(box, names);
    return box;
}

// Types `word` into a box, a key at a time, and times each key (popup shown included).
std::vector<double> typeInto(QComboBox* box, const QString& word)
{
    // Shown and focused so the key events reach the line edit and the completer's popup can
    // appear; cleared so each word starts from an empty field whatever the box held before.
    box->show();
    box->activateWindow();
    box->lineEdit()->setFocus();
    box->lineEdit()->clear();
    std::vector<double> times;
    for (const QChar letter : word)
        times.push_back(millisecondsOf([&] {
            // Qt::Key codes for letters are the upper-case code points, so the key is made from
            // toUpper while the event text keeps the letter as given; processEvents inside the
            // timing counts the textEdited handlers and the popup's layout.
            QTest::sendKeyEvent(QTest::Click, box->lineEdit(), Qt::Key(letter.toUpper().unicode()), QString(letter), Qt::NoModifier);
            QCoreApplication::processEvents();
        }));
    // The popup is closed so the next box's timings don't start with another box's popup still
    // open.
    if (QAbstractItemView* popup = box->lineEdit()->completer()->popup()) popup->hide();
    box->hide();
    return times;
}

// The first letters of a few names of the table, so that every key has matches.
QStringList wordsToType(Store& store)
{
    // Names at positions 0, 7 and 500 of the query's result; an offset past the table's end gives
    // an empty name and is skipped, so a small catalogue yields fewer words. left(6) of a shorter
    // name is the whole name.
    QStringList words;
    for (int at : {0, 7, 500}) {
        const QString name = store.scalar(DB_PROD, QStringLiteral("SELECT Prod FROM fprod LIMIT 1 OFFSET ?"), {at});
        if (!name.isEmpty()) words.append(name.left(6));
    }
    return words;
}

} // namespace

int main(int argc, char** argv)
{
    // The platform is chosen when QApplication is built, so the variable must be set first;
    // offscreen lets the benchmark run without a display unless the caller picked a platform.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // A missing argument gives the fallback; a non-numeric one gives 0 through toLongLong.
    const auto argument = [&](int i, qint64 fallback) { return argc > i ? QString::fromLocal8Bit(argv[i]).toLongLong() : fallback; };
    const ScaleCatalogue catalogue{argument(1, 2000), argument(2, 500)};
    const qint64 documents = argument(3, 20000);

    BenchFolder folder;
    // Nothing is measured when the Data folder can't be made or opened.
    if (!folder.open()) return 1;
    Env& env = folder.env;
    Store& store = folder.store;
    ScaleDataSize size;
    // A failure inside the timed step ends the whole process with status 1, not just the step.
    const double making = millisecondsOf([&] {
        if (!addScaleData(env, documents, &size, catalogue)) std::exit(1);
    });
    std::printf("%lld products, %lld clients-suppliers, %lld documents (%lld lines) made in %.1f s\n",
                static_cast<long long>(size.products), static_cast<long long>(size.clientsSuppliers),
                static_cast<long long>(size.documents), static_cast<long long>(size.lines), making / 1000);
    // Taken before any window exists, to print beside the memory with the stock window open.
    const double memoryAtStart = residentMegabytes();

    std::printf("A key in a product name box (%s):\n", qUtf8Printable(wordsToType(store).join(QStringLiteral(", "))));
    {
        std::vector<double> oldKeys, newKeys;
        // Both boxes are filled before any timing, so only the keys are measured; each word is
        // typed into the old box and then the new one, giving both lists the same length.
        std::unique_ptr<QComboBox> oldBox(oldNameBox(oldProductNames(store)));
        std::unique_ptr<QComboBox> newBox(upperCaseComboBox());
        // offerNames acts only when the box it gets is a NameBox; it leaves any other box
        // unchanged.
        offerNames(newBox.get(), store, NameList::Products);
        for (const QString& word : wordsToType(store)) {
            const std::vector<double> o = typeInto(oldBox.get(), word), n = typeInto(newBox.get(), word);
            oldKeys.insert(oldKeys.end(), o.begin(), o.end());
            newKeys.insert(newKeys.end(), n.begin(), n.end());
        }
        print("old: own copy, completer filtering", oldKeys);
        print("new: prefix query on the index", newKeys);
    }

    std::printf("A key in the proforma search list:\n");
    {
        std::vector<double> oldKeys, newKeys;
        InvoiceForm form(InvoiceKind::Proforma);
        for (const QString& word : wordsToType(store))
            for (int length = 1; length <= word.size(); ++length) {
                const QString typed = word.left(length);
                // The old way reads the whole table for every prefix and keeps the names (fourth
                // column) that start with it; the result is discarded, only the time counts.
                oldKeys.push_back(millisecondsOf([&] {
                    QStringList found;
                    for (const QStringList& row : store.queryChecked(DB_PROD, QStringLiteral("select * from fPROD order by PROD")).rows)
                        if (row.value(3).startsWith(typed)) found.append(row.value(3));
                }));
                // For a word of six letters this loop times six prefixes, one key each, old and
                // new side by side.
                newKeys.push_back(millisecondsOf([&] {
                    form.designation = typed;
                    filterProductPickList(env, form);
                }));
            }
        print("old: whole table filtered in C++", oldKeys);
        print("new: prefix range with a limit", newKeys);
    }

    std::printf("Selecting a stock tab:\n");
    {
        std::vector<double> oldTabs, newTabs;
        // The old reception, delivery and invoice tabs filled a product box and a partner box.
        for (int tab = 0; tab < 3; ++tab)
            oldTabs.push_back(millisecondsOf([&] {
                std::unique_ptr<QComboBox> product(oldNameBox(oldProductNames(store)));
                std::unique_ptr<QComboBox> partner(oldNameBox(oldClientNames(store)));
            }));
        // Shown and drained of events before timing, so the first tab switch does not also pay for
        // showing the window.
        StockWindow window(env);
        window.show();
        QCoreApplication::processEvents();
        for (int tab = 0; tab < StockWindow::TAB_COUNT; ++tab)
            newTabs.push_back(millisecondsOf([&] {
                window.tabs()->setCurrentIndex(tab);
                QCoreApplication::processEvents();
            }));
        print("old: two boxes filled (reception, delivery, invoice)", oldTabs);
        print("new: every tab of the stock window", newTabs);
        std::printf("  memory with the stock window open: %.0f MB (%.0f MB before it opened)\n", residentMegabytes(), memoryAtStart);
        // The six boxes stay alive in `copies` until the block ends, so the memory read next
        // includes every copy they hold.
        std::vector<std::unique_ptr<QComboBox>> copies;
        for (int box = 0; box < 6; ++box) copies.emplace_back(oldNameBox(oldProductNames(store)));
        std::printf("  and with six old boxes holding every name: %.0f MB\n", residentMegabytes());
        window.close();
    }

    std::printf("Opening the product table and saving a product:\n");
    {
        std::vector<double> oldOpen, newOpen, oldSave, newSave;
        ProductForm old;
        QTreeWidget oldList;
        std::unique_ptr<QComboBox> oldDesignations(oldNameBox({}));
        // Rebuilds the whole tree and the whole designation box from the form's list, as the old
        // table did after every change.
        const auto showOld = [&] {
            QStringList names;
            for (const QStringList& r : old.list.rows) names.append(r.value(PRODUCT_DESIGNATION));
            showList(&oldList, old.list, true);
            oldDesignations->clear();
            oldDesignations->addItems(names);
        };
        // Each run builds a fresh window outside the timing; only showing its first tab is
        // measured.
        for (int run = 0; run < 3; ++run) {
            oldOpen.push_back(millisecondsOf([&] {
                old.list.clear();
                // Eight of the row's cells are copied, the third (index 2) left out.
                for (const QStringList& r : store.queryChecked(DB_PROD, QStringLiteral("SELECT * FROM fprod order by prod")).rows)
                    old.list.append({r.value(0), r.value(1), r.value(3), r.value(4), r.value(5), r.value(6), r.value(7), r.value(8)});
                showOld();
            }));
            TablesWindow window(env);
            newOpen.push_back(millisecondsOf([&] {
                window.showOnTab(0);
                QCoreApplication::processEvents();
            }));
            window.close();
        }
        for (int run = 0; run < 10; ++run) {
            // newProduct resets the form before each save, and the run number makes every
            // designation distinct.
            oldSave.push_back(millisecondsOf([&] {
                newProduct(env, old);
                old.designation = QStringLiteral("ANCIENNE FAÇON %1").arg(run);
                old.purchasePrice = QStringLiteral("10");
                saveProduct(env, old);
                showOld();
            }));
        }
        TablesWindow window(env);
        window.showOnTab(0);
        QCoreApplication::processEvents();
        ProductTab* tab = window.productTab();
        QComboBox* designation = nullptr;
        // The designation box is found by its accessible name among the tab's combo boxes; if
        // several match, the last one found wins.
        for (QComboBox* box : tab->findChildren<QComboBox*>())
            if (box->accessibleName() == QStringLiteral("Désignation:")) designation = box;
        for (int run = 0; run < 10; ++run) {
            // The text is set before the timing starts, so each timed save creates one new product
            // and covers only the save and its events.
            tab->startNew();
            designation->setEditText(QStringLiteral("NOUVELLE FAÇON %1").arg(run));
            newSave.push_back(millisecondsOf([&] {
                tab->save();
                QCoreApplication::processEvents();
            }));
        }
        // The floor under any save: one row changed and committed in prod.db (rollback journal,
        // synchronous=FULL), its value put back by the next run.
        // The operation alone, without the tab around it.
        std::vector<double> operationSaves;
        // A bare form with no tab around it separates the operation's own cost from the tab's
        // refresh.
        ProductForm bare;
        for (int run = 0; run < 10; ++run) {
            newProduct(env, bare);
            bare.designation = QStringLiteral("SANS ONGLET %1").arg(run);
            operationSaves.push_back(millisecondsOf([&] { saveProduct(env, bare); }));
        }
        std::vector<double> commits;
        for (int run = 0; run < 10; ++run)
            commits.push_back(millisecondsOf([&] {
                Transaction guard(store, DB_PROD);
                store.updateChecked(DB_PROD, QStringLiteral("update fprod set Qi=-Qi where rowid=(select min(rowid) from fprod)"));
                guard.commit();
            }));
        print("old: whole list into widget items", oldOpen);
        print("new: first page of the list model", newOpen);
        print("old: save, then list and box rebuilt", oldSave);
        print("new: save, its row only", newSave);
        print("the save operation alone, without the tab", operationSaves);
        print("one row committed in prod.db alone", commits);
    }

    std::printf("A key in a list's filter field (the text typed so far, a key at a time):\n");
    {
        // A letter most designations hold, words found inside a few, digits (the amounts are
        // searched too) and a word found nowhere.
        QStringList words{QStringLiteral("e")};
        // mid(2) drops the first two letters, so each word is matched inside a designation rather
        // than at its start, and lower case exercises the case-insensitive match.
        for (const QString& word : wordsToType(store)) words.append(word.mid(2).toLower());
        const QString digits = QStringLiteral("450"), nowhere = QStringLiteral("zzqx");
        words.append(digits);
        words.append(nowhere);
        std::vector<double> lettersFound, digitsFound, nothingFound;
        ProductForm form;
        loadProductTab(env, form);
        for (const QString& word : words)
            for (int length = 1; length <= word.size(); ++length)
                (word == nowhere ? nothingFound : word == digits ? digitsFound : lettersFound).push_back(millisecondsOf([&] {
                    form.filter = word.left(length);
                    filterProductList(env, form);
                }));
        print("product table: letters, first page of matches", lettersFound);
        print("product table: digits, amounts searched too", digitsFound);
        print("product table: no match", nothingFound);

        // A journal as long as the catalogue, its rows in memory, filtered in the view.
        ListView rows;
        // Every product, kept whole in memory, with the same eight cells the ListTable's eight
        // columns below expect.
        for (const QStringList& r : store.queryChecked(DB_PROD, QStringLiteral("SELECT * FROM fprod")).rows)
            rows.append({r.value(0), r.value(1), r.value(3), r.value(4), r.value(5), r.value(6), r.value(7), r.value(8)});
        QWidget holder;
        ListTable list({{QStringLiteral("Code"), 60}, {QStringLiteral("Famille"), 100}, {QStringLiteral("Désignation"), 200},
                        {QStringLiteral("U"), 30}, {QStringLiteral("Qté"), 60}, {QStringLiteral("PA"), 60}, {QStringLiteral("PVD"), 60},
                        {QStringLiteral("PVG"), 60}},
                       Qt::white, &holder);
        // The frame holding the filter field is what gets shown and sized, so the list is laid out
        // under its field as in a window.
        QWidget* framed = list.withFilterField();
        framed->resize(900, 600);
        framed->show();
        // The first showRows and its layout are timed together, with the frame already on screen.
        const double shown = millisecondsOf([&] {
            list.showRows(rows);
            QCoreApplication::processEvents();
        });
        std::vector<double> keys;
        for (const QString& word : words)
            for (int length = 1; length <= word.size(); ++length)
                keys.push_back(millisecondsOf([&] {
                    // setText replaces the whole field with the prefix each time, so each key's
                    // timing includes Return and the events it triggers.
                    list.filterField()->setText(word.left(length));
                    QTest::keyClick(list.filterField(), Qt::Key_Return);
                    QCoreApplication::processEvents();
                }));
        std::printf("  a list of %d rows in memory shown in %.1f ms (filter field included)\n", rows.size(), shown);
        print("list in memory: rows filtered in the view", keys);
    }

    std::printf("The busiest product and client:\n");
    {
        // Lines of product 1 in two tables, the second reached through the attached bl schema from
        // the br database.
        const QString lines = store.scalar(DB_BR, QStringLiteral("select (select count(*) from fbr where codeprod=1) + "
                                                                 "(select count(*) from bl.fbl where codeprod=1)"));
        // The client is the non-'F' row with the smallest CodeCF; its code is then looked up by
        // name.
        const QString hot = store.scalar(DB_CF, QStringLiteral("select CF from fCF where typecf<>'F' order by CodeCF limit 1"));
        const QString hotCode = store.scalar(DB_CF, QStringLiteral("select CodeCF from fCF where CF=?"), {hot});
        // The code is bound twice, once for each placeholder.
        const QString rows = store.scalar(DB_BL, QStringLiteral("select (select count(*) from fbl where codecf=?) + "
                                                                "(select count(*) from br.fbr where codecf=?)"),
                                          {hotCode, hotCode});
        // The former way: every line summed, each table by its covering index.
        const auto sums = [&](const std::vector<std::pair<DbNumber, const char*>>& statements, const QString& code) {
            for (const auto& [db, sql] : statements) store.amountScalar(db, QString::fromLatin1(sql), {code});
        };
        std::vector<double> oldStock, stock, oldBalance, balance;
        // Old and new steps alternate within each run, so both see the same cache state from run
        // to run.
        for (int run = 0; run < 10; ++run) {
            oldStock.push_back(millisecondsOf([&] {
                sums({{DB_BR, "select sum(qte) from fbr where codeprod=?"}, {DB_BL, "select sum(qte) from fbl where codeprod=?"},
                      {DB_BRS, "select sum(qe) from fbrs where codeprod=?"}, {DB_BRS, "select sum(qs) from fbrs where codeprod=?"}},
                     QStringLiteral("1"));
            }));
            stock.push_back(millisecondsOf([&] { computeStock(env, QStringLiteral("1"), QStringLiteral("0")); }));
            oldBalance.push_back(millisecondsOf([&] {
                store.scalar(DB_CF, QStringLiteral("SELECT * FROM fCF where CF=?"), {hot});
                sums({{DB_BL, "SELECT SUM(ht-ver-remise) FROM Fbl where codeCF=?"}, {DB_BR, "SELECT SUM(ht-ver-remise) FROM Fbr where codeCF=?"},
                      {DB_VER, "SELECT SUM(mnt) FROM fverR where codeCF=?"}, {DB_VER, "SELECT SUM(mnt) FROM fverE where codeCF=?"}},
                     hotCode);
            }));
            balance.push_back(millisecondsOf([&] { computeClientSupplierBalance(env, hot); }));
        }
        // Whether running totals exist is printed with the counts, so the new timings can be read
        // against it.
        std::printf("  product 1: %s lines, client %s: %s rows (running totals %s)\n", qUtf8Printable(lines), qUtf8Printable(hot),
                    qUtf8Printable(rows), store.hasRunningTotals() ? "kept" : "missing");
        print("old: stock of product 1, lines summed", oldStock);
        print("new: stock of product 1, running totals", stock);
        print("old: balance of that client, rows summed", oldBalance);
        print("new: balance of that client, running totals", balance);
    }
    return 0;
}
