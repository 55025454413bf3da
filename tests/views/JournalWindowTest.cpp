// SPDX-License-Identifier: GPL-3.0-or-later
#include "JournalWindowFixture.h"
#include "journal/stores/PointFamilyModel.h"
#include "language/TextIds.h"
#include "platform/TestInput.h"
#include "views/journal/JournalTreeView.h"
#include "views/journal/JournalWin.h"
#include "views/queens/FamilyNameCardsView.h"
#include "views/queens/QueenBeeCardsView.h"
#include "views/tables/ViewFamilies.h"
#include "views/tables/ViewInspect.h"
#include "views/tables/ViewPoints.h"
#include "visual/LanguageText.h"
#include "visual/VisualManager.h"

using platform::Rect;
using platform::RectOfSize;

namespace {

// A form of the right-hand list as a later layer plugs one in: it accepts its action and writes a form
// code, so it stays while the selection changes.
class FakeForm final : public CEmptyViewJournal {
public:
    explicit FakeForm(NavigationState* state) : CEmptyViewJournal(state) {}
    // 11 is the code the tests expect of the add-inspection form.
    void Activate() override { WriteState(11, false); }
    // The first two arguments are ignored, so the answer hangs on the action alone:
    // NAV_ADD_INSPECT keeps the form, NAV_NONE does not.
    bool Accepts(int, int, int action) override { return action == NAV_ADD_INSPECT; }
};

// Gives the journal window a single view whatever name it asks for. It takes over the caller's
// reference to the view and releases it in its destructor, so the list has to outlive the window
// that uses it.
class OneViewList final : public IJournalViewList {
public:
    explicit OneViewList(IJournalView* view) : m_view(view) {}
    ~OneViewList() { m_view->Release(); }
    std::vector<std::u16string> GetViewNames() override { return {m_view->GetStyle()->GetText()}; }
    IJournalView* FindView(const std::u16string&) override { return m_view; }
    IJournalView* FirstView() override { return m_view; }

private:
    IJournalView* m_view;
};

// Goes through screen coordinates to express the window's client area in its parent's client
// coordinates. The result therefore does not depend on where the parent itself stands.
Rect ChildRect(platform::Window& window) {
    const platform::Point origin = window.GetParent()->ScreenToClient(window.ClientToScreen({0, 0}));
    const Rect client = window.GetClientRect();
    return RectOfSize(origin.x, origin.y, client.Width(), client.Height());
}

} // namespace

TEST_F(JournalWindowTest, OpensWithTabsTreeAndPointsTableLaidOutAndFollowsResizes) {
    SeedJournal();
    CJournalWin& journal = OpenJournal();
    ASSERT_TRUE(journal.Exists());
    CJournalTreeView& view = TreeView();
    EXPECT_EQ(view.GetStyle()->GetTextId(), 8193u);
    // Nothing is selected in the tree yet, and without a selection the right-hand side shows the
    // points table.
    EXPECT_NE(dynamic_cast<CViewPoints*>(Current()), nullptr);
    EXPECT_EQ(view.State().viewCode, VIEW_POINTS);

    EXPECT_EQ(view.Tabs().GetItemCount(), 3);
    EXPECT_EQ(view.Tabs().GetItemText(0), LanguageText(8704));
    EXPECT_EQ(view.Tabs().GetItemText(1), LanguageText(8705));
    EXPECT_EQ(view.Tabs().GetId(), 0x3000);
    EXPECT_EQ(view.Tree().GetId(), 0x3010);

    // The expected places follow from 900 by 600: the top 40 pixels stay free, the tree takes 200
    // by 600 - 40 = 560, the tabs 900 - 200 = 700 by 24, and the right-hand view starts at 40 + 24
    // = 64 and is 600 - 64 = 536 high.
    journal.Move(RectOfSize(10, 10, 900, 600));
    platform::test::Pump();
    EXPECT_EQ(ChildRect(view.Tabs()), RectOfSize(200, 40, 700, 24));
    EXPECT_EQ(ChildRect(view.Tree()), RectOfSize(0, 40, 200, 560));
    // The view interface is not itself a window type here, so the cast crosses over to the window
    // side of the same object.
    auto* right = dynamic_cast<platform::Window*>(Current());
    ASSERT_TRUE(right->Exists());
    EXPECT_EQ(right->GetId(), 0x3020);
    EXPECT_EQ(ChildRect(*right), RectOfSize(200, 64, 700, 536));

    EXPECT_FALSE(journal.Toolbar().IsButtonEnabled(1111));
    // The manager dialogs are plugged in.
    EXPECT_TRUE(journal.Toolbar().IsButtonEnabled(1110));
    EXPECT_TRUE(journal.Toolbar().IsButtonEnabled(1112));
    EXPECT_TRUE(journal.Toolbar().IsButtonEnabled(1113));
}

// The tree's selection and the chosen tab decide the view together. The test changes one at a
// time: a point, a family, the queen bee tab for that family, another point on that tab, and the
// journal tab again.
TEST_F(JournalWindowTest, TreeSelectionAndTabsSwitchTheRightHandView) {
    SeedJournal();
    OpenJournal();
    CJournalTreeView& view = TreeView();

    ClickTreeItem({KIND_POINT, 1});
    EXPECT_NE(dynamic_cast<CViewFamilies*>(Current()), nullptr);
    EXPECT_EQ(view.State().viewCode, VIEW_FAMILIES);
    EXPECT_EQ(view.State().currentId, 1);

    ExpandPoint(1);
    ClickTreeItem({KIND_FAMILY, 2});
    EXPECT_NE(dynamic_cast<CViewInspect*>(Current()), nullptr);
    EXPECT_EQ(view.State().currentId, 2);

    // The queen bee tab shows the queen bee view of the selection.
    const Rect queenTab = view.Tabs().GetItemRect(1);
    ClickAt(view.Tabs(), {(queenTab.left + queenTab.right) / 2, (queenTab.top + queenTab.bottom) / 2});
    EXPECT_NE(dynamic_cast<CQueenBeeCardsView*>(Current()), nullptr);
    EXPECT_EQ(view.State().viewCode, VIEW_QUEEN_BEES_OF_FAMILY);
    EXPECT_EQ(view.State().currentId, 2);
    ClickTreeItem({KIND_POINT, 70000});
    EXPECT_NE(dynamic_cast<CFamilyNameCardsView*>(Current()), nullptr);
    EXPECT_EQ(view.State().viewCode, VIEW_QUEEN_BEES_OF_POINT);

    const Rect journalTab = view.Tabs().GetItemRect(0);
    ClickAt(view.Tabs(),
            {(journalTab.left + journalTab.right) / 2, (journalTab.top + journalTab.bottom) / 2});
    // The point was selected while the queen bee tab was shown; the journal tab takes up that
    // selection, not the family it showed last.
    EXPECT_NE(dynamic_cast<CViewFamilies*>(Current()), nullptr);
    EXPECT_EQ(view.State().currentId, 70000);
    EXPECT_EQ(CellAt(Table(), 0, CViewFamilies::kNameColumn), u"Clover");
}

TEST_F(JournalWindowTest, TheNewInspectionButtonActsOnTheSelectedFamilyAndIsGreyWithoutOne) {
    SeedJournal();
    CJournalWin& journal = OpenJournal();
    CJournalTreeView& view = TreeView();
    // Finds the button by its command, so the test does not depend on the order of the toolbar.
    const auto clickNewInspection = [&] {
        const Rect button = journal.Toolbar().GetButtonRect(CJournalWin::kNewInspectionCommand);
        ClickAt(journal.Toolbar(), {(button.left + button.right) / 2, (button.top + button.bottom) / 2});
        platform::test::Pump();
    };
    EXPECT_EQ(journal.Toolbar().TooltipOf(CJournalWin::kNewInspectionCommand), LanguageText(8454));
    EXPECT_FALSE(journal.Toolbar().IsButtonEnabled(CJournalWin::kNewInspectionCommand));
    ClickTreeItem({KIND_POINT, 1});
    // A selected point is not enough; the button needs a family.
    EXPECT_FALSE(journal.Toolbar().IsButtonEnabled(CJournalWin::kNewInspectionCommand));
    ExpandPoint(1);
    ClickTreeItem({KIND_FAMILY, 2});
    EXPECT_TRUE(journal.Toolbar().IsButtonEnabled(CJournalWin::kNewInspectionCommand));

    clickNewInspection();
    EXPECT_EQ(view.State().viewCode, 11); // the add-inspection form
    EXPECT_EQ(view.State().currentId, 2);

    // The family goes: the tree loses the selection and the button greys.
    GetPointFamilyModel()->DeleteFamily(2);
    // The deletion goes to the model directly, and the toolbar learns of it through messages, so
    // the test pumps until the button has greyed.
    EXPECT_TRUE(platform::test::PumpUntil(
        [&] { return !journal.Toolbar().IsButtonEnabled(CJournalWin::kNewInspectionCommand); }));
}

TEST_F(JournalWindowTest, SettingsCommandShowsTheSettingsWindow) {
    CJournalWin& journal = OpenJournal();
    // The message a click on the toolbar button sends: the command in the low word, the
    // notification in the high word. It is sent, not posted, so it has been handled when the call
    // returns.
    journal.SendMsg(platform::WM_COMMAND, platform::MakeParam(1113, platform::BN_CLICKED), 0);
    // The component is found by its caption, which has to be read in the language now in use.
    IVisualComponent* settings =
        GetVisualManager()->FindVisualComponent(LanguageText(text_id::kSettingsHeader));
    ASSERT_NE(settings, nullptr);
    EXPECT_TRUE(PlatformWindowOf(settings->GetWindow())->Exists());
}

TEST_F(JournalWindowTest, AFormStaysWhileTheSelectionChangesAndItsReturnShowsTheBrowsingView) {
    SeedJournal();
    // The window is built by hand here because the one opened by the fixture would not use this
    // changed catalogue.
    RightHandViewCatalogue catalogue = DefaultRightHandViews();
    catalogue.Set(RightHandSlot::AddInspect, [](NavigationState* state) { return new FakeForm(state); });
    // Not deleted by the test: the list below releases it.
    auto* view = new CJournalTreeView(catalogue);
    // Declared before the window, so it is destroyed after it.
    OneViewList views(view);
    CJournalWin window(&views, {});
    ASSERT_TRUE(window.Create({nullptr, u"test", platform::WS_OVERLAPPEDWINDOW | platform::WS_VISIBLE,
                               RectOfSize(0, 0, 800, 600)}));
    platform::test::Pump();
    CNavigationWin& tree = view->Tree();
    tree.Expand(tree.FindItem({KIND_POINT, 1}));
    platform::test::Pump();
    // ClickTreeItem works on the program's own journal window, so the place to click is worked out
    // here for this window's tree.
    const Rect family = tree.GetItemRect(tree.FindItem({KIND_FAMILY, 1}));
    ClickAt(tree, {family.left + 10, (family.top + family.bottom) / 2});
    EXPECT_EQ(view->State().viewCode, VIEW_INSPECTIONS);

    window.PostMsg(UM_NAVIGATE, NAV_ADD_INSPECT, 1);
    platform::test::Pump();
    EXPECT_NE(dynamic_cast<FakeForm*>(view->CurrentView()), nullptr);
    EXPECT_EQ(view->State().currentId, 1);

    const Rect point = tree.GetItemRect(tree.FindItem({KIND_POINT, 70000}));
    ClickAt(tree, {point.left + 10, (point.top + point.bottom) / 2});
    const Rect queenTab = view->Tabs().GetItemRect(1);
    ClickAt(view->Tabs(), {(queenTab.left + queenTab.right) / 2, (queenTab.top + queenTab.bottom) / 2});
    EXPECT_NE(dynamic_cast<FakeForm*>(view->CurrentView()), nullptr);
    // The form stayed, yet the state already follows the new selection; leaving the form depends
    // on that.
    EXPECT_EQ(view->State().currentId, 70000);

    // Save or cancel: back to the browsing view of the selection and tab of now.
    window.PostMsg(UM_NAVIGATE, NAV_NONE, 0);
    platform::test::Pump();
    // The queen bee tab is still chosen, and with this catalogue it has no view for a point, so
    // the empty view stands there. The journal tab then shows the families of point 70000.
    EXPECT_EQ(view->CurrentView(), view->Views().EmptyView());
    const Rect journalTab = view->Tabs().GetItemRect(0);
    ClickAt(view->Tabs(),
            {(journalTab.left + journalTab.right) / 2, (journalTab.top + journalTab.bottom) / 2});
    EXPECT_NE(dynamic_cast<CViewFamilies*>(view->CurrentView()), nullptr);
    EXPECT_EQ(view->State().currentId, 70000);
    // Closes the window while its view and the list still exist.
    window.Destroy();
}
