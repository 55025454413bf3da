// SPDX-License-Identifier: GPL-3.0-or-later
#include "JournalWindowFixture.h"
#include "core/Text.h"
#include "journal/JournalStores.h"
#include "journal/stores/PointFamilyModel.h"
#include "language/TextIds.h"
#include "platform/MessageBox.h"
#include "platform/TestInput.h"
#include "views/journal/JournalTreeView.h"
#include "views/journal/JournalWin.h"
#include "views/tables/ViewFamilies.h"
#include "views/tables/ViewPoints.h"
#include "visual/LanguageText.h"

#include <functional>
#include <set>

using platform::Rect;

namespace {
platform::Point CentreOf(const Rect& rect) {
    return {(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
}
} // namespace

// Each test starts with the seeded journal open, nothing selected and no point opened. Menus and
// message boxes are answered from the script, so a test queues the choice and the answer before
// the click or key that brings them up.
class NavigationTreeTest : public JournalWindowTest {
protected:
    // Seeding comes first because it destroys and reloads the stores, which should not happen
    // under an open window.
    NavigationTreeTest() {
        SeedJournal();
        OpenJournal();
    }
    CNavigationWin& Tree() { return TreeView().Tree(); }
    // Queue the menu choice before calling this: the menu opens and is answered while these
    // messages are handled.
    void RightClick(TreeItemKey key) {
        const Rect item = Tree().GetItemRect(Tree().FindItem(key));
        platform::test::RightDown(Tree(), {item.left + 10, CentreOf(item).y});
        platform::test::RightUp(Tree(), {item.left + 10, CentreOf(item).y});
        platform::test::Pump();
    }
    std::vector<std::u16string> RootTexts() { return ChildTexts(platform::TVI_ROOT); }
    // Reads one level in the order shown and opens nothing, so a point not opened yet gives an
    // empty list.
    std::vector<std::u16string> ChildTexts(platform::TreeItem parent) {
        std::vector<std::u16string> texts;
        for (platform::TreeItem item = Tree().GetChildItem(parent); item;
             item = Tree().GetNextSiblingItem(item))
            texts.push_back(Tree().GetItemText(item));
        return texts;
    }
    // Gives 0 when the point is not in the tree. The item is looked up on each call because a
    // rebuild may replace it.
    platform::TreeItem Point(int id_point) { return Tree().FindItem({KIND_POINT, id_point}); }
};

// An id cut to 16 bits would turn 70000 into 70000 - 65536 = 4464 and 70001 into 4465. The test
// follows the whole ids from the item data through the state to the table.
TEST_F(NavigationTreeTest, ItemsCarryWholeIdsAboveSixteenBits) {
    EXPECT_EQ((RootTexts()), (std::vector<std::u16string>{u"Linden Grove", u"Heath"}));
    const platform::TreeItem heath = Tree().FindItem({KIND_POINT, 70000});
    ASSERT_NE(heath, 0);
    EXPECT_EQ(TreeItemKeyOf(Tree().GetItemData(heath)), (TreeItemKey{KIND_POINT, 70000}));
    ExpandPoint(70000);
    const platform::TreeItem clover = Tree().GetChildItem(heath);
    EXPECT_EQ(TreeItemKeyOf(Tree().GetItemData(clover)), (TreeItemKey{KIND_FAMILY, 70001}));
    ClickTreeItem({KIND_POINT, 70000});
    EXPECT_EQ(TreeView().State().currentId, 70000);
    EXPECT_EQ(CellAt(Table(), 0, CViewFamilies::kNameColumn), u"Clover");
}

TEST_F(NavigationTreeTest, ContextMenuEntriesFollowTheSelectedKind) {
    struct Case {
        TreeItemKey key;
        int chosen;
        int viewCodeAfter;
    };
    // Entries 3 (change point), 4 (add family), 5 (change family), 7 (add inspection) and 8 (add queen
    // bee) open their forms for the item chosen.
    const Case cases[] = {{{KIND_POINT, 1}, 3, 8},
                          {{KIND_POINT, 1}, 4, 9},
                          {{KIND_FAMILY, 1}, 5, 10},
                          {{KIND_FAMILY, 1}, 7, 11},
                          {{KIND_FAMILY, 1}, 8, 13}};
    // The family cases need Amber's item, which exists once its point has been opened.
    ExpandPoint(1);
    for (const Case& c : cases) {
        script.QueueMenuChoice(c.chosen);
        // The script counts menus over the whole test, so each round compares with the count
        // before it.
        const int menus = script.MenusShown();
        RightClick(c.key);
        EXPECT_EQ(script.MenusShown(), menus + 1);
        // The right click selects the item as well, and the form then opens for that selection.
        EXPECT_EQ(Tree().SelectedKey(), c.key);
        EXPECT_EQ(TreeView().State().viewCode, c.viewCodeAfter) << c.chosen;
        EXPECT_EQ(TreeView().State().currentId, c.key.id) << c.chosen;
        // Back to browsing.
        Journal().SendMsg(UM_NAVIGATE, NAV_NONE, 0);
    }
    // Opening a form asks no question, unlike the delete entries.
    EXPECT_TRUE(script.Boxes().empty());
}

TEST_F(NavigationTreeTest, DeletingAPointAsksAndNoChangesNothing) {
    // Entry 2 deletes the point chosen.
    script.QueueMenuChoice(2);
    script.QueueAnswer(platform::IDNO);
    RightClick({KIND_POINT, 70000});
    ASSERT_EQ(script.Boxes().size(), 1u);
    // Heath has one family, Clover, which has no inspections, hence (1) and (0). No line about
    // queens follows, since Clover has none. The text is Russian because the fixture chose no
    // language and the default is used.
    EXPECT_EQ(text::ToUtf8(script.Boxes()[0].text),
              "Удалить точок «Heath» безвозвратно?\n"
              "Вместе с ним будут удалены его семьи (1) и их осмотры (0).");
    EXPECT_EQ(script.Boxes()[0].caption, LanguageText(text_id::kDeletePoint));
    // The answer No leaves both the model and the tree as they were.
    EXPECT_EQ(GetPointFamilyModel()->GetPoints().count(70000), 1u);
    EXPECT_EQ(RootTexts().size(), 2u);

    script.QueueMenuChoice(2);
    script.QueueAnswer(platform::IDYES);
    RightClick({KIND_POINT, 70000});
    EXPECT_EQ(GetPointFamilyModel()->GetPoints().count(70000), 0u);
    // The point's family goes from the model along with it.
    EXPECT_EQ(GetPointFamilyModel()->GetFamilies().count(70001), 0u);
    EXPECT_EQ(GetPointFamilyModel()->GetPoints().count(1), 1u);
    EXPECT_EQ((RootTexts()), (std::vector<std::u16string>{u"Linden Grove"}));
    platform::test::Pump();
    // Looked at again after more messages, so that a later rebuild cannot bring the point back
    // unnoticed.
    EXPECT_EQ((RootTexts()), (std::vector<std::u16string>{u"Linden Grove"}));
}

TEST_F(NavigationTreeTest, DeletingAFamilyRemovesItsItemAndKeepsTheOthersOpen) {
    // Both points are opened so that the end of the test can tell whether the rebuild opens them
    // again.
    ExpandPoint(1);
    ExpandPoint(70000);
    // Entry 6 deletes the family chosen.
    script.QueueMenuChoice(6);
    script.QueueAnswer(platform::IDYES);
    RightClick({KIND_FAMILY, 2});
    EXPECT_EQ(script.Boxes().at(0).caption, LanguageText(text_id::kDeleteFamily));
    EXPECT_EQ(Tree().FindItem({KIND_FAMILY, 2}), 0);
    platform::test::Pump(); // the rebuild after the events
    EXPECT_EQ(Tree().FindItem({KIND_FAMILY, 2}), 0);
    EXPECT_NE(Tree().FindItem({KIND_FAMILY, 1}), 0);
    EXPECT_TRUE(Tree().IsExpanded(Tree().FindItem({KIND_POINT, 1})));
    EXPECT_TRUE(Tree().IsExpanded(Tree().FindItem({KIND_POINT, 70000})));
}

TEST_F(NavigationTreeTest, RebuildKeepsTheSelectedItemAndTheOpenedPoints) {
    ExpandPoint(1);
    ClickTreeItem({KIND_FAMILY, 1});
    // The family goes into the model directly, so the tree hears of it through the model's events
    // alone. The second value, 1, is the point it belongs to.
    GetPointFamilyModel()->AddFamily({}, {u"Dandelion", 1, u"", 0, 0});
    platform::test::Pump();
    EXPECT_EQ(Tree().SelectedKey(), (TreeItemKey{KIND_FAMILY, 1}));
    EXPECT_TRUE(Tree().IsExpanded(Tree().FindItem({KIND_POINT, 1})));
    // The rebuild must not pass through an empty selection that would leave the points table on
    // the right.
    EXPECT_EQ(TreeView().State().currentId, 1);
    EXPECT_EQ(TreeView().State().viewCode, VIEW_INSPECTIONS);
}

TEST_F(NavigationTreeTest, KeyboardContextMenuOpensAtTheSelectionOrAtTheTop) {
    Tree().SetFocus();
    platform::test::Pump();
    // The entries used in these tests start at 1, so 0 opens the menu and nothing follows; the
    // single box counted below confirms it.
    script.QueueMenuChoice(0);
    platform::test::Key(platform::VK_APPS);
    EXPECT_EQ(script.MenusShown(), 1);

    ClickTreeItem({KIND_POINT, 1});
    Tree().SetFocus();
    script.QueueMenuChoice(2);
    script.QueueAnswer(platform::IDNO);
    // The codes of the function keys follow one another, so F1 + 9 is F10; with Shift it opens the
    // context menu like the menu key.
    platform::test::Key(platform::VK_F1 + 9, 0, platform::MOD_SHIFT);
    EXPECT_EQ(script.MenusShown(), 2);
    ASSERT_EQ(script.Boxes().size(), 1u);
    // Position 0 means that the text begins with this line; the counts after it are not compared
    // here.
    EXPECT_EQ(text::ToUtf8(script.Boxes()[0].text).find("Удалить точок «Linden Grove» безвозвратно?\n"), 0u);
}

TEST_F(NavigationTreeTest, RenameTakesOnlyANewNonEmptyName) {
    struct Case {
        std::u16string typed;
        bool cancelled;
        std::u16string expected;
    };
    // The cases run one after another on the same point. The first three have to leave Heath in
    // place, by an empty text, an unchanged one and a cancelled edit; the last one changes the
    // name.
    const Case cases[] = {{u"", false, u"Heath"},
                          {u"Heath", false, u"Heath"},
                          {u"Moor", true, u"Heath"},
                          {u"Upper Heath", false, u"Upper Heath"}};
    // The outcome of the label edit as the tree reports it to the journal window.
    for (const Case& c : cases) {
        const platform::TreeItem item = Tree().FindItem({KIND_POINT, 70000});
        // Hands over the result of an edit without opening the editor; the next test goes through
        // the editor itself.
        Tree().Rename({item, c.typed, c.cancelled});
        platform::test::Pump();
        EXPECT_EQ(GetPointFamilyModel()->GetPoint(70000).name, c.expected) << text::ToUtf8(c.typed);
        // The tree is compared as well as the model, so a refused text must not stay visible in
        // the label.
        EXPECT_EQ(Tree().GetItemText(Tree().FindItem({KIND_POINT, 70000})), c.expected);
    }
}

// The same rules through the keys a user presses: F2 opens the label editor with the name selected,
// Enter takes the text, Escape drops it.
TEST_F(NavigationTreeTest, RenameByTypedKeysTakesOnlyANewNonEmptyName) {
    struct Case {
        bool erase; // Backspace first, removing the selected name
        std::u16string typed;
        int endKey;
        std::u16string expected;
    };
    // In the second case nothing is erased or typed, so Enter hands back the old name. In the
    // third, Escape drops a text that would otherwise be accepted.
    const Case cases[] = {{true, u"", platform::VK_RETURN, u"Heath"},
                          {false, u"", platform::VK_RETURN, u"Heath"},
                          {true, u"Moor", platform::VK_ESCAPE, u"Heath"},
                          {true, u"Upper Heath", platform::VK_RETURN, u"Upper Heath"}};
    // Selecting once is enough: every round checks at its end that the point is still selected.
    ClickTreeItem({KIND_POINT, 70000});
    for (const Case& c : cases) {
        Tree().SetFocus();
        platform::test::Pump();
        // F1 + 1 is F2. The messages are pumped before typing so that the editor is open and
        // receives the keys.
        platform::test::Key(platform::VK_F1 + 1);
        platform::test::Pump();
        if (c.erase)
            platform::test::Key(platform::VK_BACK);
        platform::test::Type(c.typed);
        platform::test::Key(c.endKey);
        platform::test::Pump();
        EXPECT_EQ(GetPointFamilyModel()->GetPoint(70000).name, c.expected) << text::ToUtf8(c.typed);
        EXPECT_EQ(Tree().GetItemText(Tree().FindItem({KIND_POINT, 70000})), c.expected);
        EXPECT_EQ(Tree().SelectedKey(), (TreeItemKey{KIND_POINT, 70000}));
    }
}

// A click on the tree's empty space, or Escape, selects nothing: the points table comes back, and the
// menu there adds a point.
TEST_F(NavigationTreeTest, EmptySpaceAndEscapeSelectNothing) {
    const platform::Point empty{100, Tree().GetClientRect().bottom - 10};
    // Makes sure that the place chosen hits no item; on an item the click would select it.
    ASSERT_EQ(Tree().HitTest(empty), 0);
    ExpandPoint(1);
    const struct {
        const char* what;
        std::function<void()> deselect;
    } ways[] = {
        {"a click on empty space", [&] { ClickAt(Tree(), empty); }},
        {"Escape",
         [&] {
             platform::test::Key(platform::VK_ESCAPE);
             platform::test::Pump();
         }},
    };
    for (const auto& way : ways) {
        // Each way starts from a selected family, so the points table seen afterwards comes from
        // the deselection.
        ClickTreeItem({KIND_FAMILY, 1});
        EXPECT_EQ(TreeView().State().viewCode, VIEW_INSPECTIONS) << way.what;
        way.deselect();
        // An empty key stands for no selection.
        EXPECT_EQ(Tree().SelectedKey(), TreeItemKey{}) << way.what;
        EXPECT_EQ(TreeView().State().viewCode, VIEW_POINTS) << way.what;
        EXPECT_NE(dynamic_cast<CViewPoints*>(Current()), nullptr) << way.what;
    }

    // A point is selected first, to show that the right click on empty space drops the selection
    // before the menu is used.
    ClickTreeItem({KIND_POINT, 1});
    // Entry 1 adds a point.
    script.QueueMenuChoice(1);
    platform::test::RightDown(Tree(), empty);
    platform::test::RightUp(Tree(), empty);
    platform::test::Pump();
    EXPECT_EQ(script.MenusShown(), 1);
    EXPECT_EQ(Tree().SelectedKey(), TreeItemKey{});
    EXPECT_EQ(TreeView().State().viewCode, 7); // the add-point form
}

// The tree keeps the keyboard after a click and after an arrow key, so its keys work at once: F2
// renames, the menu key opens the menu, Tab and Enter give the keyboard to the view on the right.
TEST_F(NavigationTreeTest, TheTreeKeepsTheKeyboardUntilTabOrEnter) {
    ClickTreeItem({KIND_POINT, 1});
    EXPECT_TRUE(Tree().HasFocus());
    // Point 1 is still closed, so the next item down is Heath. Were it open, the key would reach
    // Amber first.
    platform::test::Key(platform::VK_DOWN);
    platform::test::Pump();
    EXPECT_EQ(Tree().SelectedKey(), (TreeItemKey{KIND_POINT, 70000}));
    EXPECT_EQ(CellAt(Table(), 0, CViewFamilies::kNameColumn), u"Clover");
    EXPECT_TRUE(Tree().HasFocus());

    platform::test::Key(platform::VK_F1 + 1);
    platform::test::Pump();
    platform::test::Key(platform::VK_BACK);
    platform::test::Type(u"Moorland");
    platform::test::Key(platform::VK_RETURN);
    platform::test::Pump();
    EXPECT_EQ(GetPointFamilyModel()->GetPoint(70000).name, u"Moorland");
    // The label editor had the keyboard while the name was typed; it has to come back to the tree
    // when the editor closes.
    EXPECT_TRUE(Tree().HasFocus());

    script.QueueMenuChoice(0);
    platform::test::Key(platform::VK_APPS);
    EXPECT_EQ(script.MenusShown(), 1);

    // Asks for the table at each call, because the view on the right changes from families to
    // inspections between the two uses.
    const auto viewHasKeyboard = [&] { return Table().GridWindow().HasFocus(); };
    platform::test::Key(platform::VK_TAB);
    platform::test::Pump();
    EXPECT_TRUE(viewHasKeyboard());

    // Enter on a family: its inspections, with the keyboard.
    ExpandPoint(70000);
    // The click already shows the inspections and brings the keyboard back to the tree, so what
    // Enter adds is the move of the keyboard to the right.
    ClickTreeItem({KIND_FAMILY, 70001});
    EXPECT_TRUE(Tree().HasFocus());
    platform::test::Key(platform::VK_RETURN);
    platform::test::Pump();
    EXPECT_EQ(TreeView().State().viewCode, VIEW_INSPECTIONS);
    EXPECT_TRUE(viewHasKeyboard());
}

// Delete asks first, saying what goes with the record and what stays.
TEST_F(NavigationTreeTest, DeleteAsksSayingWhatGoesWithTheRecord) {
    ExpandPoint(1);
    ClickTreeItem({KIND_POINT, 1});
    script.QueueAnswer(platform::IDNO);
    platform::test::Key(platform::VK_DELETE);
    ASSERT_EQ(script.Boxes().size(), 1u);
    // The numbers come from the seeded rows: the families Amber and Birch make 2, their
    // inspections 2 + 1 = 3, and the one queen belongs to Amber.
    EXPECT_EQ(text::ToUtf8(script.Boxes()[0].text),
              "Удалить точок «Linden Grove» безвозвратно?\n"
              "Вместе с ним будут удалены его семьи (2) и их осмотры (3).\n"
              "Матки этих семей (1) останутся в журнале без семьи.");
    EXPECT_EQ(script.Boxes()[0].caption, LanguageText(text_id::kDeletePoint));
    EXPECT_EQ(GetPointFamilyModel()->GetPoints().count(1), 1u);

    ClickTreeItem({KIND_FAMILY, 2});
    script.QueueAnswer(platform::IDYES);
    platform::test::Key(platform::VK_DELETE);
    // The script keeps the boxes of the whole test, so the second question is at index 1.
    ASSERT_EQ(script.Boxes().size(), 2u);
    // Birch has one inspection and no queen, so the line about queens is left out.
    EXPECT_EQ(text::ToUtf8(script.Boxes()[1].text),
              "Удалить семью «Birch» безвозвратно?\nВместе с ней будут удалены её осмотры (1).");
    EXPECT_EQ(script.Boxes()[1].caption, LanguageText(text_id::kDeleteFamily));
    EXPECT_EQ(GetPointFamilyModel()->GetFamilies().count(2), 0u);
    EXPECT_EQ(Tree().FindItem({KIND_FAMILY, 2}), 0);
    EXPECT_TRUE(Tree().HasFocus());
}

// A point's families go into the tree when the point is first opened; until then it shows its expand
// sign. Opened by a click on the sign or by the Right arrow, its families are there to walk to, rename
// and delete like any other.
TEST_F(NavigationTreeTest, APointsFamiliesAreInsertedWhenItIsFirstOpened) {
    // No child item and yet pending children: the sign is shown although the families have not
    // been inserted.
    for (int id_point : {1, 70000}) {
        EXPECT_EQ(Tree().GetChildItem(Point(id_point)), 0) << id_point;
        EXPECT_TRUE(Tree().HasPendingChildren(Point(id_point))) << id_point;
    }
    SaveShot("tree-points-not-opened.png");

    const Rect linden = Tree().GetItemRect(Point(1));
    ClickAt(Tree(), {linden.left - 10, CentreOf(linden).y}); // the sign, left of the label
    EXPECT_TRUE(Tree().IsExpanded(Point(1)));
    EXPECT_EQ(ChildTexts(Point(1)), (std::vector<std::u16string>{u"Amber", u"Birch"}));
    // Opening one point leaves the other unfilled.
    EXPECT_TRUE(Tree().HasPendingChildren(Point(70000)));

    ClickTreeItem({KIND_POINT, 70000});
    // On a closed point the Right arrow opens it and the selection stays; the second press moves
    // to its first family.
    platform::test::Key(platform::VK_RIGHT);
    platform::test::Pump();
    EXPECT_TRUE(Tree().IsExpanded(Point(70000)));
    EXPECT_EQ(ChildTexts(Point(70000)), std::vector<std::u16string>{u"Clover"});
    platform::test::Key(platform::VK_RIGHT);
    platform::test::Pump();
    EXPECT_EQ(Tree().SelectedKey(), (TreeItemKey{KIND_FAMILY, 70001}));
    EXPECT_EQ(TreeView().State().viewCode, VIEW_INSPECTIONS);
    EXPECT_EQ(TreeView().State().currentId, 70001);
    SaveShot("tree-points-opened.png");

    platform::test::Key(platform::VK_F1 + 1);
    platform::test::Pump();
    platform::test::Key(platform::VK_BACK);
    platform::test::Type(u"Red Clover");
    platform::test::Key(platform::VK_RETURN);
    platform::test::Pump();
    EXPECT_EQ(GetPointFamilyModel()->GetFamily(70001).name, u"Red Clover");
    EXPECT_EQ(ChildTexts(Point(70000)), std::vector<std::u16string>{u"Red Clover"});

    script.QueueAnswer(platform::IDYES);
    platform::test::Key(platform::VK_DELETE);
    platform::test::Pump();
    EXPECT_EQ(GetPointFamilyModel()->GetFamilies().count(70001), 0u);
    EXPECT_EQ(Tree().FindItem({KIND_FAMILY, 70001}), 0);
    // The selection must not go on naming the deleted family.
    EXPECT_NE(Tree().SelectedKey(), (TreeItemKey{KIND_FAMILY, 70001}));
    // Rebuilt: the point without families shows no sign, the opened one stays open.
    EXPECT_FALSE(Tree().HasPendingChildren(Point(70000)));
    EXPECT_EQ(Tree().GetChildItem(Point(70000)), 0);
    EXPECT_TRUE(Tree().IsExpanded(Point(1)));
    EXPECT_EQ(ChildTexts(Point(1)), (std::vector<std::u16string>{u"Amber", u"Birch"}));
}

// A family shown from a table row is selected in the tree even when its point was never opened: the
// point opens with its families, the others stay as they were.
TEST_F(NavigationTreeTest, ShowInTreeOpensThePointOfAFamilyNotYetInserted) {
    ClickTreeItem({KIND_POINT, 70000});
    // The table on the right already lists Clover while the tree has no item for it, which is the
    // state this test needs.
    ASSERT_TRUE(Tree().HasPendingChildren(Point(70000)));
    Table().GridWindow().SetFocus();
    // Home goes to the first row, Clover, and Enter shows that family in the tree.
    platform::test::Key(platform::VK_HOME);
    platform::test::Key(platform::VK_RETURN);
    platform::test::Pump();
    EXPECT_EQ(Tree().SelectedKey(), (TreeItemKey{KIND_FAMILY, 70001}));
    EXPECT_TRUE(Tree().IsExpanded(Point(70000)));
    EXPECT_EQ(ChildTexts(Point(70000)), std::vector<std::u16string>{u"Clover"});
    EXPECT_EQ(TreeView().State().viewCode, VIEW_INSPECTIONS);
    EXPECT_TRUE(Tree().HasPendingChildren(Point(1)));
    EXPECT_FALSE(Tree().IsExpanded(Point(1)));
}

// After journal events and after a reload from the file the tree is rebuilt: opened points are filled
// again, the others wait with their sign, and a family selected under a point the user closed stays
// selected.
TEST_F(NavigationTreeTest, RebuildsAfterEventsAndReloadsKeepLazyPointsAndTheSelection) {
    // The changes run in this order and add up: the checks after the loop expect the results of
    // all three. Dandelion and Meadow are still there after the reload, so adding them through the
    // model also wrote them to the file.
    const struct {
        const char* what;
        std::function<void()> change;
    } changes[] = {
        {"a family added",
         [] {
             GetPointFamilyModel()->AddFamily({}, {u"Dandelion", 70000, u"", 0, 0});
         }},
        {"a point added",
         [] {
             GetPointFamilyModel()->AddPoint({}, {u"Meadow", 0, u""});
         }},
        {"a reload",
         [this] {
             // The new name is written to the file alone, so the tree can get it only through the
             // reload.
             Sql(u"UPDATE families SET name = 'Birch II' WHERE id_family = 2");
             ReloadJournalStores();
         }},
    };
    ExpandPoint(1);
    ClickTreeItem({KIND_FAMILY, 2});
    // Closes the point again with its families already inserted, leaving the selected family out
    // of sight.
    Tree().Expand(Point(1), false);
    for (const auto& change : changes) {
        change.change();
        platform::test::Pump();
        EXPECT_EQ(Tree().SelectedKey(), (TreeItemKey{KIND_FAMILY, 2})) << change.what;
        EXPECT_EQ(TreeView().State().viewCode, VIEW_INSPECTIONS) << change.what;
        EXPECT_EQ(TreeView().State().currentId, 2) << change.what;
        // Point 1 is filled again although it is closed: it had been opened before, and the
        // selected family needs its item.
        EXPECT_FALSE(Tree().HasPendingChildren(Point(1))) << change.what;
        // Heath was never opened, so it stays unfilled even after a family was added to it.
        EXPECT_TRUE(Tree().HasPendingChildren(Point(70000))) << change.what;
        EXPECT_EQ(Tree().GetChildItem(Point(70000)), 0) << change.what;
    }
    EXPECT_EQ(RootTexts(), (std::vector<std::u16string>{u"Linden Grove", u"Heath", u"Meadow"}));
    // The id given to Meadow is not known here, so its item is reached as the one after Heath.
    EXPECT_FALSE(Tree().HasPendingChildren(Tree().GetNextSiblingItem(Point(70000)))); // no families
    EXPECT_EQ(ChildTexts(Point(1)), (std::vector<std::u16string>{u"Amber", u"Birch II"}));
    ExpandPoint(70000);
    // The families are read when the point is opened, so the one added while it was closed is
    // among them.
    EXPECT_EQ(ChildTexts(Point(70000)), (std::vector<std::u16string>{u"Clover", u"Dandelion"}));
}
