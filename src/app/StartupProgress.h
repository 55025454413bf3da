#pragma once

#include "journal/load/LoadProgress.h"
#include "visual/StartupWin.h"

#include <chrono>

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

    // What the load reports to; valid while this object lives.
    LoadReport Reporter();
    void Report(const LoadProgress& progress);

    CStartupWin& Window() { return m_window; }

private:
    CStartupWin m_window;
    std::chrono::steady_clock::time_point m_lastEvents;
};
