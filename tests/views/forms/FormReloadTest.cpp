// SPDX-License-Identifier: GPL-3.0-or-later
#include "FormFixture.h"
#include "journal/JournalStores.h"
#include "journal/stores/PointFamilyModel.h"
#include "journal/stores/QueenBeeModel.h"
#include "platform/TestInput.h"
#include "views/forms/FamilyForms.h"
#include "views/forms/InspectForms.h"
#include "views/forms/PointForms.h"
#include "views/forms/QueenBeeForms.h"
#include "views/journal/JournalWin.h"

// After a recovery the stores are loaded again from the file. An open form keeps what was typed when
// its record is still there; when the record (for an add form, the point or family it adds to) is gone,
// the form leaves rather than store it again.
TEST_F(FormTest, AReloadOfTheJournalKeepsAFormAsTypedOrLeavesItWhenItsRecordIsGone) {
    struct Case {
        int action;
        int id;
        int row;
        const char16_t* deleteSql;
    };
    const Case cases[] = {
        {NAV_CHANGE_POINT, 70000, CAddChangePointView::kNoteRow,
         u"DELETE FROM points WHERE id_point = 70000"},
        {NAV_ADD_FAMILY, 1, CAddChangeFamilyView::kNameRow, u"DELETE FROM points WHERE id_point = 1"},
        {NAV_CHANGE_FAMILY, 2, CAddChangeFamilyView::kNoteRow, u"DELETE FROM families WHERE id_family = 2"},
        {NAV_ADD_INSPECT, 70001, CAddChangeInspectView::kFrameRow,
         u"DELETE FROM families WHERE id_family = 70001"},
        {NAV_CHANGE_INSPECT, 3, CAddChangeInspectView::kNoteRow, u"DELETE FROM journal WHERE id_journal = 3"},
        {NAV_ADD_QUEEN_BEE, 1, CAddChangeQueenBeeView::kNameRow, u"DELETE FROM families WHERE id_family = 1"},
        {NAV_CHANGE_QUEEN_BEE, 1, CAddChangeQueenBeeView::kFertRow,
         u"DELETE FROM queen_bee WHERE id_queen_bee = 1"},
    };
    SeedJournal();
    OpenJournal();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.action);
        Journal().SendMsg(UM_NAVIGATE, c.action, c.id);
        platform::test::Pump();
        TypeInto(c.row, u"7");
        const std::u16string typed = RowValue(c.row);

        // A change elsewhere in the file: the form stays with what was typed.
        Sql(u"UPDATE points SET note = note || '.' WHERE id_point = 1");
        ReloadJournalStores();
        platform::test::Pump();
        ASSERT_NE(dynamic_cast<CAddChangeView*>(Current()), nullptr);
        EXPECT_TRUE(Form().Accepts(0, 0, c.action));
        EXPECT_EQ(RowValue(c.row), typed);

        Sql(c.deleteSql);
        ReloadJournalStores();
        platform::test::Pump();
        ExpectBrowsingView();
    }
    // Nothing came back.
    EXPECT_EQ(GetPointFamilyModel()->GetPoints().size(), 0u);
    EXPECT_EQ(GetPointFamilyModel()->GetFamilies().count(2), 0u);
    EXPECT_EQ(GetQueenBeeModel()->GetQueenBees().count(1), 0u);
    ReloadStores();
    EXPECT_EQ(GetPointFamilyModel()->GetPoints().size(), 0u);
}
