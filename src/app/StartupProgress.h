// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "journal/load/LoadProgress.h"
#include "visual/StartupWin.h"

#include <chrono>
#include <cstdint>
#include <functional>

// Keeps the user informed while the stores load: on a journal large enough to take a noticeable
// time it shows the start-up window at once, moves its bar as pages are read and lets the window
// system's events through between pages, so the program stays responsive. The window goes with
// the object, once the launcher stands.
class CStartupProgress {
public:
    // Journals expected to hold fewer rows load in well under a tenth of a second: no window.
    static constexpr long long kWindowRows = 20000;

    CStartupProgress() = default;
    CStartupProgress(const CStartupProgress&) = delete;
    CStartupProgress& operator=(const CStartupProgress&) = delete;

    // A journal file this large (about 20,000 rows, whose load shows the window anyway) takes the check
    // at start a noticeable time: the window shows while it runs.
    static constexpr std::uintmax_t kWindowBytes = 1024 * 1024;

    // What the load reports to; valid while this object lives.
    LoadReport Reporter();
    void Report(const LoadProgress& progress);
    // What the check of a journal file of that size calls while it runs: the window shows first on a
    // large one, and events go through between the check's steps.
    std::function<void()> CheckReporter(std::uintmax_t journalBytes);

    CStartupWin& Window() { return m_window; }

private:
    // Handles the window system's events, at most every kEventInterval unless forced.
    void LetEventsThrough(bool force);

    CStartupWin m_window;
    std::chrono::steady_clock::time_point m_lastEvents;
};
