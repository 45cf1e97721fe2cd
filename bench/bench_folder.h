#pragma once
// What the benchmarks share: a steady clock to time steps with, and a new Data folder in a
// temporary directory, opened, with the operations' Env on a fixed day (14/03/2026, 09:05).

#include <chrono>
#include <functional>

#include <QTemporaryDir>

#include "common/env.h"
#include "console_dialogs.h"
#include "store/data_folder.h"

using Timer = std::chrono::steady_clock;

inline double millisecondsSince(Timer::time_point start)
{
    return std::chrono::duration<double, std::milli>(Timer::now() - start).count();
}

inline double millisecondsOf(const std::function<void()>& step)
{
    const Timer::time_point start = Timer::now();
    step();
    return millisecondsSince(start);
}

struct BenchDay final : Clock {
    QDate today() const override { return {2026, 3, 14}; }
    QTime now() const override { return {9, 5}; }
};

class BenchFolder {
public:
    // Makes the folder's nineteen files and opens them; false (with the reason on the error
    // output) when that fails.
    bool open() { return dir.isValid() && createDataFolder(dir.path()).ok() && store.openDatabases(dir.path()).isEmpty(); }

    QTemporaryDir dir;
    ConsoleDialogs dialogs;
    Store store{dialogs};
    BenchDay clock;
    Env env{store, dialogs, clock};
};
