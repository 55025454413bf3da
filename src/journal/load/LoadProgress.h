// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Database/AbandonedWork.h"

#include <cstddef>
#include <functional>

// How far the load of the stores has got: rows read of the rows expected (an estimate from the key
// ranges of the tables read; the last report has both equal).
struct LoadProgress {
    long long rowsRead = 0;
    long long rowsExpected = 0;
};
using LoadReport = std::function<void(const LoadProgress&)>;

// While it exists, counts the rows the paged loader reads and reports after each page, so a window
// can show the progress and paint between pages.
class LoadProgressMeter {
public:
    LoadProgressMeter(long long rowsExpected, LoadReport report);
    ~LoadProgressMeter();
    LoadProgressMeter(const LoadProgressMeter&) = delete;
    LoadProgressMeter& operator=(const LoadProgressMeter&) = delete;

    // Reports the rows read so far.
    void Report() const;
    // Reports that every row is read.
    void Finish();

    // The paged loader after each page; nothing happens while no meter exists.
    static void RowsRead(std::size_t rows);

private:
    LoadProgress m_progress;
    LoadReport m_report;
    LoadProgressMeter* m_previous;
    CUndoIfAbandoned m_undo; // puts the previous meter back when a fault abandons the load
};
