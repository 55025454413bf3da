// SPDX-License-Identifier: GPL-3.0-or-later
#include "Database/Database.h"
#include "FormFixture.h"
#include "core/Clock.h"
#include "core/Date.h"
#include "core/SettingsKeys.h"
#include "core/Text.h"
#include "journal/command/JournalWrites.h"
#include "journal/stores/InspectModel.h"
#include "journal/stores/PointFamilyModel.h"
#include "language/TextIds.h"
#include "platform/Messages.h"
#include "platform/Registry.h"
#include "platform/TestInput.h"
#include "views/round/YardRoundView.h"
#include "views/tables/ViewTable.h"

#include <functional>
#include <string>

using Round = CYardRoundView;

namespace {
std::int64_t JuneTenth() {
    return ParseDate(u"10.06.2025") + 12 * 3600;
}

// Counts the commands that write the journal.
class CommandCounter final : public IJournalWriteListener {
public:
    // Puts itself in place of the current listener and hands that one back on destruction, so
    // counters must end in the reverse order of their start. A write that begins but does not
    // commit raises started alone.
    CommandCounter() : m_previous(JournalWriteListener()) { SetJournalWriteListener(this); }
    ~CommandCounter() { SetJournalWriteListener(m_previous); }
    void BeforeWrite() override { ++started; }
    void AfterCommit() override { ++committed; }
    int started = 0;
    int committed = 0;

private:
    IJournalWriteListener* m_previous;
};

// Families "<prefix> 1".."<prefix> n" at the point, ids from firstId; with inspected, each has an
// inspection on 1 May 2025 (frames i % 10, strength 5, queen 1) with one hive row "Hive <i>".
void AddFamilies(const std::function<void(const std::u16string&)>& sql, int id_point,
                 const std::u16string& prefix, int firstId, int count, bool inspected) {
    // One loop builds the three value lists, so each table is filled by a single INSERT. The count
    // must be at least 1, as an empty list would leave VALUES with nothing after it.
    std::u16string families;
    std::u16string journal;
    std::u16string hives;
    for (int i = 1; i <= count; ++i) {
        // Ids begin one above firstId: 1000 with a count of 50 gives 1001 to 1050. The same number
        // serves as family id and inspection id, which is how the hive rows find their inspection.
        const std::u16string id = text::FromInt(firstId + i);
        const std::u16string n = text::FromInt(i);
        families += (i > 1 ? u"," : u"") +
                    (u"(" + id + u",'" + prefix + u" " + n + u"'," + text::FromInt(id_point) + u",1,'',0)");
        journal += (i > 1 ? u"," : u"") + (u"(" + id + u"," + id + u",'01.05.2025 00:00:00'," +
                                           text::FromInt(i % 10) + u",5,1,0,0,0,0,0,'old',0)");
        hives += (i > 1 ? u"," : u"") + (u"(" + id + u",0,'Hive " + n + u"',3,2,0,0,0)");
    }
    sql(u"INSERT INTO families(id_family,name,id_point,type,note,id_record) VALUES " + families);
    if (!inspected)
        return;
    sql(u"INSERT INTO journal(id_journal,id_family,date,frame,strength,is_queen_bee,wax,ambrosia,"
        u"evacuation,dieting,disease,note,id_record) VALUES " +
        journal);
    sql(u"INSERT INTO inspect(id_journal,id_housing,name_housing,honey,brood,open_brood,close_brood,"
        u"goods_honey) VALUES " +
        hives);
}

// Counts through the stores, not the tables, so it shows what the program itself holds after a
// save.
std::size_t InspectionsAt(int id_point) {
    std::size_t count = 0;
    for (const auto& [id_family, family] : GetPointFamilyModel()->GetFamiliesOfPoint(id_point))
        count += GetInspectModel()->CountInspectionsOfFamily(id_family);
    return count;
}
} // namespace

class YardRoundTest : public FormTest {
protected:
    void SetUp() override {
        // These rows go in ahead of SeedJournal and OpenJournal; there is no ReloadStores here to
        // bring later ones into the stores.
        Sql(u"INSERT INTO points(id_point,name,note,id_record) VALUES (2,'Orchard','',0),(3,'Meadow','',0),"
            u"(4,'Moor','',0)");
        const auto sql = [](const std::u16string& text) { Sql(text); };
        AddFamilies(sql, 2, u"Colony", 1000, 50, true);
        AddFamilies(sql, 3, u"Meadow", 2000, 5, false);
        AddFamilies(sql, 4, u"Moor", 3000, 5, false);
        SeedJournal();
        OpenJournal();
    }
    // The tests use the returned reference only while the round is open; once it has closed they
    // go back to the stores.
    Round& OpenRound(int id_point) {
        ClickTreeItem({KIND_POINT, id_point});
        ChooseFromTreeMenu({KIND_POINT, id_point}, text_id::kYardRound);
        Round* round = CurrentAs<Round>();
        EXPECT_NE(round, nullptr);
        platform::test::Pump();
        return *round;
    }
    // Types the figure into the frames of the first rows, going down with Enter.
    static void TypeFramesDown(int rows, const std::u16string& figure) {
        // Counts on the cursor standing on the frames of the first row. Enter stays in the column,
        // so after 3 rows the cursor rests on the fourth family's frames.
        for (int i = 0; i < rows; ++i) {
            platform::test::Type(figure);
            platform::test::Key(platform::VK_RETURN);
        }
    }
    static std::u16string Cell(CCellGridWindow& grid, std::size_t row, int column) {
        // Takes a row by its place on screen, not by family id; at() throws if the grid is shorter
        // than expected.
        return grid.CellValue(*grid.Grid().Drawer().Rows().at(row), column);
    }
    ScopedClock clock{[] { return JuneTenth(); }};
};

TEST_F(YardRoundTest, FiftyFamiliesThirtyTypedStoreThirtyInspectionsInOneCommand) {
    Round& round = OpenRound(2);
    CCellGridWindow& grid = round.FamilyGrid();
    ASSERT_EQ(grid.Grid().Drawer().Rows().size(), 50u);
    // Pre-filled from the latest inspections, in the order of the names.
    EXPECT_EQ(Cell(grid, 0, Round::kFrameColumn), u"1");
    // Row 9 is Colony 10, whose frames are 10 % 10 = 0, so a stored zero is shown as "0" and not
    // left blank. It also proves the numeric order of names: sorted as plain text, Colony 18 would
    // stand here with 8.
    EXPECT_EQ(Cell(grid, 9, Round::kFrameColumn), u"0");
    EXPECT_EQ(Cell(grid, 0, Round::kQueenColumn), u"1");
    EXPECT_EQ(round.HiveGrid().Grid().Drawer().Rows().size(), 1u);
    // Colonies 7, 17 and 27 already show 7. They still count as typed, as the loop below expects
    // two inspections for each of the first 30.
    TypeFramesDown(30, u"7");
    EXPECT_EQ(Cell(grid, 29, Round::kFrameColumn), u"7");
    // Row 30 is Colony 31, the first one not typed, and keeps its 31 % 10 = 1.
    EXPECT_EQ(Cell(grid, 30, Round::kFrameColumn), u"1");

    // Created just before the save, so that nothing done while opening or typing is counted.
    CommandCounter commands;
    platform::test::Key(platform::VK_RETURN, 0, platform::MOD_CTRL);
    ExpectBrowsingView();
    EXPECT_EQ(commands.started, 1);
    EXPECT_EQ(commands.committed, 1);
    // The 50 seeded inspections plus 30 new ones; the 20 untouched rows add none although they
    // were pre-filled.
    EXPECT_EQ(InspectionsAt(2), 80u);
    for (int i = 1; i <= 50; ++i) {
        const int id_family = 1000 + i;
        const InspectInfo latest =
            GetInspectModel()->GetInspect(GetInspectModel()->LatestInspectionOf(id_family));
        if (i <= 30) {
            EXPECT_EQ(GetInspectModel()->CountInspectionsOfFamily(id_family), 2u) << i;
            EXPECT_EQ(latest.frame, 7);
            EXPECT_EQ(latest.strength, 5); // the rest of the row as it was pre-filled
            EXPECT_EQ(latest.date, ParseDate(u"10.06.2025"));
            EXPECT_EQ(latest.note, u"");
            const auto hives =
                GetInspectModel()->GetInspectHousings(GetInspectModel()->LatestInspectionOf(id_family));
            ASSERT_EQ(hives.size(), 1u);
            EXPECT_EQ(hives[0].honey, 3);
        } else {
            EXPECT_EQ(GetInspectModel()->CountInspectionsOfFamily(id_family), 1u) << i;
        }
    }
}

TEST_F(YardRoundTest, AFailureAtTheLastStatementStoresNothingAndKeepsTheGridAsTyped) {
    // The same round on a twin point shows how many requests a save of three families makes.
    Round& twin = OpenRound(3);
    TypeFramesDown(3, u"4");
    // Arming with 0 fails nothing but restarts the count, so the number read after SaveRound
    // covers this save alone. It is read before ExpectBrowsingView, which might add requests of
    // its own.
    CRequestFault::FailRequest(0);
    twin.SaveRound();
    const int requests = CRequestFault::RequestsSinceArmed();
    ExpectBrowsingView();
    ASSERT_EQ(InspectionsAt(3), 3u);

    // This point must match the twin: five families without inspections, three of them typed. A
    // different number of saved rows would make another number of requests, and the failure would
    // hit the wrong one.
    Round& round = OpenRound(4);
    TypeFramesDown(3, u"4");
    platform::test::Key(platform::VK_TAB); // into the hive-less strength of the fourth family
    platform::test::Key(platform::VK_UP);
    // No key follows to close the editor, so the save has to take the 6 out of it first. The check
    // of the third strength further down depends on that.
    platform::test::Type(u"6"); // the third family's strength, left in its editor
    script.ClearBoxes();
    // The commit is the last request counted, so one less is the statement before it: if the
    // twin's save took 10, the ninth fails here. By then the earlier inspections have been
    // written, and all of them must be undone.
    CRequestFault::FailRequest(requests - 1); // the last statement before the commit
    platform::test::Key(platform::VK_RETURN, 0, platform::MOD_CTRL);
    platform::test::Pump();
    // Disarmed before the second save, which has to go through.
    CRequestFault::FailRequest(0);
    EXPECT_EQ(InspectionsAt(4), 0u);
    ASSERT_EQ(CurrentAs<Round>(), &round);
    for (std::size_t row = 0; row < 3; ++row)
        EXPECT_EQ(Cell(round.FamilyGrid(), row, Round::kFrameColumn), u"4");
    EXPECT_EQ(Cell(round.FamilyGrid(), 2, Round::kStrengthColumn), u"6");
    // The cursor passed through the fourth row without typing, so it stays blank and is not saved.
    EXPECT_EQ(Cell(round.FamilyGrid(), 3, Round::kFrameColumn), u"");
    // The connection's box, then the round's, naming the family whose inspection failed.
    ASSERT_EQ(script.Boxes().size(), 2u);
    EXPECT_NE(script.Boxes().back().text.find(u"Moor 3"), std::u16string::npos);
    // Saved again, the same round stores all three.
    platform::test::Key(platform::VK_RETURN, 0, platform::MOD_CTRL);
    ExpectBrowsingView();
    EXPECT_EQ(InspectionsAt(4), 3u);
}

TEST_F(YardRoundTest, TheKeyboardDrivesTheCells) {
    Round& round = OpenRound(3);
    CCellGridWindow& grid = round.FamilyGrid();
    EXPECT_EQ(grid.CursorColumn(), 0);
    platform::test::Type(u"12");           // typing replaces: an empty cell takes 12
    platform::test::Key(platform::VK_TAB); // on to strength
    platform::test::Type(u"8");
    // Only the open editor is undone; the 12 already left behind in the frames cell stays, as the
    // 125 below shows.
    platform::test::Key(platform::VK_ESCAPE); // the typing is dropped
    EXPECT_EQ(Cell(grid, 0, Round::kStrengthColumn), u"");
    platform::test::Key(platform::VK_RIGHT); // the queen's list
    platform::test::Key(platform::VK_SPACE);
    // The queen cell of a family with no inspection starts blank, and Space turns it to "0".
    EXPECT_EQ(Cell(grid, 0, Round::kQueenColumn), u"0");
    platform::test::Key(platform::VK_LEFT);
    platform::test::Key(platform::VK_LEFT);
    platform::test::Key(platform::VK_F1 + 1); // F2: the caret after the value
    // The caret stands after the 12, so the 5 is appended and gives 125, where typing without F2
    // would have replaced the value.
    platform::test::Type(u"5");
    platform::test::Key(platform::VK_DOWN);
    EXPECT_EQ(Cell(grid, 0, Round::kFrameColumn), u"125");
    platform::test::Type(u"3");
    // Leaving the cell with an arrow key also accepts what was typed, here the 3 of the second
    // row.
    platform::test::Key(platform::VK_UP);
    platform::test::Key(platform::VK_DELETE);
    EXPECT_EQ(Cell(grid, 0, Round::kFrameColumn), u"");
    EXPECT_EQ(Cell(grid, 1, Round::kFrameColumn), u"3");
    platform::test::Type(u"250"); // beyond the frames a nest can hold
    platform::test::Key(platform::VK_RETURN);
    SaveShot("yard-round-en");
    script.ClearBoxes();
    platform::test::Key(platform::VK_RETURN, 0, platform::MOD_CTRL);
    platform::test::Pump();
    ASSERT_EQ(script.Boxes().size(), 1u);
    EXPECT_NE(script.Boxes()[0].text.find(u"Meadow 1"), std::u16string::npos);
    // The 3 typed for the second family is not stored either: one faulty row holds back the whole
    // round.
    EXPECT_EQ(InspectionsAt(3), 0u);
    EXPECT_EQ(CurrentAs<Round>(), &round);
    // Enter had moved the cursor down to the second row, so finding it on the first shows that the
    // failed save brought it back.
    EXPECT_EQ(grid.SelectedRow()->id, grid.Grid().Drawer().Rows()[0]->id); // the cursor on the faulty cell
}

TEST_F(YardRoundTest, SavingAnUntouchedRoundStoresNothing) {
    OpenRound(2);
    // Moving over pre-filled cells is not typing. The save therefore finds nothing to store, tells
    // the user in one box, and the count stays at 50.
    platform::test::Key(platform::VK_DOWN);
    platform::test::Key(platform::VK_RIGHT);
    script.ClearBoxes();
    platform::test::Key(platform::VK_RETURN, 0, platform::MOD_CTRL);
    platform::test::Pump();
    ASSERT_EQ(script.Boxes().size(), 1u);
    EXPECT_EQ(InspectionsAt(2), 50u);
}

TEST_F(YardRoundTest, AnEmptyRoundListsTheHivesAndStoresWhatWasTyped) {
    // Written before the round is opened, because the cells get their first values on opening.
    platform::WriteRegistryValue(u"unchecked", kRecordViewSettingsKey, u"check_round_prefilled");
    Round& round = OpenRound(2);
    EXPECT_EQ(Cell(round.FamilyGrid(), 0, Round::kFrameColumn), u"");
    EXPECT_EQ(Cell(round.FamilyGrid(), 0, Round::kQueenColumn), u"");
    // The hive is still listed from the last inspection; only its figures are left blank.
    ASSERT_EQ(round.HiveGrid().Grid().Drawer().Rows().size(), 1u);
    EXPECT_EQ(Cell(round.HiveGrid(), 0, Round::kHoneyColumn), u"");
    // The hive of the first family.
    round.HiveGrid().SetFocus();
    // Lets the focus change take effect, so that the keys below go to the hive grid and not to the
    // families.
    platform::test::Pump();
    platform::test::Type(u"12");
    platform::test::Key(platform::VK_TAB);
    platform::test::Type(u"4");
    platform::test::Key(platform::VK_RETURN, 0, platform::MOD_CTRL);
    ExpectBrowsingView();
    // A figure typed for a hive alone is enough to store an inspection for its family: 50 + 1 =
    // 51.
    EXPECT_EQ(InspectionsAt(2), 51u);
    const int latest = GetInspectModel()->LatestInspectionOf(1001);
    const InspectInfo stored = GetInspectModel()->GetInspect(latest);
    // The blank frames cell is stored as 0; a 1 would mean that the previous inspection's figure
    // had been carried over unseen.
    EXPECT_EQ(stored.frame, 0);
    EXPECT_EQ(stored.date, ParseDate(u"10.06.2025"));
    const auto hives = GetInspectModel()->GetInspectHousings(latest);
    ASSERT_EQ(hives.size(), 1u);
    EXPECT_EQ(hives[0].name, u"Hive 1");
    EXPECT_EQ(hives[0].honey, 12);
    EXPECT_EQ(hives[0].brood, 4);
}
