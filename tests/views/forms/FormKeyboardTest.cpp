// SPDX-License-Identifier: GPL-3.0-or-later
#include "FormFixture.h"
#include "core/SettingsKeys.h"
#include "journal/stores/PointFamilyModel.h"
#include "platform/Registry.h"
#include "platform/TestInput.h"
#include "views/forms/FamilyForms.h"
#include "views/forms/InspectForms.h"
#include "views/forms/PointForms.h"
#include "views/forms/QueenBeeForms.h"
#include "views/journal/JournalTreeView.h"
#include "views/journal/JournalWin.h"
#include "views/tables/ViewTable.h"

using Point = CAddChangePointView;

namespace {
constexpr int kSave = CFormWindow::kSaveButton;
constexpr int kCancel = CFormWindow::kCancelButton;
} // namespace

class FormKeyboardTest : public FormTest {
protected:
    // Each test starts in an empty add-point form with the focus on the name row. A test that
    // needs another start cancels this form first.
    void SetUp() override {
        SeedJournal();
        OpenJournal();
        ClickTableButton(CViewTable::kAddButton);
        ASSERT_NE(CurrentAs<CAddPointView>(), nullptr);
    }
    // The pointer belongs to the form now open, so fetch it again after another form has been
    // opened.
    platform::Window* Button(int id) { return Form().FormWindow().Strip().Find(id); }
    // Where the keys go: the focused row of the form, or a button (row 0).
    std::pair<int, platform::Window*> Stop() {
        // The pair keeps all stops apart: rows share the form's window and differ by id, while the
        // buttons share row 0 and differ by window.
        platform::Window* focused = platform::Window::FocusedWindow();
        return {focused == &Form().FormWindow() ? FocusedRowId() : 0, focused};
    }
    void Press(int key, unsigned modifiers = 0) {
        platform::test::Key(key, 0, modifiers);
        platform::test::Pump();
    }
};

TEST_F(FormKeyboardTest, TabAndShiftTabWalkEveryRowAndBothButtonsRoundAndRound) {
    platform::Window* form = &Form().FormWindow();
    EXPECT_EQ(Stop(), std::make_pair(Point::kNameRow, form));
    // Starting from the name, five Tabs pass the two other rows and both buttons and end on the
    // name again, which proves the wrap at the end.
    const std::pair<int, platform::Window*> forward[] = {
        {Point::kNoteRow, form}, {Point::kUserFieldRow, form}, {0, Button(kSave)},
        {0, Button(kCancel)},    {Point::kNameRow, form},
    };
    for (const auto& stop : forward) {
        Press(platform::VK_TAB);
        EXPECT_EQ(Stop(), stop);
    }
    // The forward walk ended on the name row, so the first Shift+Tab must wrap backwards to
    // cancel.
    const std::pair<int, platform::Window*> backward[] = {
        {0, Button(kCancel)},
        {0, Button(kSave)},
        {Point::kUserFieldRow, form},
        {Point::kNoteRow, form},
    };
    for (const auto& stop : backward) {
        Press(platform::VK_TAB, platform::MOD_SHIFT);
        EXPECT_EQ(Stop(), stop);
    }
}

TEST_F(FormKeyboardTest, HiddenRowsAreSkipped) {
    ClickFormButton(kCancel);
    ExpectBrowsingView();
    // Written while no form is open; the add form opened next is built without the note row
    // showing.
    platform::WriteRegistryValue(u"unchecked", kPointViewSettingsKey, u"check_note");
    ClickTableButton(CViewTable::kAddButton);
    Press(platform::VK_TAB);
    // From the name, one Tab reaches the user field and one Shift+Tab returns, so the hidden note
    // is passed over in both directions.
    EXPECT_EQ(FocusedRowId(), Point::kUserFieldRow);
    Press(platform::VK_TAB, platform::MOD_SHIFT);
    EXPECT_EQ(FocusedRowId(), Point::kNameRow);
}

TEST_F(FormKeyboardTest, EnterBreaksALineInATextRowAndSavesInTheLastRow) {
    platform::test::Type(u"Hill");
    Press(platform::VK_TAB);
    platform::test::Type(u"a");
    // Sent with its character, as a keyboard would deliver it, where Press sends the key alone.
    // The note must still gain a single "\n", with no "\r" left in it.
    platform::test::Key(platform::VK_RETURN, u'\r');
    platform::test::Type(u"b");
    Press(platform::VK_TAB);
    platform::test::Type(u"12");
    EXPECT_EQ(RowValue(Point::kNoteRow), u"a\nb");
    // The user field is the last row of this form, so Enter has no row to move on to and saves.
    Press(platform::VK_RETURN, 0);
    ExpectBrowsingView();
    const auto points = GetPointFamilyModel()->GetPoints();
    ASSERT_EQ(points.size(), 3u);
    // The points are ordered by id and the new one has the highest, so it is the last entry.
    EXPECT_EQ(points.rbegin()->second.name, u"Hill");
    EXPECT_EQ(points.rbegin()->second.note, u"a\nb");
}

TEST_F(FormKeyboardTest, EnterOnAFocusedButtonPressesItAndEscapeCancelsFromAButtonToo) {
    platform::test::Type(u"Brook");
    Press(platform::VK_TAB, platform::MOD_SHIFT); // cancel
    Press(platform::VK_TAB, platform::MOD_SHIFT); // save
    ASSERT_EQ(platform::Window::FocusedWindow(), Button(kSave));
    Press(platform::VK_RETURN);
    ExpectBrowsingView();
    EXPECT_EQ(GetPointFamilyModel()->GetPoints().size(), 3u);

    ClickTableButton(CViewTable::kAddButton);
    // A name is typed so that the form would have something to store; the count of 3 afterwards
    // shows that Escape dropped it.
    platform::test::Type(u"Not kept");
    Press(platform::VK_TAB, platform::MOD_SHIFT);
    ASSERT_EQ(platform::Window::FocusedWindow(), Button(kCancel));
    Press(platform::VK_ESCAPE);
    ExpectBrowsingView();
    EXPECT_EQ(GetPointFamilyModel()->GetPoints().size(), 3u);
}

// Enter in a one-line row (a name, a number, a list, a user field) moves on to the next row; only a
// note takes the line break.
TEST_F(FormKeyboardTest, EnterMovesOnFromAOneLineRowAndBreaksTheLineOnlyInANote) {
    using Family = CAddChangeFamilyView;
    using Inspect = CAddChangeInspectView;
    using Queen = CAddChangeQueenBeeView;
    // One form and one of its rows. The action and id go into the navigate message, and a null
    // text means that nothing is typed before Enter.
    struct Case {
        int action;
        int id;
        int row;
        const char16_t* typed;
        int next; // 0: the row keeps the focus and takes the line break
    };
    // The rows with next 0 are the three notes. The family's first user field leads to a second
    // one, and the inspection's user field leads to the first row of a block further down.
    const Case cases[] = {
        {NAV_ADD_POINT, 0, Point::kNameRow, u"Hill", Point::kNoteRow},
        {NAV_ADD_POINT, 0, Point::kNoteRow, u"a", 0},
        {NAV_ADD_FAMILY, 1, Family::kNameRow, u"Hill", Family::kTypeRow},
        {NAV_ADD_FAMILY, 1, Family::kTypeRow, nullptr, Family::kNoteRow},
        {NAV_ADD_FAMILY, 1, Family::kNoteRow, u"a", 0},
        {NAV_ADD_FAMILY, 1, Family::kUserFieldRow, nullptr, Family::kUserFieldRow + 1},
        {NAV_CHANGE_INSPECT, 1, Inspect::kFrameRow, u"5", Inspect::kStrengthRow},
        {NAV_CHANGE_INSPECT, 1, Inspect::kNoteRow, u"a", 0},
        {NAV_CHANGE_INSPECT, 1, Inspect::kUserFieldRow, u"rain", Inspect::BlockRow(1, 0)},
        {NAV_ADD_QUEEN_BEE, 1, Queen::kNameRow, u"Hill", Queen::kDateRow},
        {NAV_ADD_QUEEN_BEE, 1, Queen::kFertRow, u"mated", Queen::kLivingRow},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.action << " row " << c.row);
        // Every case opens its own form and ends by cancelling it, so nothing is stored and the
        // next case starts from a table. The first one replaces the form that SetUp left open.
        Journal().SendMsg(UM_NAVIGATE, c.action, c.id);
        platform::test::Pump();
        ClickRow(c.row);
        if (c.typed)
            platform::test::Type(c.typed);
        // Read after typing and before Enter, so the comparison below shows what Enter alone did
        // to the row.
        const std::u16string before = RowValue(c.row);
        Press(platform::VK_RETURN);
        // Enter must not have saved and closed the form, as it does in a last row.
        ASSERT_NE(dynamic_cast<CAddChangeView*>(Current()), nullptr);
        EXPECT_EQ(FocusedRowId(), c.next ? c.next : c.row);
        // A note holding "a" becomes "a\n", while a name row keeps "Hill" as it was.
        EXPECT_EQ(RowValue(c.row), c.next ? before : before + u"\n");
        ClickFormButton(kCancel);
        ExpectBrowsingView();
    }
}

TEST_F(FormKeyboardTest, ANameEnteredWithEnterIsStoredWithoutALineBreak) {
    ClickFormButton(kCancel);
    ExpectBrowsingView();
    Journal().SendMsg(UM_NAVIGATE, NAV_ADD_FAMILY, 1);
    platform::test::Pump();
    platform::test::Type(u"Hill");
    Press(platform::VK_RETURN); // on to the type
    Press(platform::VK_RETURN); // the note
    platform::test::Type(u"calm");
    // Enter would break the line in the note, so Tab is used to leave it. The second Tab goes past
    // the first user field to the last one.
    Press(platform::VK_TAB);
    Press(platform::VK_TAB);
    platform::test::Type(u"Buckfast");
    Press(platform::VK_RETURN); // the last row saves
    // Saving a new family leads on to an inspection form for it and not back to a table, so
    // ExpectBrowsingView would fail here.
    ASSERT_TRUE(platform::test::PumpUntil([this] { return CurrentAs<CAddInspectView>() != nullptr; }));
    const auto families = GetPointFamilyModel()->GetFamiliesOfPoint(1);
    ASSERT_EQ(families.size(), 3u);
    EXPECT_EQ(families.rbegin()->second.name, u"Hill");
    EXPECT_EQ(families.rbegin()->second.note, u"calm");
    // The tree has its own copy of the name as a label, so it is checked apart from the store.
    CNavigationWin& tree = TreeView().Tree();
    EXPECT_EQ(tree.GetItemText(tree.FindItem({KIND_FAMILY, families.rbegin()->first})), u"Hill");
}
