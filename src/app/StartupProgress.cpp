// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/StartupProgress.h"

#include "platform/Application.h"

namespace {
// Events are let through this often: the window moves and repaints smoothly at little cost to the load.
constexpr std::chrono::milliseconds kEventInterval{15};
} // namespace

LoadReport CStartupProgress::Reporter() {
    return [this](const LoadProgress& progress) { Report(progress); };
}

void CStartupProgress::Report(const LoadProgress& progress) {
    if (!m_window.Exists()) {
        if (progress.rowsExpected < kWindowRows || progress.rowsRead >= progress.rowsExpected)
            return;
        m_window.Create();
        m_lastEvents = {};
    }
    m_window.SetProgress(static_cast<double>(progress.rowsRead) / static_cast<double>(progress.rowsExpected));
    // The last report is painted whatever the interval: the full bar stays until the launcher stands.
    LetEventsThrough(progress.rowsRead >= progress.rowsExpected);
}

std::function<void()> CStartupProgress::CheckReporter(std::uintmax_t journalBytes) {
    if (journalBytes < kWindowBytes)
        return {};
    if (!m_window.Exists()) {
        m_window.Create();
        LetEventsThrough(true);
    }
    return [this] { LetEventsThrough(false); };
}

void CStartupProgress::LetEventsThrough(bool force) {
    const auto now = std::chrono::steady_clock::now();
    if (force || now - m_lastEvents >= kEventInterval) {
        m_lastEvents = now;
        platform::Application::ProcessEvents();
    }
}
