// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/crash/CrashGuard.h"

#include "StateFolder.h"
#include "language/TextIds.h"
#include "platform/Application.h"
#include "platform/DialogScript.h"
#include "platform/MessageBox.h"
#include "platform/Window.h"

#include <functional>
#include <gtest/gtest.h>
#include <stdexcept>

using platform::Application;
using platform::DialogScript;
using platform::IDCANCEL;
using platform::IDOK;

namespace {

// Counting up from WM_USER keeps these four apart from each other and from the messages the base
// window handles itself.
constexpr unsigned kFault = platform::WM_USER + 1;
constexpr unsigned kThrow = platform::WM_USER + 2;
constexpr unsigned kCount = platform::WM_USER + 3;
constexpr unsigned kQuit = platform::WM_USER + 4;
// Not zero, so a loop result passed through unchanged can be told from the 0 that Run() returns
// once a failure has occurred.
constexpr int kQuitCode = 7;

// A real access violation, out of reach of the optimiser and of the undefined-behaviour checks.
[[gnu::noipa, gnu::no_sanitize_undefined]] void WriteThroughNull() {
    // The outer volatile makes the compiler load the pointer instead of assuming it is null, and
    // the inner one keeps the store from being removed.
    volatile int* volatile target = nullptr;
    *target = 1;
}

// Does not return normally: kFault raises a memory fault, and any other value throws a C++
// exception. The guard is thus tried with both kinds of failure.
void Fail(unsigned how) {
    if (how == kFault)
        WriteThroughNull();
    else
        throw std::runtime_error("nobody catches this");
}

class HandlerWindow : public platform::Window {
public:
    // Number of kCount messages delivered, which shows whether the loop went on after a failure.
    int counted = 0;

protected:
    std::intptr_t OnMessage(unsigned message, std::intptr_t first, std::intptr_t second) override {
        switch (message) {
        case kFault:
        case kThrow:
            // Control leaves through the fault or the exception, so the return below is there for
            // form only.
            Fail(message);
            return 0;
        case kCount:
            ++counted;
            return 0;
        case kQuit:
            Application::Quit(kQuitCode);
            return 0;
        default:
            return Window::OnMessage(message, first, second);
        }
    }
};

class CrashGuardTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(window.Create({nullptr, u"", platform::WS_VISIBLE, {0, 0, 60, 40}}));
    }

    // Start-up posts the messages and runs the message loop; going on runs the loop alone.
    int RunPosting(std::initializer_list<unsigned> messages) {
        // The second function posts nothing. Whatever is delivered after a failure is therefore
        // what the first one had left in the queue.
        return guard.Run(
            [&] {
                for (unsigned message : messages)
                    window.PostMsg(message);
                return Application::Run();
            },
            [] { return Application::Run(); });
    }

    void ExpectOneErrorBox() const {
        // A fatal check in a helper leaves only the helper, so the calling test carries on. Here
        // it protects the reads of element 0.
        ASSERT_EQ(script.Boxes().size(), 1u);
        EXPECT_EQ(script.Boxes()[0].caption, GetText(text_id::kCrashCaption));
        EXPECT_EQ(script.Boxes()[0].text, GetText(text_id::kCrashQuestion));
        EXPECT_NE(script.Boxes()[0].text.find(u"Velmor"), std::u16string::npos);
        EXPECT_EQ(script.Boxes()[0].style, 0x11u);
    }

    // The state folder is built before the guard and destroyed after it, so dumps go to the test's
    // own folder for the guard's whole life.
    const StateFolder state;
    DialogScript script;
    HandlerWindow window;
    CrashGuard guard;
};

} // namespace

TEST_F(CrashGuardTest, ARunWithoutFailureReturnsTheLoopsResult) {
    EXPECT_EQ(RunPosting({kCount, kQuit}), kQuitCode);
    EXPECT_EQ(window.counted, 1);
    EXPECT_TRUE(script.Boxes().empty());
    // A run without failure must leave no dump file behind.
    EXPECT_FALSE(std::filesystem::exists(state.Dump()));
}

TEST_F(CrashGuardTest, AFailureInAHandlerAsksWhetherToGoOn) {
    struct Case {
        unsigned failure;
        int answer;
        int countedAfter; // OK goes on with the events after the failure; Cancel delivers none
    } const cases[] = {{kFault, IDOK, 1}, {kFault, IDCANCEL, 0}, {kThrow, IDOK, 1}, {kThrow, IDCANCEL, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "failure " << c.failure << ", answer " << c.answer);
        Application::ProcessEvents(); // nothing left over from the case before
        script.ClearBoxes();
        // Has to follow ProcessEvents(): after Cancel, an undelivered kCount may still be queued,
        // and draining it would raise the counter again.
        window.counted = 0;
        // Without this, a dump from the case before could satisfy the check at the end.
        std::filesystem::remove(state.Dump());
        script.QueueAnswer(c.answer);

        // Zero is expected for both answers. With OK the loop does reach kQuit, yet its code 7 is
        // not what Run() returns after a failure.
        EXPECT_EQ(CrashGuard().Run(
                      [&] {
                          window.PostMsg(c.failure);
                          window.PostMsg(kCount);
                          window.PostMsg(kQuit);
                          return Application::Run();
                      },
                      [] { return Application::Run(); }),
                  0);
        ExpectOneErrorBox();
        EXPECT_EQ(window.counted, c.countedAfter);
        EXPECT_TRUE(ReadFileBytes(state.Dump()).starts_with("nStack\n0x"));
    }
}

TEST_F(CrashGuardTest, GoingOnAfterEachOfSeveralFailuresKeepsTheWindowWorking) {
    // One answer for each of the two failures posted below.
    script.QueueAnswer(IDOK);
    script.QueueAnswer(IDOK);
    // Traced through: kFault brings box 1, kCount makes 1, kThrow brings box 2, kCount makes 2,
    // and kQuit ends the loop. The result is 0 rather than 7 because failures occurred.
    EXPECT_EQ(RunPosting({kFault, kCount, kThrow, kCount, kQuit}), 0);
    EXPECT_EQ(script.Boxes().size(), 2u);
    EXPECT_EQ(window.counted, 2);
}

TEST_F(CrashGuardTest, AFailureBeforeTheLoopRunsTheLoopAgainWhenGoingOn) {
    script.QueueAnswer(IDOK);
    int starts = 0;
    const int result = guard.Run(
        [&] {
            // Counts entries into the first function. Going on must call only the second one, so
            // this stays at 1.
            ++starts;
            WriteThroughNull();
            return 1;
        },
        [&] {
            // The first function failed before posting anything, so the messages that end the loop
            // have to come from here.
            window.PostMsg(kCount);
            window.PostMsg(kQuit);
            return Application::Run();
        });
    EXPECT_EQ(result, 0);
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(window.counted, 1);
    ExpectOneErrorBox();
}

TEST_F(CrashGuardTest, TheDumpStartsOnTheStackOfTheFailedHandler) {
    script.QueueAnswer(IDCANCEL);
    // Only its address matters: it marks where this test's frame lies on the stack.
    const int here = 0;
    RunPosting({kFault});

    const std::string dump = ReadFileBytes(state.Dump());
    ASSERT_TRUE(dump.starts_with("nStack\n0x"));
    // "nStack\n" has 7 characters and "0x" has 2, so the first address begins at offset 9. Its
    // hexadecimal digits run up to the first colon.
    const std::uintptr_t first = std::stoull(dump.substr(9, dump.find(':') - 9), nullptr, 16);
    const auto test = reinterpret_cast<std::uintptr_t>(&here);
    EXPECT_LT(first, test); // deeper than this test's own frame
    // The stack grows downwards, so the handler's address is the lower one. Less than 1 MiB
    // between them places both on the same stack.
    EXPECT_GT(first + 1024 * 1024, test);
    // A dump covers at most 12288 bytes at 16 a line, which makes 768 lines, plus the heading and
    // the closing blank line.
    EXPECT_LE(std::count(dump.begin(), dump.end(), '\n'), 768 + 2);
}

TEST_F(CrashGuardTest, TheBoxShowsEvenWhenNoDumpCanBeWritten) {
    // A plain file standing where the state folder should be makes it impossible to create a
    // folder beneath it.
    const std::filesystem::path plainFile = state.Work() / "not-a-folder";
    WriteFileBytes(plainFile, "x");
    StateFolder::Use(plainFile);
    script.QueueAnswer(IDCANCEL);

    // A new guard is made after the state folder was redirected, so it is set up entirely under
    // the new location.
    EXPECT_EQ(CrashGuard().Run(
                  [&] {
                      window.PostMsg(kFault);
                      return Application::Run();
                  },
                  [] { return Application::Run(); }),
              0);
    ExpectOneErrorBox();
    EXPECT_EQ(ReadFileBytes(plainFile), "x");
}

// A failure during start-up cannot be gone on from: one box says so (OK only), and start-up answers
// false, as when it refuses itself.
TEST_F(CrashGuardTest, AFailureDuringStartUpIsToldOnceAndStartUpFails) {
    struct Case {
        const char* where;
        std::function<bool()> startUp;
        bool answer;
        std::size_t boxes;
    };
    const Case cases[] = {
        {"in start-up's own code",
         [] {
             WriteThroughNull();
             return true;
         },
         false, 1},
        {"nowhere", [] { return true; }, true, 0},
        {"nowhere, start-up refused", [] { return false; }, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.where);
        script.ClearBoxes();
        EXPECT_EQ(CrashGuard().StartUp([&] { return c.startUp(); }), c.answer);
        ASSERT_EQ(script.Boxes().size(), c.boxes);
        // Without a box there is no element 0 to inspect.
        if (c.boxes == 0)
            continue;
        EXPECT_EQ(script.Boxes()[0].caption, GetText(text_id::kCrashCaption));
        EXPECT_EQ(script.Boxes()[0].text, GetText(text_id::kCrashAtStart));
        EXPECT_EQ(script.Boxes()[0].style, unsigned(platform::MB_OK | platform::MB_ICONERROR));
    }
}
