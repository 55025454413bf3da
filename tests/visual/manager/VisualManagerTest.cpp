// SPDX-License-Identifier: GPL-3.0-or-later
#include "visual/VisualManager.h"

#include "visual/LanguageText.h"
#include "visual/MainWin.h"
#include "visual/Style.h"
#include "visual/VisualComponent.h"

#include <gtest/gtest.h>
#include <vector>

namespace {
// A visual component that only counts what it is asked.
class CountingComponent : public IVisualComponent {
public:
    // Counts the calls to Refresh, which shows whether the manager kept this component.
    int refreshed = 0;
    // Deletes itself, so an instance must be created with new, as Make does, and not touched after
    // its release.
    void Release() override { delete this; }
    IWnd* GetLaunchButton() override { return nullptr; }
    void Show() override {}
    IWnd* GetWindow() override { return nullptr; }
    void Refresh() override { ++refreshed; }
};

struct VisualManagerTest : ::testing::Test {
    // Keeps the components alive for the whole test, while the tests hold plain pointers to them.
    std::vector<Owned<CountingComponent>> owned;
    CountingComponent* Make() {
        owned.emplace_back(new CountingComponent());
        return owned.back().get();
    }
    // GoogleTest calls this before the fixture's members are destroyed, so the manager goes before
    // the components it was given.
    void TearDown() override { DestroyVisualManager(); }
};
} // namespace

TEST_F(VisualManagerTest, FindsComponentsByNameWithoutRegardToCaseAndKeepsTheFirstOfEqualNames) {
    CountingComponent* journal = Make();
    CountingComponent* settings = Make();
    CountingComponent* twin = Make();
    // The first and third names differ only in case, so they count as equal and the earlier entry
    // wins.
    GetVisualManager()->Init(
        {{u"Журнал пасеки", journal}, {u"Settings", settings}, {u"ЖУРНАЛ ПАСЕКИ", twin}});
    EXPECT_EQ(GetVisualManager()->FindVisualComponent(u"журнал пасеки"), journal);
    EXPECT_EQ(GetVisualManager()->FindVisualComponent(u"SETTINGS"), settings);
    // Only case is ignored: a trailing space makes a different name, and an unknown name gives
    // null.
    EXPECT_EQ(GetVisualManager()->FindVisualComponent(u"Settings "), nullptr);
    GetVisualManager()->RefreshAll();
    EXPECT_EQ(journal->refreshed, 1);
    EXPECT_EQ(settings->refreshed, 1);
    // The duplicate is left out of refreshing too, not merely hidden from lookup.
    EXPECT_EQ(twin->refreshed, 0);
}

TEST_F(VisualManagerTest, TheMainWindowIsMadeOnceAndIsNotShownByItself) {
    GetVisualManager()->Init({});
    IWnd* main = GetVisualManager()->GetMainWindow();
    ASSERT_NE(main, nullptr);
    EXPECT_EQ(GetVisualManager()->GetMainWindow(), main);
    EXPECT_NE(dynamic_cast<CMainWin*>(main), nullptr);
    // The object exists before its platform window does; getting it from the manager does not
    // create that window.
    EXPECT_FALSE(main->IsValid());
}

TEST_F(VisualManagerTest, IWndCallsOnAWindowWithoutPlatformWindowAreHarmless) {
    GetVisualManager()->Init({});
    auto* main = dynamic_cast<CMainWin*>(GetVisualManager()->GetMainWindow());
    ASSERT_TRUE(main->Create(u"Velmor"));
    // Destroys only the platform window. The C++ object stays, so the calls below run on an object
    // with no window behind it.
    main->platform::Window::Destroy();
    IWnd* wnd = main;
    EXPECT_FALSE(wnd->IsValid());
    EXPECT_EQ(wnd->SendMsg(0x401, 1, 2), 0);
    EXPECT_FALSE(wnd->PostMsg(0x401, 1, 2));
    EXPECT_EQ(wnd->GetId(), 0);
    wnd->Invalidate();
    wnd->Move(0, 0, 10, 10);
    wnd->SetFocus();
    // Moving, focusing or invalidating must not bring the window back.
    EXPECT_FALSE(wnd->IsValid());
}

TEST(LauncherTitleTest, TheTitleIsCutToSixCharacters) {
    // The first word has exactly six letters, so the cut falls just before the space. Shorter
    // titles are returned unpadded.
    EXPECT_EQ(LauncherTitle(u"Журнал пасеки"), u"Журнал");
    EXPECT_EQ(LauncherTitle(u"Velmor"), u"Velmor");
    EXPECT_EQ(LauncherTitle(u"Bees"), u"Bees");
    EXPECT_EQ(LauncherTitle(u""), u"");
}

TEST(StyleTest, AStyleNamesItsViewByTheLanguageTextOfItsId) {
    Owned<IStyle> tree(new CTreeStyle());
    EXPECT_EQ(tree->GetTextId(), 8193u);
    EXPECT_EQ(tree->GetText(), LanguageText(8193));
    // Guards against the comparison above passing because both lookups found nothing.
    EXPECT_FALSE(tree->GetText().empty());
    Owned<IStyle> missing(new CStyle(0x7FFFFFF0));
    EXPECT_EQ(missing->GetText(), u"");
}
