// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/StartupProgress.h"

#include "Database/DatabaseManager.h"
#include "TempWorkDir.h"
#include "app/Application.h"
#include "app/Shutdown.h"
#include "core/Text.h"
#include "journal/JournalStores.h"
#include "platform/PaintObserver.h"
#include "platform/Registry.h"
#include "platform/Screenshot.h"
#include "platform/TestInput.h"
#include "visual/MainWin.h"
#include "visual/StartupWin.h"
#include "visual/VisualManager.h"

#include <algorithm>
#include <filesystem>
#include <gtest/gtest.h>
#include <set>
#include <vector>

namespace {

// Inspections enough for the start-up window: one inspect row each, so twice as many rows to read.
constexpr int kInspections = CStartupProgress::kWindowRows;

// A journal of one family with many inspections, closed again as before a start.
void WriteLargeJournal() {
    // The journal is set up through the database manager in the working directory, so the
    // fixture's temporary folder must already be current when this runs.
    GetDatabaseManager()->Init();
    {
        // The inner block ends the connection's life before DestroyDatabaseManager() runs below,
        // so no connection object outlives the manager it came from.
        JournalConnection database;
        database->ExecRequest(u"INSERT INTO points(name) VALUES ('Linden Grove');");
        database->ExecRequest(u"INSERT INTO families(name,id_point) VALUES ('Amber',1);");
        // The recursive query counts i from 1 up to kInspections and yields one inspection per
        // value. The literal 1 for id_family, like the id_point above, relies on the rows just
        // inserted being the first in a fresh file.
        database->ExecRequest(u"WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i+1 FROM n WHERE i<" +
                              text::FromInt(kInspections) +
                              u") INSERT INTO journal(id_family,date,frame,strength,is_queen_bee) "
                              u"SELECT 1,'01.05.2024 00:00:00',8,6,1 FROM n;");
        // Selecting from journal gives each inspection exactly one inspect row, so the two tables
        // together hold 2 * kInspections rows.
        database->ExecRequest(u"INSERT INTO inspect(id_journal,id_housing,name_housing,honey) "
                              u"SELECT id_journal,1,'Hive 1',4 FROM journal;");
    }
    // With the manager gone, the start under test has to open the file again and load it from
    // disk.
    DestroyDatabaseManager();
}

// Members are built in declaration order: the temporary folder first, then the registry location
// that lies inside it. They are destroyed in reverse after TearDown(), so the folder is still
// there while the application shuts down.
struct StartupProgressTest : ::testing::Test {
    TempWorkDir workDir;
    platform::RegistryLocation registry{workDir.Path() / "config"};

    CApplication* application = GetApplicationObject();

    // The application is released before the singletons it works with are destroyed. The last pump
    // delivers events still queued, so they don't run into the next test.
    void TearDown() override {
        application->Release();
        DestroySingletons();
        platform::test::Pump();
    }
};

// What painted, in order: the start-up window with its percentage, or another window (-1).
struct PaintLog {
    std::vector<int> startupPercents;
    // Counts only paints seen while ready is false. A test sets ready once InitInstance() has
    // returned, and later paints of other windows are then ignored.
    int otherWindowsBeforeReady = 0;
    bool ready = false;
    // The callback writes to the members above through this, so the observer is declared last: it
    // is built after them and destroyed before them. The log must also stay at one address while
    // it observes.
    platform::PaintObserver observer{[this](platform::Window& window) {
        if (const auto* startup = dynamic_cast<CStartupWin*>(&window))
            startupPercents.push_back(startup->Percent());
        else if (!ready)
            ++otherWindowsBeforeReady;
    }};
};

} // namespace

TEST_F(StartupProgressTest, ALargeJournalShowsItsLoadAndTheLauncherComesWhenTheStoresAreReady) {
    WriteLargeJournal();
    PaintLog paints;

    // The paints of interest happen inside this call, so the log has to exist before it.
    ASSERT_TRUE(application->InitInstance());
    paints.ready = true;

    // Fatal on purpose: back() further down needs at least one element.
    ASSERT_FALSE(paints.startupPercents.empty());
    EXPECT_TRUE(std::is_sorted(paints.startupPercents.begin(), paints.startupPercents.end()));
    // The set merges repeated paints at one percentage. Paints at 0, 0, 50 and 100, for example,
    // give three distinct values, while a bar that jumped from 0 to 100 would give two.
    const std::set<int> distinct(paints.startupPercents.begin(), paints.startupPercents.end());
    EXPECT_GE(distinct.size(), 3u) << "the bar moved while the stores loaded";
    EXPECT_EQ(paints.startupPercents.back(), 100);
    // Nothing else, the launcher and its journal button least of all, was there before the stores were.
    EXPECT_EQ(paints.otherWindowsBeforeReady, 0);

    platform::test::Pump();
    // Taken after the pump, so paints already queued are included. The launcher is then made to
    // repaint, and an unchanged count shows that the start-up window took no part in that round.
    const std::size_t startupPaints = paints.startupPercents.size();
    auto* launcher = dynamic_cast<CMainWin*>(GetVisualManager()->GetMainWindow());
    ASSERT_NE(launcher, nullptr);
    EXPECT_TRUE(launcher->IsVisible());
    launcher->Invalidate();
    platform::test::Pump();
    EXPECT_EQ(paints.startupPercents.size(), startupPaints) << "the start-up window is gone";
}

// Nothing is written beforehand, so InitInstance() starts in an empty folder and the row count
// stays below the window's threshold.
TEST_F(StartupProgressTest, ASmallJournalOpensWithoutTheStartupWindow) {
    PaintLog paints;
    ASSERT_TRUE(application->InitInstance());
    platform::test::Pump();
    EXPECT_TRUE(paints.startupPercents.empty());
}

TEST_F(StartupProgressTest, TheStartupWindowShowsHowFarTheLoadHasGot) {
    WriteLargeJournal();
    // This test skips InitInstance() and loads the stores itself, so it has to initialise the
    // database manager first.
    GetDatabaseManager()->Init();
    CStartupProgress progress;
    const std::filesystem::path folder = std::filesystem::path(VELMOR_BINARY_DIR) / "screenshots";
    std::filesystem::create_directories(folder);
    const std::filesystem::path png = folder / "startup-progress.png";
    // Removing an earlier picture makes the existence check at the end prove that this run saved
    // one.
    std::filesystem::remove(png);
    // -1 means no picture yet. The first report at 40 percent or more stores its percentage here,
    // which keeps later reports from taking another.
    int shotAt = -1;
    LoadJournalStores([&](const LoadProgress& loaded) {
        progress.Report(loaded);
        if (shotAt < 0 && progress.Window().Percent() >= 40) {
            shotAt = progress.Window().Percent();
            platform::SaveScreenshot(progress.Window(), png.string());
        }
    });
    EXPECT_GE(shotAt, 40);
    // A value below 100 shows that a report arrived in the middle of the load and not just at its
    // end.
    EXPECT_LT(shotAt, 100);
    EXPECT_EQ(progress.Window().GetClientRect(),
              (platform::Rect{0, 0, CStartupWin::kWidth, CStartupWin::kHeight}));
    EXPECT_TRUE(std::filesystem::exists(png));
}

// The check at start reads every page of the file: on a file of a megabyte or more the window shows
// first, and the check lets events through as it goes.
TEST_F(StartupProgressTest, TheStartupWindowShowsWhileALargeJournalFileIsChecked) {
    // The two sizes lie on either side of the threshold: one byte less must give no window, the
    // exact size must give one.
    for (const std::uintmax_t bytes : {CStartupProgress::kWindowBytes - 1, CStartupProgress::kWindowBytes}) {
        CStartupProgress progress;
        const std::function<void()> meanwhile = progress.CheckReporter(bytes);
        const bool large = bytes >= CStartupProgress::kWindowBytes;
        EXPECT_EQ(progress.Window().Exists(), large) << bytes;
        // An empty std::function converts to false, so a small file yields no callback at all.
        EXPECT_EQ(static_cast<bool>(meanwhile), large) << bytes;
        // Calling an empty std::function throws std::bad_function_call, hence the test before the
        // call.
        if (meanwhile)
            meanwhile();
    }
}
