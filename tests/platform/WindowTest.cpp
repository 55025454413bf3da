// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Window.h"

#include "platform/Messages.h"
#include "platform/TestInput.h"

#include <gtest/gtest.h>
#include <map>
#include <string>
#include <vector>

using namespace platform;

namespace {
// Records what reaches it, in the program's own vocabulary.
class ProbeWindow : public Window {
public:
    std::vector<std::string> log;
    // Holds the sum of both parameters, while the sender gets their product back. The two differ,
    // so a test can tell a recorded message from a returned result.
    std::vector<std::intptr_t> messages;
    std::map<int, int> timerTicks; // by timer id
    // What OnClose answers: false makes the window refuse a close request.
    bool allowClose = true;

protected:
    void OnCreate() override { log.push_back("create"); }
    void OnDestroy() override { log.push_back("destroy"); }
    bool OnClose() override { return allowClose; }
    void OnTimer(int id) override {
        ++timerTicks[id];
        // Stops the timer at its first tick, so a count above 1 would mean that it went on
        // running.
        KillTimer(id);
    }
    std::intptr_t OnMessage(unsigned message, std::intptr_t first, std::intptr_t second) override {
        if (message == WM_USER + 1) {
            messages.push_back(first + second);
            return first * second;
        }
        // Other messages keep the base class's handling.
        return Window::OnMessage(message, first, second);
    }
};

WindowParams TopLevel() {
    // The rectangle is left, top, right and bottom, and it sets the size of the client area: 210 -
    // 10 = 200 by 110 - 10 = 100, caption not counted.
    return {nullptr, u"Probe", WS_VISIBLE | WS_CAPTION | WS_SYSMENU, {10, 10, 210, 110}};
}
} // namespace

TEST(WindowTest, CreatesDestroysAndCreatesAgainWhileTheObjectLives) {
    ProbeWindow window;
    for (int round = 0; round < 3; ++round) {
        ASSERT_TRUE(window.Create(TopLevel()));
        EXPECT_TRUE(window.Exists());
        EXPECT_EQ(window.GetClientRect(), (Rect{0, 0, 200, 100}));
        window.Destroy();
        EXPECT_FALSE(window.Exists());
        // Handles what is still pending from the destroyed window before the next round creates a
        // new one.
        test::Pump();
    }
    // Three rounds with one create and one destroy each.
    EXPECT_EQ(window.log.size(), 6u);
    EXPECT_EQ(window.log.front(), "create");
    EXPECT_EQ(window.log.back(), "destroy");
}

TEST(WindowTest, EveryOperationIsHarmlessWithoutAPlatformWindow) {
    ProbeWindow window;
    // A result of 0, not 6 * 7 = 42, shows that OnMessage was not called; the empty message list
    // below confirms it.
    EXPECT_EQ(window.SendMsg(WM_USER + 1, 6, 7), 0);
    EXPECT_FALSE(window.PostMsg(WM_USER + 1, 6, 7));
    window.Invalidate();
    window.Move({0, 0, 10, 10});
    window.SetFocus();
    window.SetTimer(1, 10);
    // The text is not kept for later either: GetText still returns an empty string afterwards.
    window.SetText(u"x");
    EXPECT_EQ(window.GetId(), 0);
    EXPECT_EQ(window.GetText(), u"");
    EXPECT_EQ(window.GetClientRect(), Rect{});
    EXPECT_TRUE(window.messages.empty());
    EXPECT_TRUE(window.log.empty());
}

TEST(WindowTest, SentMessagesArriveAtOnceAndPostedOnesWhenTheLoopRuns) {
    ProbeWindow window;
    ASSERT_TRUE(window.Create(TopLevel()));
    // The handler has run by the time SendMsg returns: it recorded 6 + 7 = 13 and returned 6 * 7 =
    // 42.
    EXPECT_EQ(window.SendMsg(WM_USER + 1, 6, 7), 42);
    EXPECT_TRUE(window.PostMsg(WM_USER + 1, 1, 2));
    // Must come before the pump: the posted message is still waiting, and its 1 + 2 = 3 is added
    // only when the loop runs.
    EXPECT_EQ(window.messages, (std::vector<std::intptr_t>{13}));
    test::Pump();
    EXPECT_EQ(window.messages, (std::vector<std::intptr_t>{13, 3}));
}

TEST(WindowTest, PointerSizedParametersCarryPointers) {
    ProbeWindow window;
    ASSERT_TRUE(window.Create(TopLevel()));
    std::string payload = "hive";
    const auto address = reinterpret_cast<std::intptr_t>(&payload);
    // The second parameter is 0, so the recorded sum is the address itself. Comparing the text
    // behind it shows that no bits of the pointer were lost.
    window.SendMsg(WM_USER + 1, address, 0);
    EXPECT_EQ(reinterpret_cast<std::string*>(window.messages.at(0))->c_str(), payload);
}

TEST(WindowTest, ChildWindowsDieWithTheirParentAndCanBeCreatedAgain) {
    ProbeWindow parent;
    ProbeWindow child;
    ASSERT_TRUE(parent.Create(TopLevel()));
    // The last value is the child's id, which GetId returns while the platform window exists and
    // which reads 0 once it is gone.
    ASSERT_TRUE(child.Create({&parent, u"", WS_CHILD | WS_VISIBLE, {5, 5, 55, 25}, 4099}));
    EXPECT_EQ(child.GetId(), 4099);
    EXPECT_EQ(child.GetParent(), &parent);
    // Destroys the platform windows of both, while the two objects live on and can be created
    // again. The child is told of it through its own OnDestroy.
    parent.Destroy();
    EXPECT_FALSE(child.Exists());
    EXPECT_EQ(child.log, (std::vector<std::string>{"create", "destroy"}));
    EXPECT_EQ(child.GetId(), 0);
    test::Pump();
    ASSERT_TRUE(parent.Create(TopLevel()));
    EXPECT_TRUE(child.Create({&parent, u"", WS_CHILD | WS_VISIBLE, {5, 5, 55, 25}, 4099}));
}

TEST(WindowTest, AChildNeedsAnExistingParent) {
    ProbeWindow parent;
    ProbeWindow child;
    // The parent object is there but was never created, so it has no platform window to hold a
    // child.
    EXPECT_FALSE(child.Create({&parent, u"", WS_CHILD, {0, 0, 10, 10}}));
}

TEST(WindowTest, ClosingAskedWithAMessageDestroysUnlessTheWindowRefuses) {
    ProbeWindow window;
    ASSERT_TRUE(window.Create(TopLevel()));
    window.allowClose = false;
    // A sent message is handled before the call returns, so the refusal can be checked without
    // pumping; the posted one below needs the pump.
    window.SendMsg(WM_CLOSE);
    EXPECT_TRUE(window.Exists());
    window.allowClose = true;
    window.PostMsg(WM_CLOSE);
    test::Pump();
    EXPECT_FALSE(window.Exists());
}

TEST(WindowTest, TimersTickOnTheirWindow) {
    ProbeWindow window;
    ASSERT_TRUE(window.Create(TopLevel()));
    window.SetTimer(1, 10);
    // A later timer as the clock: a timer 1 still running would tick again before it.
    window.SetTimer(2, 40);
    // Timer 2 waits four times as long as timer 1, which leaves room for a repeated tick of timer
    // 1 to show up in its count.
    ASSERT_TRUE(test::PumpUntil([&] { return window.timerTicks[2] == 1; }));
    EXPECT_EQ(window.timerTicks[1], 1);
}

TEST(WindowTest, MovingChangesTheClientRectangle) {
    ProbeWindow parent;
    ProbeWindow child;
    ASSERT_TRUE(parent.Create(TopLevel()));
    ASSERT_TRUE(child.Create({&parent, u"", WS_CHILD | WS_VISIBLE, {0, 0, 10, 10}}));
    child.Move({20, 30, 120, 80});
    // The client rectangle starts at 0, 0 wherever the child stands; only the size follows the
    // move: 120 - 20 = 100 and 80 - 30 = 50.
    EXPECT_EQ(child.GetClientRect(), (Rect{0, 0, 100, 50}));
    const Rect parentOnScreen = parent.GetScreenRect();
    EXPECT_EQ(child.GetScreenRect().left, parentOnScreen.left + 20);
    // Going to the screen and back must give the same point, which holds wherever the window ends
    // up on the screen.
    EXPECT_EQ(child.ScreenToClient(child.ClientToScreen({3, 4})), (Point{3, 4}));
}
