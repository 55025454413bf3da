// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Keyboard.h"
#include "platform/Messages.h"
#include "platform/Pointer.h"
#include "platform/TestInput.h"
#include "platform/Window.h"

#include <gtest/gtest.h>
#include <vector>

using namespace platform;

namespace {
// Sends synthetic pointer and keyboard input to a child window and compares what its handlers
// received. The test helpers produce the input, the handlers store the events in order of arrival,
// and the cases read those stores afterwards. Key helpers name no target window, so a case gives
// the child the focus and pumps pending events before it types. The fixture makes a new pair of
// windows for each case, so no events are left over from another one.
class InputWindow : public Window {
public:
    std::vector<MouseEvent> mouse;
    std::vector<KeyEvent> keys;
    bool focused = false;
    bool leftDownSeen = false;

protected:
    bool OnMouse(const MouseEvent& event) override {
        mouse.push_back(event);
        if (event.kind == WM_LBUTTONDOWN) {
            // The button state is read inside the handler because it is true only between press
            // and release; by the end of the case the button is up again.
            leftDownSeen = IsLeftButtonDown();
            // Taking the focus on a left press is what lets the keyboard case prepare itself with
            // a single click.
            SetFocus();
        }
        return true;
    }
    bool OnKey(const KeyEvent& event) override {
        keys.push_back(event);
        return true;
    }
    void OnFocus(bool gained) override { focused = gained; }
};

// Reduces the events to their kinds, in the same order, so that a whole sequence can be compared
// at once.
std::vector<unsigned> Kinds(const std::vector<MouseEvent>& events) {
    std::vector<unsigned> kinds;
    for (const MouseEvent& e : events)
        kinds.push_back(e.kind);
    return kinds;
}

struct Fixture : ::testing::Test {
    // Declared before the child, so it is destroyed after it: members go in reverse order.
    InputWindow top;
    InputWindow window;
    // A fatal failure here keeps the test body from running, so the cases can rely on both windows
    // existing.
    void SetUp() override {
        ASSERT_TRUE(top.Create({nullptr, u"", WS_VISIBLE | WS_POPUP, {100, 100, 400, 300}}));
        ASSERT_TRUE(window.Create({&top, u"", WS_CHILD | WS_VISIBLE, {50, 50, 250, 150}}));
        test::Pump();
    }
};
} // namespace

using WindowInputTest = Fixture;

TEST_F(WindowInputTest, MouseEventsArriveAsTheProgramsKindsInClientCoordinates) {
    // Most steps use a point of their own, so a coordinate tells which event it came from: x is 10
    // for the move and 14 for the wheel.
    test::MouseMove(window, {10, 20});
    test::MouseDown(window, {11, 21});
    test::MouseUp(window, {12, 22});
    test::RightDown(window, {13, 23});
    test::RightUp(window, {13, 23});
    test::Wheel(window, {14, 24}, -120);
    const std::vector<unsigned> kinds = Kinds(window.mouse);
    // A pointer-shape request (32) comes before every move (512).
    const std::vector<unsigned> expected{WM_SETCURSOR,   WM_MOUSEMOVE, WM_LBUTTONDOWN, WM_LBUTTONUP,
                                         WM_RBUTTONDOWN, WM_RBUTTONUP, WM_MOUSEWHEEL};
    // Keeps the first two events whatever they are, then drops further pointer-shape requests and
    // moves, whose number may vary. Shape, move, shape, move, press becomes shape, move, press.
    std::vector<unsigned> withoutExtraMoves;
    for (unsigned kind : kinds)
        if (withoutExtraMoves.size() < 2 || (kind != WM_SETCURSOR && kind != WM_MOUSEMOVE))
            withoutExtraMoves.push_back(kind);
    EXPECT_EQ(withoutExtraMoves, expected);
    // Index 1 is the first move, since the pointer-shape request takes index 0.
    EXPECT_EQ(window.mouse.at(1).x, 10);
    EXPECT_EQ(window.mouse.at(1).y, 20);
    EXPECT_EQ(window.mouse.back().wheelDelta, -120);
    EXPECT_EQ(window.mouse.back().x, 14);
    EXPECT_TRUE(window.leftDownSeen);
    EXPECT_FALSE(IsLeftButtonDown());
}

TEST_F(WindowInputTest, PointerLeavingTheWindowIsReported) {
    test::MouseMove(window, {10, 10});
    // The point (5, 5) of the top window lies outside the child, which begins at (50, 50), so the
    // pointer has left the child.
    test::MouseMove(top, {5, 5});
    EXPECT_EQ(window.mouse.back().kind, WM_MOUSELEAVE);
}

TEST_F(WindowInputTest, KeysArriveAsVirtualKeysWithTheirCharacterAndModifiers) {
    // The click reaches OnMouse, which asks for the focus; pumping lets that take effect before
    // any key is sent.
    test::Click(window, {5, 5});
    test::Pump();
    ASSERT_TRUE(window.HasFocus());
    EXPECT_TRUE(window.focused);
    test::Key(VK_LEFT);
    test::Key(VK_TAB, u'\t');
    test::Key('C', u'c', MOD_CTRL);
    // An upper-case letter arrives with MOD_SHIFT set, although no modifier is passed here.
    test::Type(u"A");
    struct Expected {
        unsigned kind;
        int key;
        char16_t character;
        unsigned modifiers;
    };
    // Left has no character and so brings only down and up; the other three keys bring down,
    // character and up. That is 2 + 3 + 3 + 3 = 11 events.
    const std::vector<Expected> expected{
        {WM_KEYDOWN, VK_LEFT, 0, 0},     {WM_KEYUP, VK_LEFT, 0, 0},        {WM_KEYDOWN, VK_TAB, u'\t', 0},
        {WM_CHAR, VK_TAB, u'\t', 0},     {WM_KEYUP, VK_TAB, u'\t', 0},     {WM_KEYDOWN, 'C', u'c', MOD_CTRL},
        {WM_CHAR, 'C', u'c', MOD_CTRL},  {WM_KEYUP, 'C', u'c', MOD_CTRL},  {WM_KEYDOWN, 'A', u'A', MOD_SHIFT},
        {WM_CHAR, 'A', u'A', MOD_SHIFT}, {WM_KEYUP, 'A', u'A', MOD_SHIFT},
    };
    // Fatal on purpose: the loop and the index 8 below would run past the end of a shorter list.
    ASSERT_EQ(window.keys.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(window.keys[i].kind, expected[i].kind);
        EXPECT_EQ(window.keys[i].key, expected[i].key);
        EXPECT_EQ(window.keys[i].character, expected[i].character);
        EXPECT_EQ(window.keys[i].modifiers, expected[i].modifiers);
    }
    // Index 8 is the key-down of A, after the 2 + 3 + 3 events of the keys before it.
    EXPECT_EQ(TranslateKey(window.keys[8]), u'A');
}

TEST_F(WindowInputTest, TheFocusedWindowIsKnown) {
    window.SetFocus();
    test::Pump();
    EXPECT_EQ(Window::FocusedWindow(), &window);
}
