// SPDX-License-Identifier: GPL-3.0-or-later
#include "Database/AbandonedWork.h"

#include <algorithm>
#include <vector>

namespace {
struct Registration {
    std::uint64_t serial;
    std::function<void()> undo;
};

// In registration order, so in serial order: holders mostly end newest first, found at the back.
std::vector<Registration>& Registrations() {
    static std::vector<Registration> registrations;
    return registrations;
}

std::uint64_t g_nextSerial = 1;
} // namespace

CUndoIfAbandoned::CUndoIfAbandoned(std::function<void()> undo) : m_serial(g_nextSerial++) {
    Registrations().push_back({m_serial, std::move(undo)});
}

CUndoIfAbandoned::~CUndoIfAbandoned() {
    std::vector<Registration>& registrations = Registrations();
    const auto found = std::find_if(registrations.rbegin(), registrations.rend(),
                                    [this](const Registration& r) { return r.serial == m_serial; });
    if (found != registrations.rend())
        registrations.erase(std::next(found).base());
}

std::uint64_t AbandonedWorkMark() {
    return g_nextSerial;
}

bool UndoAbandonedWork(std::uint64_t mark) {
    std::vector<Registration>& registrations = Registrations();
    bool undone = false;
    while (!registrations.empty() && registrations.back().serial >= mark) {
        // Taken out first: undoing runs statements, whose own registrations come and go meanwhile.
        const std::function<void()> undo = std::move(registrations.back().undo);
        registrations.pop_back();
        undo();
        undone = true;
    }
    return undone;
}
