// SPDX-License-Identifier: GPL-3.0-or-later
#include "visual/MainWin.h"

#include "ScreenshotPath.h"
#include "platform/Application.h"
#include "platform/Pointer.h"
#include "platform/Screenshot.h"
#include "platform/TestInput.h"
#include "visual/LaunchVisualComponent.h"
#include "visual/VisualManager.h"

#include <filesystem>
#include <functional>
#include <gtest/gtest.h>

using namespace platform;

namespace {
// A top-level window that counts how often its platform window was created.
class CountingWindow : public CWndImpl {
public:
    // A running total that closing the window does not reset, because the object outlives its
    // platform window.
    int created = 0;

protected:
    void OnCreate() override { ++created; }
};

LaunchLayout JournalLayout() {
    LaunchLayout params;
    params.bitmapId = 107;
    params.buttonTextId = 258;
    params.placement = PICTURE_LEFT;
    // Stretches with the launcher: at a width of 520 it spans 195 to 500, which is 305 by 80.
    params.buttonRect = [](int width) { return Rect{195, 130, width - 20, 210}; };
    params.buttonId = 4099;
    params.windowTextId = 258;
    params.windowStyle = WS_OVERLAPPEDWINDOW;
    params.windowRect = {0, 0, 1000, 700};
    return params;
}

LaunchLayout SettingsLayout() {
    LaunchLayout params;
    params.bitmapId = 106;
    params.buttonTextId = 259;
    params.placement = PICTURE_ABOVE;
    // Ignores the launcher's width and stays 100 by 95.
    params.buttonRect = [](int) { return Rect{400, 30, 500, 125}; };
    params.buttonId = 4100;
    params.windowTextId = 259;
    params.windowStyle = WS_CAPTION | WS_SYSMENU;
    // The right and bottom edges are counted from the default-position marker, so the size still
    // works out as 700 by 500.
    params.windowRect = {CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT + 700, CW_USEDEFAULT + 500};
    return params;
}

// Runs an action once the message loop runs, and ends a loop that would otherwise run forever with a
// result the test does not expect.
class InLoop : public platform::Window {
public:
    explicit InLoop(std::function<void()> action) : m_action(std::move(action)) {
        // A one-pixel window without the visible style; it exists to receive the two timers.
        Create({nullptr, u"", 0, {0, 0, 1, 1}});
        SetTimer(1, 10);
        // The fallback: if the action has not ended the loop after three seconds, the loop quits
        // with -1.
        SetTimer(2, 3000);
    }

protected:
    void OnTimer(int id) override {
        // Stopped before the action runs, so that an action which handles messages itself cannot
        // be started a second time.
        KillTimer(id);
        if (id == 1)
            m_action();
        else
            platform::Application::Quit(-1);
    }

private:
    std::function<void()> m_action;
};

// The launcher with the two components, as the application starts it.
struct MainWinTest : ::testing::Test {
    // Borrowed pointers: the components below take ownership of both windows. They are declared
    // first because members are initialised in this order and the components need them.
    CountingWindow* journalWindow = new CountingWindow();
    CountingWindow* settingsWindow = new CountingWindow();
    Owned<IVisualComponent> journal{
        new CLaunchVisualComponent(JournalLayout(), std::unique_ptr<CWndImpl>(journalWindow))};
    Owned<IVisualComponent> settings{
        new CLaunchVisualComponent(SettingsLayout(), std::unique_ptr<CWndImpl>(settingsWindow))};
    CMainWin* main = nullptr;

    void SetUp() override {
        // The manager gets plain pointers while the fixture keeps ownership, so the components
        // must live as long as the manager uses them.
        GetVisualManager()->Init({{u"Журнал пасеки", journal.get()}, {u"Настройки", settings.get()}});
        main = dynamic_cast<CMainWin*>(GetVisualManager()->GetMainWindow());
        ASSERT_TRUE(main->Create(u"Velmor"));
        test::Pump();
    }
    void TearDown() override {
        // The manager goes first, since it still refers to the components released next.
        DestroyVisualManager();
        journal.reset();
        settings.reset();
        test::Pump();
    }
    // Needs the component's button to exist, so it is for use after SetUp has created the
    // launcher.
    platform::Window& LaunchButton(IVisualComponent& component) {
        return *PlatformWindowOf(component.GetLaunchButton());
    }
};
} // namespace

TEST_F(MainWinTest, TheLauncherIsAFramelessWindowOf520By545WithItsButtons) {
    EXPECT_EQ(main->GetClientRect(), (Rect{0, 0, 520, 545}));
    EXPECT_EQ(LaunchButton(*journal).GetId(), 4099);
    EXPECT_EQ(LaunchButton(*journal).GetParent(), main);
    // The client area starts at 0, so the expected rectangle is just the size: 520 - 20 - 195 =
    // 305 by 80.
    EXPECT_EQ(LaunchButton(*journal).GetClientRect(), (Rect{0, 0, 520 - 20 - 195, 80}));
    EXPECT_EQ(LaunchButton(*settings).GetId(), 4100);
    EXPECT_EQ(LaunchButton(*settings).GetClientRect(), (Rect{0, 0, 100, 95}));
    const Bitmap shot = RenderWindow(*main);
    EXPECT_EQ(ColorOf(shot.GetPixel(515, 540)), kLauncherBackground) << "background beside the side picture";
    SaveScreenshot(*main, ScreenshotPath("launcher.png"));
}

TEST_F(MainWinTest, LaunchingAComponentTwiceCreatesItsWindowOnceAndFocusesIt) {
    // The point lies inside both launch buttons, so the tests use it for either.
    test::Click(LaunchButton(*journal), {50, 40});
    test::Pump();
    ASSERT_TRUE(journalWindow->IsValid());
    EXPECT_EQ(journalWindow->GetClientRect(), (Rect{0, 0, 1000, 700}));
    test::Click(LaunchButton(*journal), {50, 40});
    test::Pump();
    EXPECT_EQ(journalWindow->created, 1);
    // Focus is what the second click has to achieve, since the window is already there.
    EXPECT_EQ(platform::Window::FocusedWindow(), journalWindow);
    EXPECT_FALSE(settingsWindow->IsValid());

    // Closed by the user, the window is made anew by the next launch.
    journalWindow->Close();
    test::Pump();
    EXPECT_FALSE(journalWindow->IsValid());
    test::Click(LaunchButton(*settings), {50, 40});
    test::Click(LaunchButton(*journal), {50, 40});
    // One creation before the close and one after it.
    EXPECT_EQ(journalWindow->created, 2);
    EXPECT_TRUE(settingsWindow->IsValid());
    EXPECT_EQ(settingsWindow->GetClientRect(), (Rect{0, 0, 700, 500}));
}

TEST_F(MainWinTest, ClosingTheLauncherEndsTheProgramWhileOtherWindowsAreOpen) {
    test::Click(LaunchButton(*journal), {50, 40});
    // Run does not return until the loop ends, so the click has to be set up beforehand and made
    // from inside the loop.
    InLoop closeClick([this] { test::Click(*main, {520 - 9, 15}); }); // the close button
    const int result = platform::Application::Run();
    // The fallback timer would have given -1, so 0 shows that the click itself ended the program.
    EXPECT_EQ(result, 0);
    EXPECT_FALSE(main->IsValid());
    // The loop ended with this window still open, so quitting does not wait for the last window to
    // close.
    EXPECT_TRUE(journalWindow->IsValid());
}

TEST_F(MainWinTest, DraggingAFreeSpotMovesTheWindowUntilTheButtonIsReleased) {
    const Rect before = main->GetScreenRect();
    test::MouseDown(*main, {100, 300});
    EXPECT_TRUE(main->IsDragging());
    test::MouseMove(*main, {130, 320});
    // The window follows the pointer on a timer tick and not at once, hence the wait.
    ASSERT_TRUE(test::PumpUntil([&] { return main->GetScreenRect() != before; }));
    const Rect moved = main->GetScreenRect();
    // The pointer went from (100, 300) to (130, 320), and the window must shift by the same 30 and
    // 20.
    EXPECT_EQ(moved.left, before.left + 30);
    EXPECT_EQ(moved.top, before.top + 20);
    // Released anywhere, the next tick ends the drag.
    test::MouseUp(*main, {130, 320});
    EXPECT_TRUE(test::PumpUntil([&] { return !main->IsDragging(); }));
    // Moves the pointer far away after the drag; a tick that still followed it would shift the
    // window and fail the comparison below.
    SetPointerPosition({0, 0});
    test::PumpTimersDue(30);
    EXPECT_EQ(main->GetScreenRect(), moved);
}

TEST_F(MainWinTest, TheMinimiseButtonLeavesTheLauncherOpen) {
    test::Click(*main, {520 - 27, 15});
    test::Pump();
    EXPECT_TRUE(main->IsValid());
}

TEST_F(MainWinTest, TheLauncherWorksFromTheKeyboard) {
    main->SetFocus();
    test::Pump();
    platform::Window& journalButton = LaunchButton(*journal);
    platform::Window& settingsButton = LaunchButton(*settings);
    // Taken before the Tab key so that there is a picture without focus to compare with.
    const Bitmap unfocused = RenderWindow(journalButton);

    test::Key(VK_TAB);
    ASSERT_EQ(platform::Window::FocusedWindow(), &journalButton);
    const Bitmap focused = RenderWindow(journalButton);
    // Counts the pixels in column 3 that focus has changed. With a height of 80, rows 3 to 76 are
    // compared, and more than 10 must differ, so a broken line passes as well as a solid one.
    int marked = 0;
    for (int y = 3; y < focused.Height() - 3; ++y)
        marked += ColorOf(focused.GetPixel(3, y)) != ColorOf(unfocused.GetPixel(3, y));
    EXPECT_GT(marked, 10) << "no focus mark along the button's left edge";
    test::Key(VK_TAB);
    EXPECT_EQ(platform::Window::FocusedWindow(), &settingsButton);
    test::Key(VK_TAB, 0, MOD_SHIFT);
    EXPECT_EQ(platform::Window::FocusedWindow(), &journalButton);

    // Escape must not close the launcher, and moving the focus so far must not have launched
    // anything.
    test::Key(VK_ESCAPE);
    test::Pump();
    EXPECT_TRUE(main->IsValid());
    EXPECT_EQ(journalWindow->created, 0);

    // Space presses the focused button, which Shift+Tab has made the journal's.
    test::Key(VK_SPACE, u' ');
    test::Pump();
    EXPECT_EQ(journalWindow->created, 1);
    EXPECT_FALSE(settingsWindow->IsValid());

    // Focus is set directly here, so that Enter is tested on the other button without relying on
    // Tab.
    settingsButton.SetFocus();
    test::Pump();
    test::Key(VK_RETURN, u'\r');
    test::Pump();
    EXPECT_TRUE(settingsWindow->IsValid());
}
