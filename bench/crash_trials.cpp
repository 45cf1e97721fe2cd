// Kills a program recording documents and checks what it leaves behind.
//   crash_trials [TRIALS] [SEED] [--without-journal]   (200 trials by default)
// --without-journal turns the rollback journal off in the child, to show what the checks find
// when writes are not atomic.
// Each trial starts this program again as a child that records receptions and deliveries
// through the real operations (new suppliers, clients, products and families on the fly, lines
// added, modified and deleted, cash or credit payments) on one Data folder kept from trial to
// trial, and kills it with SIGKILL: after a random time, inside the Nth commit, or just before
// the Nth write, sync or delete of a database or journal file. Then every file must pass
// SQLite's integrity check, and the documents must be whole: one summary per document, numbers
// without gaps, lines numbered 1..n, line amounts, totals, payments and balances that agree,
// no stock below zero, only whole numbers in the amount columns, and every operation the child
// had finished still there (the one it was doing either done or not at all).
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <optional>
#include <random>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include "common/env.h"
#include "common/values.h"
#include "console_dialogs.h"
#include "stock/payment_options.h"
#include "stock/receptions_deliveries.h"
#include "store/data_folder.h"

using namespace Qt::StringLiterals;

namespace {

// ---------------------------------------------------------------- the child

// Ends the process when the countdown of file operations reaches zero.
long fileOperationsLeft = -1;
void countFileOperation()
{
    if (fileOperationsLeft > 0 && --fileOperationsLeft == 0) raise(SIGKILL);
}

// A VFS that counts the writes, syncs, truncations and deletions of the default one.
sqlite3_vfs* realVfs = nullptr;
struct CountingFile {
    sqlite3_file base;
    sqlite3_file* real;
};
sqlite3_file* real(sqlite3_file* f) { return reinterpret_cast<CountingFile*>(f)->real; }

const sqlite3_io_methods COUNTING_IO = {
    1,
    [](sqlite3_file* f) { return real(f)->pMethods->xClose(real(f)); },
    [](sqlite3_file* f, void* buffer, int amount, sqlite3_int64 offset) {
        return real(f)->pMethods->xRead(real(f), buffer, amount, offset);
    },
    [](sqlite3_file* f, const void* buffer, int amount, sqlite3_int64 offset) {
        countFileOperation();
        return real(f)->pMethods->xWrite(real(f), buffer, amount, offset);
    },
    [](sqlite3_file* f, sqlite3_int64 size) {
        countFileOperation();
        return real(f)->pMethods->xTruncate(real(f), size);
    },
    [](sqlite3_file* f, int flags) {
        countFileOperation();
        return real(f)->pMethods->xSync(real(f), flags);
    },
    [](sqlite3_file* f, sqlite3_int64* size) { return real(f)->pMethods->xFileSize(real(f), size); },
    [](sqlite3_file* f, int lock) { return real(f)->pMethods->xLock(real(f), lock); },
    [](sqlite3_file* f, int lock) { return real(f)->pMethods->xUnlock(real(f), lock); },
    [](sqlite3_file* f, int* out) { return real(f)->pMethods->xCheckReservedLock(real(f), out); },
    [](sqlite3_file* f, int op, void* arg) { return real(f)->pMethods->xFileControl(real(f), op, arg); },
    [](sqlite3_file* f) { return real(f)->pMethods->xSectorSize(real(f)); },
    [](sqlite3_file* f) { return real(f)->pMethods->xDeviceCharacteristics(real(f)); },
    nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
};

sqlite3_vfs countingVfs;

void installCountingVfs()
{
    realVfs = sqlite3_vfs_find(nullptr);
    countingVfs = *realVfs;
    countingVfs.zName = "counting";
    countingVfs.szOsFile = static_cast<int>(sizeof(CountingFile)) + realVfs->szOsFile;
    countingVfs.xOpen = [](sqlite3_vfs*, sqlite3_filename name, sqlite3_file* f, int flags, int* outFlags) {
        auto* file = reinterpret_cast<CountingFile*>(f);
        file->real = reinterpret_cast<sqlite3_file*>(file + 1);
        const int rc = realVfs->xOpen(realVfs, name, file->real, flags, outFlags);
        file->base.pMethods = file->real->pMethods ? &COUNTING_IO : nullptr;
        return rc;
    };
    countingVfs.xDelete = [](sqlite3_vfs*, const char* name, int syncDir) {
        countFileOperation();
        return realVfs->xDelete(realVfs, name, syncDir);
    };
    sqlite3_vfs_register(&countingVfs, 1);
}

enum class KillMode { AfterTime, AtCommit, AtFileOperation };
const char* const KILL_MODE_NAMES[] = {"after a random time", "inside a commit", "before a file write/sync/delete"};

// Counts the messages: an operation that showed one was refused and changed nothing.
class CountingDialogs final : public Dialogs {
public:
    int messages = 0;
    void message(const QString&, const QString&) override { ++messages; }
    bool askYesNo(const QString&, const QString&) override { return false; }
    Answer askYesNoCancel(const QString&, const QString&) override { return Answer::Cancel; }
    std::optional<QString> input(const QString&, const QString&, const QString&) override { return std::nullopt; }
    QString chooseFolder(const QString&) override { return {}; }
};

struct FixedDay final : Clock {
    QDate today() const override { return {2026, 3, 14}; }
    QTime now() const override { return {9, 5}; }
};

// One line to the parent; a pipe write this short is never split.
void tell(const char* what, char kind, const QString& number, std::size_t lines, qint64 total)
{
    char text[96];
    const int length = std::snprintf(text, sizeof text, "%s %c %s %zu %lld\n", what, kind, qPrintable(number), lines,
                                     static_cast<long long>(total));
    if (write(STDOUT_FILENO, text, static_cast<std::size_t>(length)) != length) _exit(3);
}

qint64 sum(const std::vector<qint64>& amounts)
{
    qint64 total = 0;
    for (qint64 a : amounts) total += a;
    return total;
}

// Records one document. Before each operation it tells the parent the document's line count
// and total if the operation succeeds ("B"), after it what the document holds ("D"), or that it
// was refused ("R": a delivery beyond the stock, a product that does not exist).
template <typename Form>
void recordDocument(Env& env, CountingDialogs& dialogs, std::mt19937& random, char kind, const NoteOperations<Form>& operations)
{
    const auto pick = [&random](int count) { return static_cast<int>(random() % static_cast<unsigned>(count)); };
    Form form;
    operations.newNote(env, form);
    form.partner = (kind == 'R' ? QStringLiteral("FOURNISSEUR %1") : QStringLiteral("CLIENT %1")).arg(1 + pick(6));
    operations.showBalance(env, form);
    operations.setOption(env, form, pick(2) == 0 ? PaymentOption::Espece : PaymentOption::ATerme);
    std::vector<qint64> amounts; // the child's own account of the document's line amounts
    const int steps = 1 + pick(6);
    for (int step = 0; step < steps; ++step) {
        // Add, modify or delete a line; the last line is never deleted, so numbers have no gap.
        const int action = amounts.size() >= 2 ? pick(4) : 0;
        const QString number = form.number;
        std::vector<qint64> expected = amounts;
        const int row = action >= 2 ? pick(static_cast<int>(amounts.size())) : -1;
        if (row >= 0) operations.selectRow(env, form, row);
        if (action == 3) {
            expected.erase(expected.begin() + row);
        } else {
            const qint64 quantity = 1 + pick(kind == 'R' ? 5000 : 300);
            const qint64 price = pick(200000);
            if (row >= 0)
                expected[static_cast<std::size_t>(row)] = quantity * price / 100;
            else
                expected.push_back(quantity * price / 100);
            form.family = QStringLiteral("FAMILLE %1").arg(pick(3));
            form.product = QStringLiteral("ARTICLE %1").arg(pick(kind == 'R' ? 40 : 30), 2, 10, QLatin1Char('0'));
            form.quantity = QString::number(quantity / 100.0, 'f', 2);
            form.unitPrice = QString::number(price / 100.0, 'f', 2);
            form.salePrice = QString::number(price * 6 / 500.0, 'f', 2);
        }
        tell("B", kind, number, expected.size(), sum(expected));
        const int messagesBefore = dialogs.messages;
        if (action == 3)
            operations.deleteLine(env, form);
        else
            operations.validate(env, form);
        const bool refused = dialogs.messages != messagesBefore;
        if (!refused) amounts = expected;
        tell(refused ? "R" : "D", kind, number, amounts.size(), sum(amounts));
        if (refused) operations.clearLine(form);
    }
}

[[noreturn]] void runChild(const QString& folder, unsigned seed, KillMode mode, long count, bool withoutJournal)
{
    if (mode == KillMode::AtFileOperation) installCountingVfs();
    CountingDialogs dialogs;
    Store store(dialogs);
    if (!store.openDatabases(folder).isEmpty()) _exit(2);
    if (withoutJournal)
        for (const char* schema : {"main", "fam", "cf", "bl", "br"})
            sqlite3_exec(store.connection(DB_PROD), qPrintable(QStringLiteral("PRAGMA %1.journal_mode=OFF").arg(QLatin1String(schema))),
                         nullptr, nullptr, nullptr);
    static long commitsLeft = count;
    if (mode == KillMode::AtCommit)
        sqlite3_commit_hook(
            store.connection(DB_PROD),
            [](void*) {
                if (--commitsLeft == 0) raise(SIGKILL);
                return 0;
            },
            nullptr);
    if (mode == KillMode::AtFileOperation) fileOperationsLeft = count;
    FixedDay clock;
    Env env(store, dialogs, clock);
    std::mt19937 random(seed);
    for (;;) {
        // Twice as many receptions as deliveries, so that deliveries find stock.
        if (random() % 3 != 0)
            recordDocument<ReceptionForm>(env, dialogs, random, 'R', RECEPTION_OPERATIONS);
        else
            recordDocument<DeliveryForm>(env, dialogs, random, 'L', DELIVERY_OPERATIONS);
    }
}

// ---------------------------------------------------------------- the parent

struct DocumentState {
    qint64 lines = 0;
    qint64 total = 0;
    bool operator==(const DocumentState&) const = default;
};
using DocumentKey = std::pair<char, qint64>;

struct Expectations {
    std::map<DocumentKey, DocumentState> done;    // what each document held after the last finished operation
    std::map<DocumentKey, DocumentState> pending; // what the operation under way would leave
    long operations = 0;

    void read(const QByteArray& output)
    {
        for (const QByteArray& line : output.split('\n')) {
            const QList<QByteArray> f = line.split(' ');
            if (f.size() != 5 || f[1].isEmpty()) continue;
            const DocumentKey key{f[1][0], f[2].toLongLong()};
            const DocumentState state{f[3].toLongLong(), f[4].toLongLong()};
            if (f[0] == "B") {
                pending.clear();
                pending[key] = state;
            } else {
                pending.clear();
                if (f[0] == "D") done[key] = state;
                ++operations;
            }
        }
    }
};

// Every file must pass SQLite's integrity check; opening it rolls back a journal left behind.
QStringList checkFiles(const QString& folder)
{
    QStringList problems;
    for (const DatabaseFile& file : databaseFiles()) {
        const QByteArray path = QDir(folder).filePath(QStringLiteral("Data/") + QString::fromLatin1(file.fileName)).toUtf8();
        sqlite3* db = nullptr;
        QString result = QStringLiteral("cannot be opened");
        if (sqlite3_open_v2(path.constData(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK) {
            sqlite3_stmt* stmt = nullptr;
            result = QStringLiteral("cannot be checked");
            if (sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &stmt, nullptr) == SQLITE_OK
                && sqlite3_step(stmt) == SQLITE_ROW)
                result = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0)));
            sqlite3_finalize(stmt);
        }
        sqlite3_close_v2(db);
        if (result != u"ok") problems << QStringLiteral("%1: %2").arg(QString::fromLatin1(file.fileName), result);
    }
    return problems;
}

// Statements that list what is wrong (no row: nothing). %1 is the document table, %2 its
// balance direction.
const char* const DOCUMENT_CHECKS[][2] = {
    {"a document without exactly one summary",
     "select numdoc from %1 group by numdoc having sum(codeprod=9999)<>1"},
    {"numbers with a gap",
     "select * from (select max(numdoc) last, count(distinct numdoc) count from %1) where last<>count"},
    {"lines not numbered 1..n",
     "select numdoc from %1 where codeprod<>9999 group by numdoc "
     "having min(frais)<>1 or max(frais)<>count(*) or count(distinct frais)<>count(*)"},
    {"a line amount other than quantity x price", "select numdoc,frais from %1 where codeprod<>9999 and mnt<>qte*pu/100"},
    {"a total other than the sum of the lines",
     "select s.numdoc from %1 s where s.codeprod=9999 and s.ht<>(select sum(mnt) from %1 l where l.numdoc=s.numdoc)"},
    {"a net total or balance that does not add up",
     "select numdoc from %1 where codeprod=9999 and (ttc<>ht-remise or newsolde<>lastsolde+%2*(ht-ver-remise))"},
    {"a payment other than the total in cash or nothing on credit",
     "select numdoc from %1 where codeprod=9999 and not ((modep='ESPECE' and ver=ht) or (modep='A TERME' and ver=0))"},
    {"rows of one document with different partners or dates",
     "select numdoc from %1 group by numdoc having count(distinct codecf)<>1 or count(distinct datenum)<>1"},
    {"a partner that does not exist", "select distinct codecf from %1 where codecf not in (select codecf from fCF)"},
    {"a product that does not exist",
     "select distinct codeprod from %1 where codeprod<>9999 and codeprod not in (select codeprod from fprod)"},
    {"an amount that is not a whole number",
     "select numdoc from %1 where typeof(qte)='real' or typeof(pu)='real' or typeof(mnt)='real' or typeof(ht)='real' "
     "or typeof(ver)='real' or typeof(ttc)='real' or typeof(newsolde)='real' or typeof(mnt)='text' or typeof(ht)='text'"},
};

const char* const MASTER_CHECKS[][2] = {
    {"a product code or name twice", "select codeprod from fprod group by codeprod having count(*)>1 "
                                     "union all select prod from fprod group by prod having count(*)>1"},
    {"a client-supplier code or name twice", "select codecf from fCF group by codecf having count(*)>1 "
                                             "union all select cf from fCF group by cf having count(*)>1"},
    {"a family twice", "select fam from ffam group by fam having count(*)>1"},
    {"a product's family missing", "select prod from fprod where fam not in (select fam from ffam)"},
    {"a stock below zero",
     "select p.prod from fprod p where p.qi+coalesce((select sum(qte) from fBr r where r.codeprod=p.codeprod),0)"
     "-coalesce((select sum(qte) from fBL l where l.codeprod=p.codeprod),0)<0"},
};

// The documents as stored, checked against the rules and against what the child had finished.
QStringList checkDocuments(const QString& folder, Expectations& expected)
{
    ConsoleDialogs dialogs;
    Store store(dialogs);
    const QString notOpened = store.openDatabases(folder);
    if (!notOpened.isEmpty()) return {notOpened + QStringLiteral(" cannot be opened by the program")};
    QStringList problems;
    const auto runChecks = [&](const auto& checks, const QString& table, int direction) {
        for (const auto& check : checks) {
            const QString statement =
                QString::fromLatin1(check[1]).replace(u"%1"_s, table).replace(u"%2"_s, QString::number(direction));
            const QueryResult found = store.queryChecked(DB_PROD, statement);
            if (!found.ok || !found.isEmpty())
                problems << QStringLiteral("%1 %2: %3").arg(table, QString::fromLatin1(check[0]), found.first());
        }
    };
    runChecks(MASTER_CHECKS, QString(), 0);
    runChecks(DOCUMENT_CHECKS, QStringLiteral("fBr"), -1);
    runChecks(DOCUMENT_CHECKS, QStringLiteral("fBL"), 1);
    for (const char kind : {'R', 'L'}) {
        const QueryResult stored = store.queryChecked(
            DB_PROD, QStringLiteral("select numdoc,count(*),sum(mnt) from %1 where codeprod<>9999 group by numdoc")
                         .arg(kind == 'R' ? QStringLiteral("fBr") : QStringLiteral("fBL")));
        std::map<qint64, DocumentState> documents;
        for (const QStringList& row : stored.rows) documents[row[0].toLongLong()] = {row[1].toLongLong(), row[2].toLongLong()};
        for (auto& [key, state] : expected.done) {
            if (key.first != kind) continue;
            const DocumentState found = documents.contains(key.second) ? documents[key.second] : DocumentState{};
            const auto pending = expected.pending.find(key);
            if (found == state) continue;
            if (pending != expected.pending.end() && found == pending->second) {
                state = found;
                continue;
            }
            problems << QStringLiteral("document %1%2 holds %3 lines for %4 instead of %5 lines for %6")
                            .arg(QChar::fromLatin1(kind)).arg(key.second).arg(found.lines).arg(found.total)
                            .arg(state.lines).arg(state.total);
        }
        // A document begun by the operation under way is there whole or not at all; no other
        // document may appear.
        for (const auto& [number, state] : documents) {
            const DocumentKey key{kind, number};
            if (expected.done.contains(key)) continue;
            const auto pending = expected.pending.find(key);
            if (pending != expected.pending.end() && pending->second == state)
                expected.done[key] = state;
            else
                problems << QStringLiteral("document %1%2 that no finished operation wrote").arg(QChar::fromLatin1(kind)).arg(number);
        }
    }
    expected.pending.clear();
    return problems;
}

// Starts the child with its stdout on a pipe.
pid_t startChild(const QString& folder, unsigned seed, KillMode mode, long count, bool withoutJournal, int& output)
{
    int fds[2];
    if (pipe(fds) != 0) return -1;
    const pid_t pid = fork();
    if (pid == 0) {
        dup2(fds[1], STDOUT_FILENO);
        close(fds[0]);
        close(fds[1]);
        const QByteArray f = folder.toLocal8Bit(), s = QByteArray::number(seed),
                         m = QByteArray::number(static_cast<int>(mode)), c = QByteArray::number(static_cast<qlonglong>(count));
        execl("/proc/self/exe", "crash_trials", "--child", f.constData(), s.constData(), m.constData(), c.constData(),
              withoutJournal ? "--without-journal" : nullptr, nullptr);
        _exit(127);
    }
    close(fds[1]);
    output = fds[0];
    return pid;
}

// Reads the child's output until it ends, killing it after `milliseconds` (a child that kills
// itself is given plenty).
QByteArray readUntilEnd(pid_t pid, int output, int milliseconds)
{
    QByteArray text;
    QElapsedTimer clock;
    clock.start();
    bool killed = false;
    for (;;) {
        if (!killed && clock.elapsed() >= milliseconds) {
            kill(pid, SIGKILL);
            killed = true;
        }
        pollfd p{output, POLLIN, 0};
        if (poll(&p, 1, killed ? 1000 : 5) > 0) {
            char buffer[4096];
            const ssize_t n = read(output, buffer, sizeof buffer);
            if (n <= 0) break;
            text.append(buffer, n);
        }
    }
    close(output);
    return text;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const bool withoutJournal = std::strcmp(argv[argc - 1], "--without-journal") == 0;
    if (argc >= 6 && std::strcmp(argv[1], "--child") == 0)
        runChild(QString::fromLocal8Bit(argv[2]), static_cast<unsigned>(std::atol(argv[3])),
                 static_cast<KillMode>(std::atoi(argv[4])), std::atol(argv[5]), withoutJournal);

    const int numbers = argc - (withoutJournal ? 2 : 1); // TRIALS and SEED given
    const int trials = numbers > 0 ? std::atoi(argv[1]) : 200;
    const unsigned seed = numbers > 1 ? static_cast<unsigned>(std::atol(argv[2])) : std::random_device()();
    QTemporaryDir dir;
    if (!createDataFolder(dir.path()).ok()) return 1;
    std::mt19937 random(seed);
    Expectations expected;
    int damaged = 0, byMode[3] = {}, damagedByMode[3] = {}, unexpectedEnds = 0;
    std::printf("seed %u, Data folder %s\n", seed, qPrintable(dir.path()));
    for (int trial = 1; trial <= trials; ++trial) {
        const KillMode mode = static_cast<KillMode>(trial % 3);
        const long count = mode == KillMode::AtCommit ? 1 + random() % 60 : 1 + random() % 1500;
        int output = -1;
        const pid_t pid = startChild(dir.path(), random(), mode, count, withoutJournal, output);
        if (pid < 0) return 1;
        const int delay = mode == KillMode::AfterTime ? static_cast<int>(50 + random() % 700) : 20000;
        expected.read(readUntilEnd(pid, output, delay));
        int status = 0;
        waitpid(pid, &status, 0);
        if (!WIFSIGNALED(status) || WTERMSIG(status) != SIGKILL) ++unexpectedEnds;
        QStringList problems = checkFiles(dir.path());
        if (problems.isEmpty()) problems = checkDocuments(dir.path(), expected);
        ++byMode[static_cast<int>(mode)];
        if (!problems.isEmpty()) {
            ++damaged;
            ++damagedByMode[static_cast<int>(mode)];
            std::printf("trial %d (killed %s): %s\n", trial, KILL_MODE_NAMES[static_cast<int>(mode)],
                        qPrintable(problems.join(QStringLiteral("; "))));
        }
        std::fflush(stdout);
    }
    for (int m = 0; m < 3; ++m)
        std::printf("killed %-32s %4d trials, %d damaged\n", KILL_MODE_NAMES[m], byMode[m], damagedByMode[m]);
    std::printf("%ld operations finished, %zu documents, %d children that did not end by SIGKILL\n",
                expected.operations, expected.done.size(), unexpectedEnds);
    std::printf("trials run: %d\ntrials damaged: %d\n", trials, damaged);
    return damaged == 0 && unexpectedEnds == 0 ? 0 : 1;
}
