#include "core/EventManager.h"

#include <algorithm>

void CEventManager::Fire(int eventId) {
    // Walked by index: a nested Fire may add lists to the map, which leaves this one in place.
    const std::vector<ISubscriber*>& list = m_subscribers[eventId];
    for (std::size_t i = 0; i < list.size(); ++i)
        list[i]->OnEvent();
}

void CEventManager::Subscribe(ISubscriber* subscriber, int eventId) {
    m_subscribers[eventId].push_back(subscriber);
}

void CEventManager::Unsubscribe(ISubscriber* subscriber, int eventId) {
    std::vector<ISubscriber*>& list = m_subscribers[eventId];
    if (const auto found = std::find(list.begin(), list.end(), subscriber); found != list.end())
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
