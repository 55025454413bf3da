#include "LoadBench.h"

#include "ProcessMemory.h"
#include "journal/JournalStores.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <stdexcept>
#include <sys/resource.h>
#include <time.h>
#include <vector>

namespace {
// The rows the four stores read, as select-all statements of the same tables.
constexpr char kShellReads[] =
    "SELECT * FROM points;\n"
    "SELECT * FROM families;\n"
    "SELECT * FROM journal;\n"
    "SELECT * FROM inspect LEFT JOIN housings ON inspect.id_housing=housings.id_housing;\n"
    "SELECT * FROM queen_bee;\n"
    "SELECT * FROM housings WHERE is_delete=0;\n"
    "SELECT * FROM type_housing;\n"
    "SELECT * FROM type_frame;\n";

double Seconds(const std::chrono::steady_clock::time_point& since) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

double ProcessCpuSeconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// CPU time of the finished child processes (the shell).
double ChildrenCpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_CHILDREN, &usage);
    const auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + t.tv_usec * 1e-6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}
} // namespace

LoadFigures MeasureLoad(int runs) {
    std::ofstream("shell-reads.sql") << kShellReads;
    std::vector<double> stores, shell, storesCpu, shellCpu;
    LoadFigures figures;
    for (int run = 0; run < runs; ++run) {
        auto started = std::chrono::steady_clock::now();
        const double childrenBefore = ChildrenCpuSeconds();
        if (std::system("sqlite3 Journal.db < shell-reads.sql > /dev/null") != 0)
            throw std::runtime_error("the sqlite3 shell failed");
        shell.push_back(Seconds(started));
        shellCpu.push_back(ChildrenCpuSeconds() - childrenBefore);

        DestroyJournalStores();
        TrimHeap();
        const std::size_t before = ResidentBytes();
        ResetPeak();
        started = std::chrono::steady_clock::now();
        const double cpuBefore = ProcessCpuSeconds();
        LoadJournalStores();
        storesCpu.push_back(ProcessCpuSeconds() - cpuBefore);
        stores.push_back(Seconds(started));
        const std::size_t peak = PeakResidentBytes();
        TrimHeap();
        figures.keptBytes = ResidentBytes() - before;
        figures.peakBytes = peak - before;
    }
    figures.storesSeconds = Median(stores);
    figures.shellSeconds = Median(shell);
    figures.storesCpuSeconds = Median(storesCpu);
    figures.shellCpuSeconds = Median(shellCpu);
    return figures;
}
