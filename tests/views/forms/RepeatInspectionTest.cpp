// SPDX-License-Identifier: GPL-3.0-or-later
#include "FormFixture.h"
#include "core/Clock.h"
#include "core/Date.h"
#include "journal/stores/InspectModel.h"
#include "language/TextIds.h"
#include "platform/Messages.h"
#include "platform/TestInput.h"
#include "views/forms/InspectForms.h"
#include "views/forms/UserFieldRows.h"
#include "views/journal/JournalTreeView.h"
#include "views/journal/JournalWin.h"

using Inspect = CAddChangeInspectView;

namespace {
// 10 June 2025 at noon, local time.
std::int64_t JuneTenth() {
    // ParseDate gives the start of the day in seconds, and 12 * 3600 = 43200 moves it to noon. The
    // stored date is later compared with the bare day, so a time of day slipping into it would
    // show.
    return ParseDate(u"10.06.2025") + 12 * 3600;
}
} // namespace

class RepeatInspectionTest : public FormTest {
protected:
    // The updates go straight to the database, past the stores, so ReloadStores has to run before
    // the journal opens and the forms read from them.
    void SetUp() override {
        SeedJournal();
        // The latest inspection of Amber (2) gets a note, user values and a disease to repeat.
        Sql(u"UPDATE journal SET note='robbing at the entrance', id_record=3, disease=4, ambrosia=2 "
            u"WHERE id_journal=2");
        // With 0 here, inspection 1 cannot share user record 3 with inspection 2.
        Sql(u"UPDATE journal SET id_record=0 WHERE id_journal=1");
        ReloadStores();
        OpenJournal();
        ExpandPoint(1);
    }
    // As a member the clock is set before SetUp runs and stays until after TearDown, so the form
    // sees the fixed day for the whole test.
    ScopedClock clock{[] { return JuneTenth(); }};
};

TEST_F(RepeatInspectionTest, StoresTheLatestInspectionAgainDatedTodayWithoutItsNote) {
    const CInspectModel& inspections = *GetInspectModel();
    // Both the inspection and its hives are copied before the save, to have the source's values at
    // hand afterwards.
    const InspectInfo latest = inspections.GetInspect(2);
    const auto latestHives = inspections.GetInspectHousings(2);
    ClickTreeItem({KIND_FAMILY, 1});
    ChooseFromTreeMenu({KIND_FAMILY, 1}, text_id::kRepeatInspection);
    ASSERT_NE(CurrentAs<CRepeatInspectView>(), nullptr);
    EXPECT_EQ(Form().RecordId(), 1);
    EXPECT_EQ(FocusedRowId(), Inspect::kFrameRow); // the caret on the first figure
    EXPECT_EQ(RowValue(Inspect::kDateRow), u"10.06.2025");
    EXPECT_EQ(RowValue(Inspect::kNoteRow), u"");
    EXPECT_EQ(RowValue(Inspect::kFrameRow), u"9");
    EXPECT_EQ(RowValue(Inspect::BlockRow(2, Inspect::kBlockHoney)), u"2");
    SaveShot("repeat-inspection-en");
    // Nothing is stored until Save.
    EXPECT_EQ(inspections.CountInspectionsOfFamily(1), 2u);
    ClickFormButton(CFormWindow::kSaveButton);
    ExpectBrowsingView();

    ASSERT_EQ(inspections.CountInspectionsOfFamily(1), 3u);
    const int repeated = inspections.LatestInspectionOf(1);
    // If 2 were still the latest, the checks below would be reading the source and not the repeat.
    ASSERT_NE(repeated, 2);
    // The expectation is the source with just the date and the note changed, so everything else
    // compared, such as disease 4 and ambrosia 2, has to be carried over.
    InspectInfo expected = latest;
    expected.date = ParseDate(u"10.06.2025");
    expected.note.clear();
    InspectInfo stored = inspections.GetInspect(repeated);
    // The repeat needs a user record of its own, or a later change to one inspection's values
    // would show in the other. Once that is checked, the id is levelled so that the comparison can
    // cover the remaining fields.
    EXPECT_NE(stored.id_record, latest.id_record);
    stored.id_record = expected.id_record;
    EXPECT_EQ(stored, expected);
    EXPECT_EQ(inspections.GetInspectHousings(repeated), latestHives);
    // The id is read from the store again because stored.id_record now holds the source's; using
    // it would compare record 3 with itself.
    EXPECT_EQ(ReadUserValues(3, inspections.GetInspect(repeated).id_record),
              ReadUserValues(3, latest.id_record));
    // And so does the file.
    ReloadStores();
    EXPECT_EQ(GetInspectModel()->GetInspectHousings(repeated), latestHives);
    EXPECT_EQ(GetInspectModel()->GetInspect(repeated).note, u"");
}

TEST_F(RepeatInspectionTest, CtrlRAndTheToolbarRepeatTheSelectedFamilysInspection) {
    ClickTreeItem({KIND_FAMILY, 2});
    EXPECT_TRUE(Journal().Toolbar().IsButtonEnabled(CJournalWin::kRepeatInspectionCommand));
    platform::test::Key('R', 0, platform::MOD_CTRL);
    // Pumps until the view appears, since the key press need not have opened it by the time Key
    // returns.
    ASSERT_TRUE(platform::test::PumpUntil([this] { return CurrentAs<CRepeatInspectView>() != nullptr; }));
    EXPECT_EQ(Form().RecordId(), 2);
    EXPECT_EQ(RowValue(Inspect::kFrameRow), u"5");
    // Cancel stores nothing.
    ClickFormButton(CFormWindow::kCancelButton);
    ExpectBrowsingView();
    EXPECT_EQ(GetInspectModel()->CountInspectionsOfFamily(2), 1u);
}

TEST_F(RepeatInspectionTest, AFamilyWithoutAnInspectionHasNothingToRepeat) {
    ExpandPoint(70000);
    ClickTreeItem({KIND_FAMILY, 70001});
    EXPECT_FALSE(Journal().Toolbar().IsButtonEnabled(CJournalWin::kRepeatInspectionCommand));
    ChooseFromTreeMenu({KIND_FAMILY, 70001}, text_id::kRepeatInspection); // a disabled entry
    platform::test::Key('R', 0, platform::MOD_CTRL);
    // Both the menu entry and the shortcut have been tried by now; one check after the pump covers
    // the two.
    platform::test::Pump();
    EXPECT_EQ(CurrentAs<CRepeatInspectView>(), nullptr);
}
