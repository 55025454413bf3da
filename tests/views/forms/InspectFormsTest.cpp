// SPDX-License-Identifier: GPL-3.0-or-later
#include "views/forms/InspectForms.h"

#include "FormFixture.h"
#include "core/Clock.h"
#include "core/Date.h"
#include "core/SettingsKeys.h"
#include "core/Text.h"
#include "journal/stores/HousingModel.h"
#include "journal/stores/InspectModel.h"
#include "language/TextIds.h"
#include "platform/MessageBox.h"
#include "platform/Registry.h"
#include "platform/TestInput.h"
#include "views/dialogs/AddHousingDialog.h"
#include "views/journal/JournalTreeView.h"
#include "views/tables/ViewInspect.h"
#include "views/tables/ViewTable.h"
#include "visual/LanguageText.h"

#include <algorithm>
#include <ctime>

using Inspect = CAddChangeInspectView;

namespace {
// Tests the add and change forms of an inspection, with their repeating housing blocks, and the
// period of the inspections table they return to. The fixture seeds and opens the journal; a test
// then goes through the tree to a family's table, opens a form with a table button, types, saves
// and reads the result back from the stores. Dialog actions and message box answers are queued in
// script before the click that needs them. The last two tests replace the clock to move the
// program from one day to another.
constexpr int kSave = CFormWindow::kSaveButton;

// Turns a block number, counted from 1, and a row inside the block into a form row id. Row 0 is
// the block's header: it carries the housing's name as caption and the button that removes the
// block.
int Block(int n, int row) {
    return Inspect::BlockRow(n, row);
}

// The next add-housing dialog picks the page, types the name and clicks OK.
platform::DialogScript::DialogAction PickHousing(int page, std::u16string name,
                                                 std::u16string* selected = nullptr) {
    // The action runs later, when the dialog opens, so page and name are captured by value. The
    // selected pointer is captured as it is, and its target must still exist then.
    return [page, name, selected](platform::Window& window) {
        auto& dialog = dynamic_cast<CAddHousingDialog&>(window);
        ChooseHousingPage(dialog, page);
        TypeHousingName(dialog, name);
        // Read before OK, while the dialog still has its list; it tells which entry the typed name
        // found.
        if (selected)
            *selected = dialog.List().GetItemText(dialog.List().GetCurSel());
        return ClickHousingOk(dialog);
    };
}
} // namespace

class InspectFormTest : public FormTest {
protected:
    void SetUp() override {
        // Two free housings, "Hive 7" (5) and "Hive 8" (6).
        Sql(u"INSERT INTO housings(id_housing,name,id_family,type_housing,type_frame,is_delete) "
            u"VALUES (5,'Hive 7',0,1,1,0),(6,'Hive 8',0,1,1,0)");
        SeedJournal();
        OpenJournal();
    }
    // The inspections table of the family, as the tree shows it.
    void ShowInspectionsOf(int id_family, int id_point) {
        // The family's node is reached through its point, so the point is opened first.
        ExpandPoint(id_point);
        ClickTreeItem({KIND_FAMILY, id_family});
    }
    void ClickInspectionRow(int id_journal) {
        // A click needs the row's position while the tests know the inspection's id, so the drawn
        // rows are searched in their present order. An inspection outside the table's period has
        // no row and ends in the failure below.
        const auto& rows = Table().GridWindow().Grid().Drawer().Rows();
        for (std::size_t i = 0; i < rows.size(); ++i)
            if (rows[i]->id == id_journal)
                return ClickTableRow(static_cast<int>(i));
        FAIL() << "no row of inspection " << id_journal;
    }
};

// Fills the form by keyboard alone and adds one block of each kind. The recorded housing must be
// stored by its id, the other by its name with id 0.
TEST_F(InspectFormTest, AddInspectionWithAnExistingHousingAndOneWithoutRecord) {
    ShowInspectionsOf(2, 1);
    ClickTableButton(CViewTable::kAddButton);
    ASSERT_NE(CurrentAs<CAddInspectView>(), nullptr);
    // An add form has no record of its own yet; its RecordId is the family it adds to.
    EXPECT_EQ(Form().RecordId(), 2);
    EXPECT_EQ(TreeView().State().viewCode, 11);
    EXPECT_EQ(FocusedRowId(), Inspect::kDateRow);
    // Taken from the form instead of the clock, so the comparison after the save holds even if
    // midnight passes during the test.
    const std::u16string day = RowValue(Inspect::kDateRow); // today, as the calendar starts
    platform::test::Key(platform::VK_TAB);
    platform::test::Type(u"10");
    platform::test::Key(platform::VK_TAB);
    platform::test::Type(u"7");
    platform::test::Key(platform::VK_TAB);
    platform::test::Key(platform::VK_DOWN); // queen present
    platform::test::Key(platform::VK_TAB);
    platform::test::Type(u"2");

    std::u16string found;
    // The lower-case "hive 8" must find "Hive 8", so the search ignores case.
    script.QueueDialog(PickHousing(CAddHousingDialog::PAGE_EXISTING, u"hive 8", &found));
    ClickSectionButton(Inspect::kHousingsRow);
    EXPECT_EQ(found, u"Hive 8");
    EXPECT_EQ(Form().Form().ItemCaption(Block(1, 0)), u"Hive 8");
    // The caret waits in the new block's honey row.
    EXPECT_EQ(FocusedRowId(), Block(1, Inspect::kBlockHoney));
    platform::test::Type(u"5");
    script.QueueDialog(PickHousing(CAddHousingDialog::PAGE_UNRECORDED, u"Nucleus A"));
    ClickSectionButton(Inspect::kHousingsRow);
    EXPECT_EQ(Form().Form().ItemCaption(Block(2, 0)), u"Nucleus A");
    TypeInto(Block(2, Inspect::kBlockBrood), u"3");
    // Adding the second block must not disturb what was typed into the first block or the rows
    // above.
    EXPECT_EQ(RowValue(Block(1, Inspect::kBlockHoney)), u"5");
    EXPECT_EQ(RowValue(Inspect::kFrameRow), u"10");
    ClickFormButton(kSave);
    ExpectBrowsingView();

    const auto inspections = GetInspectModel()->GetInspectionsOfFamily(2);
    ASSERT_EQ(inspections.size(), 2u);
    // The entries are ordered by id, so the last one is the inspection just added; the other was
    // there before.
    const int id_journal = inspections.rbegin()->first;
    const InspectInfo& inspect = inspections.rbegin()->second;
    EXPECT_EQ(inspect.date, ParseDate(day));
    EXPECT_EQ(inspect.frame, 10);
    EXPECT_EQ(inspect.strength, 7);
    EXPECT_EQ(inspect.is_queen_bee, 1);
    EXPECT_EQ(inspect.wax, 2);
    const auto housings = GetInspectModel()->GetInspectHousings(id_journal);
    ASSERT_EQ(housings.size(), 2u);
    EXPECT_EQ(housings[0].id_housing, 6);
    EXPECT_EQ(housings[0].honey, 5);
    // Id 0 says that the block refers to no stored housing; the name is all that identifies it.
    EXPECT_EQ(housings[1].id_housing, 0);
    EXPECT_EQ(housings[1].name, u"Nucleus A");
    EXPECT_EQ(housings[1].brood, 3);
}

// Blocks are numbered without gaps, so removing the first one moves the second into its rows. The
// values must move along with the caption.
TEST_F(InspectFormTest, RemovingAHousingBlockAsksFirstAndLaterBlocksKeepTheirValues) {
    ShowInspectionsOf(2, 1);
    ClickTableButton(CViewTable::kAddButton);
    for (const char16_t* name : {u"A", u"B"}) {
        script.QueueDialog(PickHousing(CAddHousingDialog::PAGE_UNRECORDED, name));
        ClickSectionButton(Inspect::kHousingsRow);
    }
    // The two honey values differ, so a value left behind in block 1 would show as 1 where 2 is
    // expected.
    TypeInto(Block(1, Inspect::kBlockHoney), u"1");
    TypeInto(Block(2, Inspect::kBlockHoney), u"2");
    TypeInto(Block(2, Inspect::kBlockBrood), u"9");

    // With No, both blocks stay where they are.
    script.QueueAnswer(platform::IDNO);
    ClickSectionButton(Block(1, 0));
    ASSERT_EQ(script.Boxes().size(), 1u);
    EXPECT_EQ(script.Boxes()[0].text, LanguageText(text_id::kDeleteQuestion) + u" 'A'.");
    EXPECT_EQ(Form().Form().ItemCaption(Block(2, 0)), u"B");

    script.QueueAnswer(platform::IDYES);
    ClickSectionButton(Block(1, 0));
    // B is now block 1 with its honey 2 and brood 9, and the rows of block 2 have no caption any
    // more.
    EXPECT_EQ(Form().Form().ItemCaption(Block(1, 0)), u"B");
    EXPECT_EQ(RowValue(Block(1, Inspect::kBlockHoney)), u"2");
    EXPECT_EQ(RowValue(Block(1, Inspect::kBlockBrood)), u"9");
    EXPECT_EQ(Form().Form().ItemCaption(Block(2, 0)), u"");
    ASSERT_EQ(CurrentAs<CAddInspectView>()->Blocks().size(), 1u);
}

TEST_F(InspectFormTest, ChangeInspectionShowsItsBlocksAndKeepsHiddenRows) {
    // Set before the form is opened, so that the form is built with this setting off. The wax
    // value 3 must still be in its row and come through the save.
    platform::WriteRegistryValue(u"unchecked", kRecordViewSettingsKey, u"check_give_wox");
    // Within the table's period, which starts on 1 January of this year.
    const std::u16string today = text::FormatLocalTime(std::time(nullptr), "%d.%m.%Y");
    Sql(u"UPDATE journal SET date = '" + today + u" 00:00:00' WHERE id_journal = 2");
    // The date was changed in the file only; without the reload the table would go on using the
    // stored copy, and the row to click might be missing.
    ReloadStores();
    ShowInspectionsOf(1, 1);
    ClickInspectionRow(2);
    ClickTableButton(CViewTable::kChangeButton);
    ASSERT_NE(CurrentAs<CChangeInspectView>(), nullptr);
    EXPECT_EQ(Form().RecordId(), 2);
    EXPECT_EQ(RowValue(Inspect::kDateRow), today);
    EXPECT_EQ(RowValue(Inspect::kFrameRow), u"9");
    EXPECT_EQ(RowValue(Inspect::kWaxRow), u"3");
    EXPECT_EQ(Form().Form().ItemCaption(Block(1, 0)), u"Dadant 1");
    EXPECT_EQ(Form().Form().ItemCaption(Block(2, 0)), u"Dadant 2");
    EXPECT_EQ(RowValue(Block(1, Inspect::kBlockHoney)), u"6");
    // A click selects what a cell holds: the typed number replaces it.
    TypeInto(Block(2, Inspect::kBlockHoney), u"4");
    TypeInto(Inspect::kFrameRow, u"11");
    ClickFormButton(kSave);
    ExpectBrowsingView();

    const InspectInfo inspect = GetInspectModel()->GetInspect(2);
    EXPECT_EQ(inspect.frame, 11);
    EXPECT_EQ(inspect.wax, 3);
    // The family is no row of the form, so this checks that the save carries it over from the
    // stored inspection.
    EXPECT_EQ(inspect.id_family, 1);
    EXPECT_EQ(inspect.date, ParseDate(today));
    const auto housings = GetInspectModel()->GetInspectHousings(2);
    ASSERT_EQ(housings.size(), 2u);
    // Only the second block was edited; the first must keep its stored 6 while the second takes
    // the typed 4.
    EXPECT_EQ(housings[0].honey, 6);
    EXPECT_EQ(housings[1].name, u"Dadant 2");
    EXPECT_EQ(housings[1].honey, 4);
}

// A housing renamed elsewhere while the form is open must change the block's caption and nothing
// the user typed.
TEST_F(InspectFormTest, HousingsEventRebuildsTheBlocksKeepingTypedValues) {
    ShowInspectionsOf(2, 1);
    ClickTableButton(CViewTable::kAddButton);
    TypeInto(Inspect::kFrameRow, u"8");
    script.QueueDialog(PickHousing(CAddHousingDialog::PAGE_EXISTING, u"Hive 7"));
    ClickSectionButton(Inspect::kHousingsRow);
    // Needs no click: the caret is in the new block's honey row once the dialog closes.
    platform::test::Type(u"4");
    HousingInfo housing = GetHousingModel()->GetHousing(5);
    housing.name = u"Hive 7 (painted)";
    GetHousingModel()->UpdateHousing(5, housing);
    // Lets the form handle the change before its rows are read.
    platform::test::Pump();

    EXPECT_EQ(Form().Form().ItemCaption(Block(1, 0)), u"Hive 7 (painted)");
    EXPECT_EQ(RowValue(Block(1, Inspect::kBlockHoney)), u"4");
    EXPECT_EQ(RowValue(Inspect::kFrameRow), u"8");
    // The caret must come back to the same row, or further typing would land somewhere else.
    EXPECT_EQ(FocusedRowId(), Block(1, Inspect::kBlockHoney));
}

// A housing entered on the new page becomes a record only when the inspection is saved. Cancelling
// the form would otherwise leave a housing that nobody uses.
TEST_F(InspectFormTest, NewHousingPageStoresAFreeHousingAndItsBlockWithTheInspection) {
    ShowInspectionsOf(2, 1);
    ClickTableButton(CViewTable::kAddButton);
    script.QueueDialog(PickHousing(CAddHousingDialog::PAGE_NEW, u"Langstroth 3"));
    ClickSectionButton(Inspect::kHousingsRow);
    const auto named = [](const auto& entry) { return entry.second.name == u"Langstroth 3"; };
    // Looked up between the dialog's OK and the save: the name must not be in the stores yet.
    const auto before = GetHousingModel()->GetHousingsOfFamily(0);
    EXPECT_EQ(std::find_if(before.begin(), before.end(), named), before.end());
    ClickFormButton(kSave);
    ExpectBrowsingView();
    const auto free = GetHousingModel()->GetHousingsOfFamily(0);
    const auto added = std::find_if(free.begin(), free.end(), named);
    ASSERT_NE(added, free.end());
    const auto inspections = GetInspectModel()->GetInspectionsOfFamily(2);
    const auto housings = GetInspectModel()->GetInspectHousings(inspections.rbegin()->first);
    ASSERT_EQ(housings.size(), 1u);
    // The block must refer to the new record by its id, not merely repeat its name as an
    // unrecorded housing does.
    EXPECT_EQ(housings[0].id_housing, added->first);
}

namespace {
// An instant of a local day, hours and minutes after its midnight: that day in every time zone.
std::int64_t At(int day, int month, int year, int hour, int minute = 0) {
    // At(10, 6, 2025, 23, 30) is the midnight of 10 June plus 82800 and 1800 seconds, which is
    // half an hour before the next day.
    return text::LocalMidnight(day, month, year) + hour * 3600 + minute * 60;
}

// Reads the date cells as the table draws them, in row order, so it sees only what the current
// period lets through.
std::vector<std::u16string> ShownDates(CViewTable& table) {
    std::vector<std::u16string> dates;
    CTableDrawer& drawer = table.GridWindow().Grid().Drawer();
    for (const auto& row : drawer.Rows())
        dates.push_back(drawer.CellText(*row, CViewInspect::kDateColumn));
    return dates;
}
} // namespace

// Until the user picks a period, it runs from 1 January of the current year to today, and both
// ends must be worked out anew at each refill. With the old end kept, an inspection saved after
// midnight would be missing from its own table.
TEST_F(InspectFormTest, TheDefaultPeriodFollowsTheDateAtEachRefill) {
    std::int64_t now = 0;
    // The lambda holds now by reference, so assigning to now moves the program's clock. Declared
    // after now, the scoped clock is destroyed before the variable it reads.
    const ScopedClock clock([&now] { return now; });
    // The table is shown on one day and the inspection saved on the next, on the day the form offers.
    struct Case {
        const char* what;
        std::int64_t shown;
        std::int64_t saved;
        std::vector<std::u16string> before;
        std::vector<std::u16string> after;
    };
    // The order matters, as both cases use the same journal. The inspection saved on 11.06.2025 by
    // the first is what the second shows on 31.12.2025. A day later the period starts on
    // 01.01.2026, so that row drops out and only the new one is left.
    const Case cases[] = {
        {"overnight", At(10, 6, 2025, 23, 30), At(11, 6, 2025, 8), {}, {u"11.06.2025"}},
        {"over New Year", At(31, 12, 2025, 23), At(1, 1, 2026, 0, 30), {u"11.06.2025"}, {u"01.01.2026"}},
    };
    ExpandPoint(1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        now = c.shown;
        // Going to the point and back to the family makes the table fill again under the new time.
        ClickTreeItem({KIND_POINT, 1});
        ClickTreeItem({KIND_FAMILY, 2});
        EXPECT_EQ(ShownDates(Table()), c.before);
        now = c.saved;
        ClickTableButton(CViewTable::kAddButton);
        // The form takes its date when it is opened, which is after the clock has moved.
        EXPECT_EQ(RowValue(Inspect::kDateRow), FormatDate(c.saved));
        ClickFormButton(kSave);
        ExpectBrowsingView();
        auto* inspections = dynamic_cast<CViewInspect*>(Current());
        ASSERT_NE(inspections, nullptr);
        EXPECT_EQ(ShownDates(*inspections), c.after);
        // Position 6 of "11.06.2025" is where the year starts, so the expected start is
        // "01.01.2025".
        EXPECT_EQ(FormatDate(inspections->PeriodStart()), u"01.01." + c.after.back().substr(6));
        EXPECT_EQ(FormatDate(inspections->StartPicker().GetTime()), FormatDate(inspections->PeriodStart()));
        EXPECT_EQ(FormatDate(inspections->EndPicker().GetTime()), FormatDate(c.saved));
    }
}

// A period the user applied is not a default and must survive both a change of year and a visit to
// another table.
TEST_F(InspectFormTest, APickedPeriodStaysWhenTheDateChanges) {
    std::int64_t now = At(10, 6, 2025, 12);
    const ScopedClock clock([&now] { return now; });
    ShowInspectionsOf(1, 1);
    auto* inspections = dynamic_cast<CViewInspect*>(Current());
    ASSERT_NE(inspections, nullptr);
    // The default period of 2025 leaves out the family's inspections, which are from May 2024.
    EXPECT_TRUE(ShownDates(*inspections).empty());
    // Both limits fall exactly on an inspection, so the expected two rows also show that the first
    // and the last day count.
    inspections->StartPicker().SetTime(ParseDate(u"01.05.2024"));
    inspections->EndPicker().SetTime(ParseDate(u"15.05.2024"));
    ClickAt(inspections->ApplyPeriodButton(), {10, 10});
    EXPECT_EQ(ShownDates(*inspections), (std::vector<std::u16string>{u"01.05.2024", u"15.05.2024"}));

    now = At(2, 1, 2026, 9);
    ClickTreeItem({KIND_POINT, 1});
    ClickTreeItem({KIND_FAMILY, 1});
    // The same view object is shown again, which keeps the pointer valid for the checks below.
    ASSERT_EQ(Current(), inspections);
    EXPECT_EQ(ShownDates(*inspections), (std::vector<std::u16string>{u"01.05.2024", u"15.05.2024"}));
    EXPECT_EQ(FormatDate(inspections->StartPicker().GetTime()), u"01.05.2024");
}
