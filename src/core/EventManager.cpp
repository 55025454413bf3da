// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/EventManager.h"

#include <algorithm>

void CEventManager::Fire(int eventId) {
    // Subscribers may subscribe and unsubscribe while the event runs (a window closing itself on it):
    // the walk goes over the list as it stood, and calls an entry only while it is still subscribed.
    const std::vector<Subscription> snapshot = m_subscribers[eventId];
    const std::vector<Subscription>& live = m_subscribers[eventId];
    for (const Subscription& entry : snapshot) {
        const auto found =
            std::lower_bound(live.begin(), live.end(), entry.serial,
                             [](const Subscription& s, std::uint64_t serial) { return s.serial < serial; });
        if (found != live.end() && found->serial == entry.serial)
            entry.subscriber->OnEvent();
    }
}

void CEventManager::Subscribe(ISubscriber* subscriber, int eventId) {
    m_subscribers[eventId].push_back({subscriber, ++m_lastSerial});
}

void CEventManager::Unsubscribe(ISubscriber* subscriber, int eventId) {
    std::vector<Subscription>& list = m_subscribers[eventId];
    const auto found = std::find_if(
        list.begin(), list.end(), [&](const Subscription& entry) { return entry.subscriber == subscriber; });
    if (found != list.end())
        list.erase(found);
}

namespace {
CEventManager* g_events = nullptr;
}

IEventManager* GetEventManager() {
    if (!g_events)
        g_events = new CEventManager();
    return g_events;
}

void DestroyEventManager() {
    delete g_events;
    g_events = nullptr;
}
