// SPDX-License-Identifier: GPL-3.0-or-later
#include "ChildProcess.h"
#include "core/Text.h"
#include "TempWorkDir.h"
#include "app/Run.h"
#include "platform/DialogScript.h"
#include "platform/InstanceLock.h"
#include "platform/MessageBox.h"
#include "platform/Registry.h"
#include "platform/TestInput.h"
#include "platform/Window.h"
#include "language/TextIds.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace fs = std::filesystem;

namespace {

struct SecondInstanceTest : ::testing::Test {
    TempWorkDir workDir;
    platform::RegistryLocation registry{workDir.Path() / "config"};
    platform::DialogScript script;

    // The one box of a start refused because the journal at path is open already.
    void ExpectOneAlreadyOpenBox(const fs::path& journal) {
        ASSERT_EQ(script.Boxes().size(), 1u);
        const platform::DialogScript::AskedBox& box = script.Boxes().front();
        EXPECT_EQ(box.text.rfind(GetText(text_id::kJournalAlreadyOpen), 0), 0u) << text::ToUtf8(box.text);
        EXPECT_NE(box.text.find(text::FromUtf8(journal.string())), std::u16string::npos)
            << text::ToUtf8(box.text);
        EXPECT_EQ(box.style, platform::MB_OK | platform::MB_ICONINFORMATION);
    }
};

bool ComeForwardArrived(const platform::InstanceLock& first, int requests) {
    return WaitFor([&] {
        platform::test::Pump();
        return first.ComeForwardRequests() == requests;
    });
}

} // namespace

TEST_F(SecondInstanceTest, TheSecondSaysTheJournalIsOpenAndTheFirstComesForward) {
    platform::InstanceLock first("Journal.db");
    ASSERT_EQ(first.GetState(), platform::InstanceLock::State::Held);
    platform::Window firstWindow;
    ASSERT_TRUE(firstWindow.Create(
        {nullptr, u"first", platform::WS_VISIBLE | platform::WS_OVERLAPPEDWINDOW, {100, 100, 400, 300}}));
    firstWindow.Minimize();
    platform::test::Pump();
    ASSERT_TRUE(firstWindow.IsMinimized());

    EXPECT_EQ(RunVelmor(), kExitStartRefused);

    ExpectOneAlreadyOpenBox(fs::current_path() / "Journal.db");
    EXPECT_FALSE(fs::exists("Journal.db")); // the second start opened nothing
    EXPECT_TRUE(ComeForwardArrived(first, 1));
    EXPECT_FALSE(firstWindow.IsMinimized());
}

TEST_F(SecondInstanceTest, AnotherPathToTheSameJournalIsTheSameJournal) {
    fs::create_directory("apiary");
    fs::create_directory("elsewhere");
    WriteFileBytes("apiary/Journal.db", "");
    fs::create_symlink("../apiary/Journal.db", "elsewhere/Journal.db");
    platform::InstanceLock first(fs::current_path() / "apiary" / "Journal.db");
    ASSERT_EQ(first.GetState(), platform::InstanceLock::State::Held);
    fs::current_path("elsewhere");

    EXPECT_EQ(RunVelmor(), kExitStartRefused);

    ExpectOneAlreadyOpenBox(fs::current_path() / "Journal.db");
    EXPECT_TRUE(ComeForwardArrived(first, 1));
}

TEST_F(SecondInstanceTest, AVelmorProcessHoldsItsJournalUntilItEnds) {
    const fs::path velmor = fs::path(VELMOR_BINARY_DIR) / "src/app/velmor";
    ASSERT_TRUE(fs::exists(velmor));
    ChildProcess running(velmor.string(), {},
                         {"XDG_CONFIG_HOME=" + (workDir.Path() / "child-config").string()});
    ASSERT_TRUE(running.Started());
    // It claims the journal before it creates it.
    ASSERT_TRUE(WaitFor([] { return fs::exists("Journal.db"); }));

    EXPECT_EQ(RunVelmor(), kExitStartRefused);
    ExpectOneAlreadyOpenBox(fs::current_path() / "Journal.db");

    // A claim left by a process that died is taken over.
    running.End();
    platform::InstanceLock next("Journal.db");
    EXPECT_EQ(next.GetState(), platform::InstanceLock::State::Held);
}
