// SPDX-License-Identifier: GPL-3.0-or-later
#include "JournalWindowFixture.h"
#include "core/Date.h"
#include "core/SettingsKeys.h"
#include "core/Text.h"
#include "journal/stores/InspectModel.h"
#include "journal/stores/PointFamilyModel.h"
#include "language/TextIds.h"
#include "platform/MessageBox.h"
#include "platform/Registry.h"
#include "platform/TestInput.h"
#include "views/journal/JournalTreeView.h"
#include "views/journal/JournalWin.h"
#include "views/tables/ViewFamilies.h"
#include "views/tables/ViewInspect.h"
#include "views/tables/ViewPoints.h"
#include "visual/LanguageText.h"

#include <ctime>

using platform::Rect;

namespace {

// Clicks the grid's row at an index (rows are 42 pixels high under the header band).
void ClickRow(CViewTable& table, int index) {
    CTableDrawer& drawer = table.GridWindow().Grid().Drawer();
    // The 21 aims at the middle of the row: index 1 gives 42 + 21 = 63 pixels under the band. The
    // sum has no term for scrolling, so it fits a table that stands at its top.
    platform::test::Click(table.GridWindow(), {20, drawer.BandHeight() + 42 * index + 21});
    platform::test::Pump();
}

// Finds the button by its id in the table's strip. An ASSERT here returns from this helper alone:
// the calling test is marked failed but goes on with its next line.
void ClickButton(CViewTable& table, int id) {
    platform::Button* button = table.Strip().Find(id);
    ASSERT_NE(button, nullptr);
    platform::test::Click(*button, {10, 10});
    platform::test::Pump();
}

// Reads one column down the rows in the drawer's own order, so comparing the result checks the
// sorting as well as the texts.
std::vector<std::u16string> Column(CViewTable& table, int columnId) {
    std::vector<std::u16string> cells;
    CTableDrawer& drawer = table.GridWindow().Grid().Drawer();
    for (const auto& row : drawer.Rows())
        cells.push_back(drawer.CellText(*row, columnId));
    return cells;
}

} // namespace

TEST_F(JournalWindowTest, PointsTableShowsNamesNotesAndUserColumnsAsSwitched) {
    SeedJournal();
    OpenJournal();
    CViewTable& points = Table();
    EXPECT_EQ(ColumnIds(points), (std::vector<int>{256, 257, 258}));
    EXPECT_EQ(Column(points, 256), (std::vector<std::u16string>{u"Linden Grove", u"Heath"}));
    EXPECT_EQ(Column(points, 257), (std::vector<std::u16string>{u"by the river", u""}));
    EXPECT_EQ(Column(points, 258), (std::vector<std::u16string>{u"300", u""}));

    // The setting is written before the event is fired, so that a handler reading it finds the new
    // value.
    platform::WriteRegistryValue(u"unchecked", kPointViewSettingsKey, u"check_note");
    GetEventManager()->Fire(EVENT_POINT_VIEW_SETTINGS);
    platform::test::Pump();
    // The table is asked for again instead of using the reference above, so the check also holds
    // if the view was built anew. The user column is still 258: an id belongs to its column, not
    // to a position.
    EXPECT_EQ(ColumnIds(Table()), (std::vector<int>{256, 258}));
}

// Record number 0 is no record: value rows a file holds under it belong to no point.
TEST_F(JournalWindowTest, ARowWithoutRecordShowsNoValuesOfNumberZero) {
    SeedJournal();
    // The doubled quote is SQL's way to put one inside a string. If number 0 were looked up like
    // another record, this value would turn up in Heath's cell, which has to stay empty.
    Sql(u"INSERT INTO field_values VALUES (0,'Altitude','nobody''s',2)");
    OpenJournal();
    EXPECT_EQ(Column(Table(), 258), (std::vector<std::u16string>{u"300", u""}));
}

TEST_F(JournalWindowTest, FamiliesTableShowsSummariesUserColumnsAndLivingQueenDates) {
    SeedJournal();
    // Both settings are in place before the journal opens, so no event is needed to make the table
    // take them up.
    platform::WriteRegistryValue(u"checked", kFamilyViewSettingsKey, u"check_wox");
    platform::WriteRegistryValue(u"unchecked", kFamilyViewSettingsKey, u"check_housing");
    OpenJournal();
    ClickTreeItem({KIND_POINT, 1});
    CViewTable& families = Table();
    // The ids are not in rising order: the user columns 523 and 524 stand after 514, ahead of the
    // figures taken from the inspections.
    EXPECT_EQ(ColumnIds(families), (std::vector<int>{512, 513, 514, 523, 524, 515, 516, 517, 518, 519, 522}));
    EXPECT_EQ(Column(families, 512), (std::vector<std::u16string>{u"Amber", u"Birch"}));
    // The colony type by its name in the language's list.
    EXPECT_EQ(Column(families, 513), (std::vector<std::u16string>{u"Основная семья", u"Отводок"}));
    // User columns come in the order the user-fields table reads them (by name).
    EXPECT_EQ(Column(families, 523), (std::vector<std::u16string>{u"1", u""}));
    EXPECT_EQ(Column(families, 524), (std::vector<std::u16string>{u"Carniolan", u""}));
    // Amber's latest inspection is that of 15 May: 9 frames, honey 6 + 2, brood 5 + 1, wax 3.
    EXPECT_EQ(Column(families, 515), (std::vector<std::u16string>{u"9", u"5"}));
    // A sum of nothing is written out as 0, as for Birch here; an empty cell, as in 524, stands
    // for a value that was not given.
    EXPECT_EQ(Column(families, 517), (std::vector<std::u16string>{u"8", u"0"}));
    EXPECT_EQ(Column(families, 518), (std::vector<std::u16string>{u"6", u"0"}));
    EXPECT_EQ(Column(families, 519), (std::vector<std::u16string>{u"3", u"1"}));
    // The cell's text ends with a blank after the date, so the expected text needs it too. Without
    // a date the cell is wholly empty, with no blank.
    EXPECT_EQ(Column(families, 522),
              (std::vector<std::u16string>{FormatDate(ParseDate(u"20.04.2023")) + u" ", u""}));
}

TEST_F(JournalWindowTest, InspectionsFollowThePeriodAndTheHousingRowsFollowTheSelection) {
    SeedJournal();
    OpenJournal();
    ExpandPoint(1);
    ClickTreeItem({KIND_FAMILY, 1});
    auto* inspections = dynamic_cast<CViewInspect*>(Current());
    ASSERT_NE(inspections, nullptr);
    // The default period is this year's: the 2024 inspections lie before it.
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // tm_year counts from 1900: the year 2025 is held as 125, hence the sum.
    EXPECT_EQ(inspections->PeriodStart(), text::LocalMidnight(1, 1, local.tm_year + 1900));
    EXPECT_TRUE(Column(*inspections, 768).empty());

    inspections->StartPicker().SetTime(ParseDate(u"01.05.2024"));
    inspections->EndPicker().SetTime(ParseDate(u"15.05.2024"));
    platform::test::Click(inspections->ApplyPeriodButton(), {10, 10});
    platform::test::Pump();
    // Both ends belong to the period: the two inspections lie exactly on its first and last day
    // and are listed.
    EXPECT_EQ(Column(*inspections, 768), (std::vector<std::u16string>{u"01.05.2024", u"15.05.2024"}));
    EXPECT_EQ(Column(*inspections, 784), (std::vector<std::u16string>{u"sunny", u""}));
    // No inspection is selected yet, so there are no hives to show.
    EXPECT_TRUE(inspections->HousingGrid().Grid().Drawer().Rows().empty());

    // The question names the inspection by its date and family.
    ClickRow(*inspections, 1);
    // The answer must be queued before the click, since the question comes up while the click is
    // being handled.
    script.QueueAnswer(platform::IDNO);
    ClickButton(*inspections, CViewTable::kDeleteButton);
    ASSERT_EQ(script.Boxes().size(), 1u);
    EXPECT_EQ(text::ToUtf8(script.Boxes()[0].text),
              "Удалить осмотр семьи «Amber» от 15.05.2024 безвозвратно?");
    EXPECT_EQ(script.Boxes()[0].caption, LanguageText(text_id::kDeleteInspection));
    // The store is counted, not the table, to show that a No leaves the record itself in place.
    EXPECT_EQ(GetInspectModel()->CountInspectionsOfFamily(1), 2u);
    // Going to row 0 first makes the next click on row 1 a real change of selection, even if row 1
    // stayed selected through the question.
    ClickRow(*inspections, 0);

    // Reads the rows afresh at each call, because they change with the selection. Two columns are
    // joined into one text per row, so a value under the wrong hive would show.
    auto housingNames = [&] {
        std::vector<std::u16string> names;
        CTableDrawer& drawer = inspections->HousingGrid().Grid().Drawer();
        for (const auto& row : drawer.Rows())
            names.push_back(drawer.CellText(*row, 778) + u"/" + drawer.CellText(*row, 780));
        return names;
    };
    ClickRow(*inspections, 1);
    EXPECT_EQ(housingNames(), (std::vector<std::u16string>{u"Dadant 1/6", u"Dadant 2/2"}));
    // Key names no window, unlike Click: it relies on the click above having given the grid the
    // keyboard.
    platform::test::Key(platform::VK_UP);
    platform::test::Pump();
    EXPECT_EQ(housingNames(), (std::vector<std::u16string>{u"Dadant 1/4"}));
    platform::test::Key(platform::VK_DOWN);
    platform::test::Pump();
    EXPECT_EQ(housingNames(), (std::vector<std::u16string>{u"Dadant 1/6", u"Dadant 2/2"}));
}

TEST_F(JournalWindowTest, ButtonsActOnTheSelectedRowAndDeleteAsksFirst) {
    SeedJournal();
    OpenJournal();
    ClickTreeItem({KIND_POINT, 1});
    CViewTable& families = Table();
    // With no row selected there is nothing to change or delete, while adding needs only the point
    // chosen in the tree.
    EXPECT_FALSE(families.Strip().Find(CViewTable::kChangeButton)->IsEnabled());
    EXPECT_FALSE(families.Strip().Find(CViewTable::kDeleteButton)->IsEnabled());
    EXPECT_TRUE(families.Strip().Find(CViewTable::kAddButton)->IsEnabled());

    ClickRow(families, 1);
    EXPECT_TRUE(families.Strip().Find(CViewTable::kChangeButton)->IsEnabled());
    EXPECT_TRUE(families.Strip().Find(CViewTable::kDeleteButton)->IsEnabled());

    script.QueueAnswer(platform::IDNO);
    ClickButton(families, CViewTable::kDeleteButton);
    ASSERT_EQ(script.Boxes().size(), 1u);
    EXPECT_EQ(text::ToUtf8(script.Boxes()[0].text),
              "Удалить семью «Birch» безвозвратно?\nВместе с ней будут удалены её осмотры (1).");
    EXPECT_EQ(script.Boxes()[0].caption, LanguageText(text_id::kDeleteFamily));
    EXPECT_EQ(Column(families, 512).size(), 2u);

    script.QueueAnswer(platform::IDYES);
    ClickButton(families, CViewTable::kDeleteButton);
    EXPECT_EQ(GetPointFamilyModel()->GetFamilies().count(2), 0u);
    EXPECT_EQ(Column(families, 512), (std::vector<std::u16string>{u"Amber"}));
    // The deleted row was the selected one, so the button must go back to disabled instead of
    // acting on a neighbour.
    EXPECT_FALSE(families.Strip().Find(CViewTable::kDeleteButton)->IsEnabled());
    platform::test::Pump();
    // FindItem gives 0 for a key that has no item in the tree.
    EXPECT_EQ(TreeView().Tree().FindItem({KIND_FAMILY, 2}), 0);

    // Add carries the point: the add-family form opens for it.
    ClickButton(families, CViewTable::kAddButton);
    EXPECT_EQ(Current(), TreeView().Views().ViewIn(RightHandSlot::AddFamily));
    EXPECT_EQ(TreeView().State().viewCode, 9);
    EXPECT_EQ(TreeView().State().currentId, 1);
}

// Heath has the number 70000, above the 65535 that 16 bits can hold. Cut down to them it would
// become 70000 - 65536 = 4464, and the deletion would miss the point.
TEST_F(JournalWindowTest, APointAboveSixteenBitsIsDeletedFromThePointsTable) {
    SeedJournal();
    OpenJournal();
    CViewTable& points = Table();
    ClickRow(points, 1);
    script.QueueAnswer(platform::IDYES);
    ClickButton(points, CViewTable::kDeleteButton);
    // at(0) throws when no box was shown, which fails the test cleanly where [0] would read past
    // the end.
    EXPECT_EQ(text::ToUtf8(script.Boxes().at(0).text),
              "Удалить точок «Heath» безвозвратно?\n"
              "Вместе с ним будут удалены его семьи (1) и их осмотры (0).");
    EXPECT_EQ(GetPointFamilyModel()->GetPoints().count(70000), 0u);
    EXPECT_EQ(GetPointFamilyModel()->GetPoints().count(1), 1u);
    EXPECT_EQ(Column(points, 256), (std::vector<std::u16string>{u"Linden Grove"}));
}

namespace {

// A click in the middle of the header of the column.
void ClickHeader(CViewTable& table, int columnId) {
    for (const auto& header : table.GridWindow().Grid().Drawer().Headers())
        if (header->id == columnId) {
            // Half the width is added to the header's own x, so the click stays clear of the
            // borders between columns.
            platform::test::Click(table.GridWindow(), {header->x + header->width / 2, header->height / 2});
            platform::test::Pump();
            return;
        }
    // Reached only when no header has the id, as a match returns from the loop. The failure is
    // recorded and the test goes on.
    ADD_FAILURE() << "no column " << columnId;
}

} // namespace

// A header click sorts the table by its column (names in natural order), the next one the other way
// round; the order chosen is the table's, kept in "table.xml" for the next run.
TEST_F(JournalWindowTest, AHeaderClickSortsATableAndTheOrderOutlivesARestart) {
    SeedJournal();
    Sql(u"INSERT INTO families(id_family,name,id_point,type,note,id_record) VALUES "
        u"(10,'Colony 100',1,4,'',0),(11,'colony 12',1,3,'',0),(12,'Colony 2',1,1,'',0)");
    // The families were written straight to the database, so the stores have to read it again
    // before the window shows them.
    ReloadStores();
    OpenJournal();
    ClickTreeItem({KIND_POINT, 1});
    // Natural order compares the numbers as numbers, 2 before 12 before 100, and takes no notice
    // of case. Compared letter by letter, Colony 100 would precede Colony 2 and the small-lettered
    // colony 12 would come last.
    EXPECT_EQ(Column(Table(), 512),
              (std::vector<std::u16string>{u"Amber", u"Birch", u"Colony 2", u"colony 12", u"Colony 100"}));
    // The table already runs upwards by name, so the first click on this header turns it round.
    ClickHeader(Table(), 512);
    EXPECT_EQ(Column(Table(), 512),
              (std::vector<std::u16string>{u"Colony 100", u"colony 12", u"Colony 2", u"Birch", u"Amber"}));
    ClickHeader(Table(), 513);
    // A newly chosen column starts upwards. The order is that of the names shown, not of the type
    // numbers: type 3, colony 12's, comes before type 1.
    EXPECT_EQ(Column(Table(), 513), (std::vector<std::u16string>{u"Нуклеус", u"Основная семья",
                                                                 u"Основная семья", u"Отводок", u"Рой"}));
    // Rows alike in the column keep the order they had.
    EXPECT_EQ(Column(Table(), 512)[1], u"Colony 2");
    // Before this click the table ran downwards by name, with Colony 2 ahead of Amber. Sorting
    // equal types by name again would have put Amber first.
    EXPECT_EQ(Column(Table(), 512)[2], u"Amber");

    RestartProgram();
    OpenJournal();
    ClickTreeItem({KIND_POINT, 1});
    EXPECT_EQ(Table().GridWindow().Grid().Drawer().SortColumn(), 513);
    EXPECT_FALSE(Table().GridWindow().Grid().Drawer().SortDescending());
    // Only the two ends are checked, as their types occur once. The two alike in the middle owed
    // their order to the earlier click by name.
    EXPECT_EQ(Column(Table(), 512).front(), u"colony 12");
    EXPECT_EQ(Column(Table(), 513).back(), u"Рой");
}

// PageUp, PageDown, Home and End move the selection in a table; Enter opens the selected row: a point's
// families, a family's inspections, an inspection's change form, each with the keyboard.
TEST_F(JournalWindowTest, KeysPageThroughATableAndEnterOpensTheRow) {
    SeedJournal();
    std::u16string points;
    // Adds the points 2 to 30, with a comma before each but the first. With the two seeded ones
    // the table has 31 rows.
    for (int i = 2; i <= 30; ++i)
        points +=
            (i > 2 ? u"," : u"") + (u"(" + text::FromInt(i) + u",'Yard " + text::FromInt(i) + u"','',0)");
    Sql(u"INSERT INTO points(id_point,name,note,id_record) VALUES " + points);
    ReloadStores();
    OpenJournal();
    CViewTable& pointsTable = Table();
    ClickRow(pointsTable, 0);
    const auto selected = [](CViewTable& table) {
        const TableRow* row = table.GridWindow().SelectedRow();
        // 0 stands for no selection, which no real record can be mistaken for.
        return row ? row->id : 0;
    };
    platform::test::Key(platform::VK_END);
    // The points are not listed by name: Heath, number 70000, comes after the yards.
    EXPECT_EQ(selected(pointsTable), 70000);
    platform::test::Key(platform::VK_HOME);
    EXPECT_EQ(selected(pointsTable), 1);
    platform::test::Key(platform::VK_NEXT);
    const int afterPage = selected(pointsTable);
    // How far a page reaches depends on the height of the window, so no exact row is expected. The
    // first rows are 1, 2 and 3, so a number above 3 means at least three rows were passed.
    EXPECT_GT(afterPage, 3);
    platform::test::Key(platform::VK_PRIOR);
    EXPECT_EQ(selected(pointsTable), 1);

    platform::test::Key(platform::VK_RETURN);
    platform::test::Pump();
    EXPECT_EQ(TreeView().Tree().SelectedKey(), (TreeItemKey{KIND_POINT, 1}));
    EXPECT_EQ(TreeView().State().viewCode, VIEW_FAMILIES);
    // The opened table must take the keyboard, or the next Home and Enter would not reach it.
    EXPECT_TRUE(Table().GridWindow().HasFocus());

    platform::test::Key(platform::VK_HOME);
    platform::test::Key(platform::VK_RETURN);
    platform::test::Pump();
    EXPECT_EQ(TreeView().Tree().SelectedKey(), (TreeItemKey{KIND_FAMILY, 1}));
    auto* inspections = dynamic_cast<CViewInspect*>(Current());
    ASSERT_NE(inspections, nullptr);
    EXPECT_TRUE(inspections->GridWindow().HasFocus());

    // Only the start is moved; the end keeps its default in the current year, late enough to take
    // in the 2024 inspections.
    inspections->StartPicker().SetTime(ParseDate(u"01.01.2024"));
    platform::test::Click(inspections->ApplyPeriodButton(), {10, 10});
    platform::test::Pump();
    // The button was clicked last, so the keyboard is handed back to the grid, which is to get End
    // and Enter.
    inspections->GridWindow().SetFocus();
    platform::test::Key(platform::VK_END);
    platform::test::Key(platform::VK_RETURN);
    platform::test::Pump();
    EXPECT_EQ(TreeView().State().viewCode, 12); // the change-inspection form
    EXPECT_EQ(TreeView().State().currentId, 2);
}
