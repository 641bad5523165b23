#pragma once

// What the benchmarks share: a scratch database filled by one generating statement, the
// times of the runs for the ratios they print, and the process's memory.

#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <QString>
#include <QTemporaryDir>
#include <cstdio>
#include <map>
#include <memory>
#include <string>

#include "database/EmbeddedConnection.h"
#include "db/Database.h"

namespace bench {

// A new database file with the module's schema, one table made by `create` (our dialect)
// and filled by `fill` (the engine's own), attached to `database` (the session "Data_Base").
struct ScratchDatabase {
    QTemporaryDir dir;
    std::unique_ptr<database::EmbeddedConnection> session;
    db::Database database;

    explicit ScratchDatabase(const QString& create = {}, const QString& fill = {}) {
        session = database::EmbeddedConnection::open(
            dir.filePath("bench.db"), "KORVA", database::EmbeddedConnection::Mode::CreateOrUpgrade);
        if (!create.isEmpty()) session->execute(create);
        if (!fill.isEmpty()) session->executeNative(fill);
        database.Attach(session.get());
    }
    ~ScratchDatabase() { database.Detach(); }
};

// A recursive row generator for `fill`: n from 1 to `rows`.
inline QString numbers(int rows) {
    return QStringLiteral(
               "WITH RECURSIVE r(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM r WHERE "
               "n < %1) ")
        .arg(rows);
}

// Keeps each run's real time by name, for the ratios printed at the end.
class TimesCollector : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const auto& r : runs) {
            times_[r.benchmark_name()] = r.GetAdjustedRealTime();
            cpuTimes_[r.benchmark_name()] = r.GetAdjustedCPUTime();
        }
        ConsoleReporter::ReportRuns(runs);
    }
    double time(const std::string& name) const {
        const auto it = times_.find(name);
        return it == times_.end() ? 0 : it->second;
    }
    // `over` / `under`; 0 when `under` did not run.
    double ratio(const std::string& over, const std::string& under) const {
        return time(under) > 0 ? time(over) / time(under) : 0.0;
    }
    // The same by this process's CPU time (a server's own work is not in it).
    double cpuRatio(const std::string& over, const std::string& under) const {
        const auto o = cpuTimes_.find(over), u = cpuTimes_.find(under);
        return o == cpuTimes_.end() || u == cpuTimes_.end() || u->second <= 0
                   ? 0.0
                   : o->second / u->second;
    }

private:
    std::map<std::string, double> times_;
    std::map<std::string, double> cpuTimes_;
};

inline long residentKiB() {
    FILE* f = std::fopen("/proc/self/statm", "r");
    long pages = 0, resident = 0;
    if (f) {
        if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2) resident = 0;
        std::fclose(f);
    }
    return resident * 4;
}

inline long peakKiB() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

}  // namespace bench
