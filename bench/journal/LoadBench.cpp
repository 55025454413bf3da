// SPDX-License-Identifier: GPL-3.0-or-later
#include "LoadBench.h"

#include "BenchClock.h"
#include "ProcessMemory.h"
#include "journal/JournalStores.h"

#include <cstdlib>
#include <fstream>
#include <stdexcept>
#include <vector>

namespace {
// The columns the four stores keep, read by the statements the load pages through, without paging.
constexpr char kShellReads[] =
    "SELECT id_point, name, id_record, note FROM points;\n"
    "SELECT id_family, name, id_point, note, type, id_record FROM families;\n"
    "SELECT id_journal, id_family, date, frame, strength, is_queen_bee, wax, ambrosia, evacuation, dieting, "
    "disease, note, id_record FROM journal;\n"
    "SELECT inspect.id_journal, housings.id_housing, inspect.name_housing, inspect.honey, inspect.brood, "
    "inspect.open_brood, inspect.close_brood, inspect.goods_honey, housings.name FROM inspect LEFT JOIN "
    "housings ON inspect.id_housing=housings.id_housing;\n"
    "SELECT id_queen_bee, name, description, fert, id_parent_queen_bee, id_family, date, is_dead, breed "
    "FROM queen_bee;\n"
    "SELECT id_housing, name, id_family, type_housing, type_frame FROM housings WHERE is_delete=0;\n"
    "SELECT id_type, name FROM type_housing;\n"
    "SELECT id_type, name FROM type_frame;\n";

} // namespace

// Memory is overwritten on each pass, so those two figures come from the last run, while the times
// are gathered over all runs and reduced to medians.
LoadFigures MeasureLoad(int runs) {
    // The temporary stream is destroyed at the end of this statement, which flushes and closes the
    // file before the shell reads it.
    std::ofstream("shell-reads.sql") << kShellReads;
    std::vector<double> stores, shell, storesCpu, shellCpu;
    LoadFigures figures;
    for (int run = 0; run < runs; ++run) {
        // The shell is a child process, so its CPU time has to be taken from the children's
        // account; its wall time includes starting the shell.
        const Timer shellTimer(Timer::Children);
        if (std::system("sqlite3 Journal.db < shell-reads.sql > /dev/null") != 0)
            throw std::runtime_error("the sqlite3 shell failed");
        shell.push_back(shellTimer.WallSeconds());
        shellCpu.push_back(shellTimer.CpuSeconds());

        // Stores from the previous pass must be gone and their heap given back before the baseline
        // is read, or the new load would reuse that memory and seem smaller.
        DestroyJournalStores();
        TrimHeap();
        const std::size_t before = ResidentBytes();
        // Without the reset, the high-water mark of an earlier pass could stand in for this one.
        ResetPeak();
        const Timer storesTimer(Timer::Process);
        LoadJournalStores();
        storesCpu.push_back(storesTimer.CpuSeconds());
        stores.push_back(storesTimer.WallSeconds());
        const std::size_t peak = PeakResidentBytes();
        // Trimming drops what the load has already freed. With 20 MB before, a peak of 90 MB and
        // 70 MB after the trim, 50 MB are kept and the peak is 70 MB.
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
