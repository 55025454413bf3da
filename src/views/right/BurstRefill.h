// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/EventManager.h"

#include <vector>

namespace platform {
class Window;
}

// Refills a right-hand view (or an open manager) once per burst of journal events (a point's delete
// fires one per family): the first event of a burst posts UM_REFILL_VIEW to the view's window, and that
// refill stays due until the view refills. A view whose window does not exist refills when it is
// activated instead. Besides the events given, a reload of the journal from the file always asks for a
// refill: whatever the window shows may have changed.
class CBurstRefill final : public ISubscriber {
public:
    CBurstRefill(platform::Window& view, std::vector<int> events);
    ~CBurstRefill();
    CBurstRefill(const CBurstRefill&) = delete;
    CBurstRefill& operator=(const CBurstRefill&) = delete;

    void OnEvent() override;
    // The view refilled, or its window was just made: the posted refill is no longer due.
    void Refilled() { m_posted = false; }
    // Whether an arriving UM_REFILL_VIEW asks for a refill still due.
    bool Due() const { return m_posted; }

private:
    platform::Window& m_view;
    std::vector<int> m_events;
    bool m_posted = false;
};
