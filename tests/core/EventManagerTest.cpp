// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/EventManager.h"

#include <array>
#include <functional>
#include <gtest/gtest.h>
#include <utility>
#include <vector>

namespace {
// Checks who an event manager calls, in what order and how often. The subscribers write a tag into
// a vector they share with the test, so its contents show both the callers and their sequence.
// Each test subscribes objects under an event number, fires it and compares the log, clearing it
// before a second fire where one follows. The later tests fire events or change subscriptions from
// inside a running callback, where the order of the walk matters.
struct Recorder : ISubscriber {
    std::vector<int>* calls;
    int tag;
    Recorder(std::vector<int>* log, int t) : calls(log), tag(t) {}
    void OnEvent() override { calls->push_back(tag); }
};
} // namespace

TEST(EventManager, CallsSubscribersInSubscriptionOrderAndOnlyForTheirId) {
    CEventManager events;
    std::vector<int> calls;
    Recorder first(&calls, 1), second(&calls, 2), other(&calls, 3);
    events.Subscribe(&first, 4);
    events.Subscribe(&other, 5);
    // A subscriber of event 5 comes between the two of event 4, so the result {1, 2} proves both
    // the order and the choice by id.
    events.Subscribe(&second, 4);
    events.Fire(4);
    EXPECT_EQ(calls, (std::vector<int>{1, 2}));
    calls.clear();
    events.Fire(7);
    EXPECT_TRUE(calls.empty());
}

TEST(EventManager, DuplicateSubscriptionIsCalledTwiceAndUnsubscribeRemovesOne) {
    CEventManager events;
    std::vector<int> calls;
    Recorder once(&calls, 1), stranger(&calls, 9);
    events.Subscribe(&once, 2);
    events.Subscribe(&once, 2);
    events.Fire(2);
    EXPECT_EQ(calls.size(), 2u);
    events.Unsubscribe(&once, 2);
    // This object never subscribed, so the call must leave the remaining subscription of the other
    // one alone.
    events.Unsubscribe(&stranger, 2);
    calls.clear();
    events.Fire(2);
    EXPECT_EQ(calls, (std::vector<int>{1}));
}

TEST(EventManager, NestedFireRunsToCompletionBeforeTheOuterWalkGoesOn) {
    CEventManager events;
    std::vector<int> calls;
    struct Nester : ISubscriber {
        CEventManager* events;
        std::vector<int>* calls;
        void OnEvent() override {
            calls->push_back(10);
            events->Fire(2);
        }
    } nester;
    nester.events = &events;
    nester.calls = &calls;
    Recorder inner(&calls, 2), after(&calls, 11);
    events.Subscribe(&nester, 1);
    events.Subscribe(&after, 1);
    events.Subscribe(&inner, 2);
    events.Fire(1);
    // The nester logs 10 and fires event 2, which logs 2 before that call returns; only then does
    // the walk of event 1 reach 11. Putting nested events in a queue would give {10, 11, 2}.
    EXPECT_EQ(calls, (std::vector<int>{10, 2, 11}));
}

namespace {
// A subscriber that records its call and then, the first time only, does what its test asks.
struct Actor : ISubscriber {
    std::vector<int>* calls;
    int tag;
    std::function<void()> action;
    Actor(std::vector<int>* log, int t) : calls(log), tag(t) {}
    void OnEvent() override {
        calls->push_back(tag);
        // The action is taken out before it runs, so a later call of the same subscriber finds
        // none and only records its tag. That keeps the second fire free of further changes.
        if (action)
            std::exchange(action, nullptr)();
    }
};
} // namespace

// Subscribers come and go while an event runs (a form closing itself on it): the walk goes over the
// list as it stood when the event started, skipping whoever left meanwhile.
TEST(EventManager, SubscribersLeavingOrJoiningDuringFireChangeOnlyWhoIsCalled) {
    using Change = std::function<void(CEventManager&, std::array<Actor, 4>&)>;
    struct Case {
        const char* what;
        // Counted from 0, so 0 means the actor with tag 1.
        std::size_t actor; // which of subscribers 1 to 3 of event 5 makes the change when called
        Change change;     // the fourth actor stands by, not subscribed
        std::vector<int> firstFire;
        std::vector<int> secondFire;
    };
    const Case cases[] = {
        {"the caller leaves",
         0,
         [](CEventManager& e, auto& a) { e.Unsubscribe(&a[0], 5); },
         {1, 2, 3},
         {2, 3}},
        {"an earlier one leaves",
         1,
         [](CEventManager& e, auto& a) { e.Unsubscribe(&a[0], 5); },
         {1, 2, 3},
         {2, 3}},
        {"a later one leaves", 0, [](CEventManager& e, auto& a) { e.Unsubscribe(&a[1], 5); }, {1, 3}, {1, 3}},
        {"a newcomer joins",
         0,
         [](CEventManager& e, auto& a) { e.Subscribe(&a[3], 5); },
         {1, 2, 3},
         {1, 2, 3, 4}},
        {"the caller leaves and joins again",
         0,
         [](CEventManager& e, auto& a) {
             // The new subscription goes to the end of the list and has no part in the running
             // walk: tag 1 is not called again now, and comes last on the next event.
             e.Unsubscribe(&a[0], 5);
             e.Subscribe(&a[0], 5);
         },
         {1, 2, 3},
         {2, 3, 1}},
        {"a later one joins twice and leaves once",
         0,
         [](CEventManager& e, auto& a) {
             // Of the two subscriptions the older one is removed. The walk skips it and does not
             // know the newer one, so tag 3 is missing from the first fire and back in the second.
             e.Subscribe(&a[2], 5);
             e.Unsubscribe(&a[2], 5);
         },
         {1, 2},
         {1, 2, 3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CEventManager events;
        std::vector<int> calls;
        std::array<Actor, 4> actors{Actor(&calls, 1), Actor(&calls, 2), Actor(&calls, 3), Actor(&calls, 4)};
        for (std::size_t i = 0; i < 3; ++i)
            events.Subscribe(&actors[i], 5);
        // Set after subscribing and used up during the first fire; the second fire then shows the
        // list the change left behind.
        actors[c.actor].action = [&] { c.change(events, actors); };
        events.Fire(5);
        EXPECT_EQ(calls, c.firstFire) << "while the change happened";
        calls.clear();
        events.Fire(5);
        EXPECT_EQ(calls, c.secondFire) << "on the next event";
    }
}
