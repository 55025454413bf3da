// SPDX-License-Identifier: GPL-3.0-or-later
#include "views/right/BurstRefill.h"

#include "platform/Window.h"
#include "views/journal/ViewMessages.h"

// Turns the first journal event of a burst into one posted message, staying subscribed for as long
// as it lives.
CBurstRefill::CBurstRefill(platform::Window& view, std::vector<int> events)
    : m_view(view), m_events(std::move(events)) {
    m_events.push_back(EVENT_JOURNAL_RELOADED);
    for (int event : m_events)
        GetEventManager()->Subscribe(this, event);
}

CBurstRefill::~CBurstRefill() {
    for (int event : m_events)
        GetEventManager()->Unsubscribe(this, event);
}

void CBurstRefill::OnEvent() {
    // A failed post leaves the flag false, so the next event tries again.
    if (m_view.Exists() && !m_posted)
        m_posted = m_view.PostMsg(UM_REFILL_VIEW);
}
