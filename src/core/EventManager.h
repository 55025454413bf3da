// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <map>
#include <vector>

// Journal events: bare ids fired synchronously to every subscriber, in subscription order.
enum JournalEvent : int {
    EVENT_POINTS_CHANGED = 1,
    EVENT_FAMILIES_CHANGED = 2,
    EVENT_QUEEN_BEES_CHANGED = 3,
    EVENT_INSPECTIONS_CHANGED = 4,
    EVENT_HOUSINGS_CHANGED = 5,
    EVENT_POINT_VIEW_SETTINGS = 6,
    EVENT_FAMILY_VIEW_SETTINGS = 7,
    EVENT_INSPECTION_VIEW_SETTINGS = 8,
    // The stores were loaded again from the file (after a recovery or a restore): every view refills.
    EVENT_JOURNAL_RELOADED = 9,
    // What can be undone or redone changed: a command committed, a change was undone or redone.
    EVENT_JOURNAL_HISTORY_CHANGED = 10,
};

class ISubscriber {
public:
    virtual void OnEvent() = 0;

protected:
    ~ISubscriber() = default;
};

class IEventManager {
public:
    virtual void Fire(int eventId) = 0;
    virtual void Subscribe(ISubscriber* subscriber, int eventId) = 0;
    virtual void Unsubscribe(ISubscriber* subscriber, int eventId) = 0;

protected:
    ~IEventManager() = default;
};

class CEventManager final : public IEventManager {
public:
    // Calls the subscribers of the moment it starts; one unsubscribed meanwhile is not called, one
    // subscribed meanwhile hears the next event.
    void Fire(int eventId) override;
    // Appends without a duplicate check: a subscriber added twice is called twice.
    void Subscribe(ISubscriber* subscriber, int eventId) override;
    // Removes the first occurrence only.
    void Unsubscribe(ISubscriber* subscriber, int eventId) override;

private:
    // serial tells apart two entries of one subscriber and grows along each list.
    struct Subscription {
        ISubscriber* subscriber;
        std::uint64_t serial;
    };
    std::map<int, std::vector<Subscription>> m_subscribers;
    std::uint64_t m_lastSerial = 0;
};

IEventManager* GetEventManager();
void DestroyEventManager();
