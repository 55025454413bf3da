// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <string>

struct LoadFigures {
    double storesSeconds = 0;    // LoadJournalStores, wall time, median
    double shellSeconds = 0;     // the sqlite3 shell reading the same rows, wall time, median
    double storesCpuSeconds = 0; // the same, CPU time (user + system), median
    double shellCpuSeconds = 0;
    std::size_t keptBytes = 0; // resident memory the loaded stores keep
    std::size_t peakBytes = 0; // resident high-water mark during the load, above the start
};

// Loads the stores from Journal.db in the current directory `runs` times, alternating with the
// sqlite3 shell reading the rows the load reads. Leaves the stores loaded.
LoadFigures MeasureLoad(int runs);
