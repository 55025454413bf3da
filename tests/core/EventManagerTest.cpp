#include "core/EventManager.h"

#include <gtest/gtest.h>
#include <vector>

namespace {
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
    EXPECT_EQ(calls, (std::vector<int>{10, 2, 11}));
}
