// SPDX-License-Identifier: GPL-3.0-or-later
#include "Database/DatabaseManager.h"
#include "ScreenshotPath.h"
#include "TempWorkDir.h"
#include "app/Application.h"
#include "app/Component.h"
#include "app/Shutdown.h"
#include "language/LanguageManager.h"
#include "platform/Registry.h"
#include "platform/Screenshot.h"
#include "platform/TestInput.h"
#include "visual/MainWin.h"
#include "visual/VisualComponent.h"
#include "visual/VisualManager.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace {
// The whole start-up in an empty working directory with a settings store of its own, torn down in
// the shutdown order.
struct StartupTest : ::testing::Test {
    // The folder comes first because the registry location is built from its path. Both outlive
    // TearDown(), which runs before members are destroyed.
    TempWorkDir workDir;
    platform::RegistryLocation registry{workDir.Path() / "config"};
    CApplication* application = GetApplicationObject();

    // The pump comes last so that events left over from the shutdown are delivered here and not in
    // the next test.
    void TearDown() override {
        application->Release();
        DestroySingletons();
        platform::test::Pump();
    }
    // Usable only after InitInstance() has succeeded: the cast result is dereferenced straight
    // away, so the main window must exist and be a CMainWin.
    CMainWin& Launcher() { return *dynamic_cast<CMainWin*>(GetVisualManager()->GetMainWindow()); }
};
} // namespace

TEST_F(StartupTest, StartingInAnEmptyFolderCreatesTheJournalAndShowsTheLauncher) {
    ASSERT_TRUE(application->InitInstance());
    EXPECT_TRUE(std::filesystem::exists(workDir.Path() / "Journal.db"));

    const std::vector<IComponent*> components = GetApplication()->GetComponents();
    // Fatal, because the lines below index elements 0 and 1. Their order matters too: the
    // component named by text 4353 comes before the one named by text 258.
    ASSERT_EQ(components.size(), 2u);
    EXPECT_EQ(components[0]->GetName(), GetText(4353));
    EXPECT_EQ(components[1]->GetName(), GetText(258));
    // The comparison above would also hold if the text were missing and both sides empty. This
    // line rules that out.
    EXPECT_FALSE(components[1]->GetName().empty());
    EXPECT_EQ(components[0]->GetSettings().size(), 2u); // the main settings and the backups
    EXPECT_EQ(components[1]->GetSettings().size(), 4u);

    CMainWin& launcher = Launcher();
    ASSERT_TRUE(launcher.IsValid());
    EXPECT_EQ(launcher.GetClientRect(), (platform::Rect{0, 0, 520, 545}));
    EXPECT_EQ(launcher.GetText(), GetText(257));
}

TEST_F(StartupTest, TheLaunchButtonsOpenTheJournalAndSettingsWindows) {
    ASSERT_TRUE(application->InitInstance());
    platform::test::Pump();
    // Components are found by their displayed name, so the lookup uses the same text ids that the
    // first test compares with GetName().
    IVisualComponent* journal = GetVisualManager()->FindVisualComponent(GetText(258));
    IVisualComponent* settings = GetVisualManager()->FindVisualComponent(GetText(4353));
    // Both pointers are dereferenced below, so a failed lookup has to end the test here.
    ASSERT_NE(journal, nullptr);
    ASSERT_NE(settings, nullptr);

    platform::test::Click(*PlatformWindowOf(journal->GetLaunchButton()), {40, 40});
    platform::test::Click(*PlatformWindowOf(settings->GetLaunchButton()), {50, 40});
    // The windows are fetched after both clicks, so the checks see the state the clicks left
    // behind.
    auto* journalWindow = PlatformWindowOf(journal->GetWindow());
    auto* settingsWindow = PlatformWindowOf(settings->GetWindow());
    ASSERT_TRUE(journalWindow->Exists());
    ASSERT_TRUE(settingsWindow->Exists());
    EXPECT_EQ(journalWindow->GetText(), GetText(258));
    EXPECT_EQ(journalWindow->GetClientRect(), (platform::Rect{0, 0, 1000, 700}));
    // The settings window's title is text 259, not its component's name, text 4353. The journal
    // window uses text 258 for both.
    EXPECT_EQ(settingsWindow->GetText(), GetText(259));
    EXPECT_EQ(settingsWindow->GetClientRect(), (platform::Rect{0, 0, 700, 500}));
    platform::SaveScreenshot(Launcher(), ScreenshotPath("velmor-launcher.png"));
}
