// SPDX-License-Identifier: GPL-3.0-or-later
#include "Database/DatabaseManager.h"
#include "FormFixture.h"
#include "core/Date.h"
#include "core/Text.h"
#include "journal/stores/InspectModel.h"
#include "journal/stores/PointFamilyModel.h"
#include "journal/stores/QueenBeeModel.h"
#include "platform/TestInput.h"
#include "views/dialogs/AddHousingDialog.h"
#include "views/forms/FamilyForms.h"
#include "views/forms/InspectForms.h"
#include "views/forms/PointForms.h"
#include "views/forms/QueenBeeForms.h"
#include "views/journal/JournalWin.h"
#include "views/tables/ViewTable.h"

#include <vector>

namespace {
constexpr int kSave = CFormWindow::kSaveButton;

// Reads the table through its own connection, past the models, to show what the file holds. Each
// value is followed by a bar, so an empty one still shows: housing 3 without a name, honey 7 and
// brood 0 gives "3||7|0|". Ordering by rowid keeps the rows in a fixed order for the comparison.
std::vector<std::u16string> InspectRowsOnFile() {
    JournalConnection database;
    std::vector<std::u16string> rows;
    database->ReadRows(u"SELECT id_housing, name_housing, honey, brood FROM inspect ORDER BY rowid",
                       [&](RowView row) {
                           std::u16string text;
                           for (std::u16string_view value : row)
                               text += std::u16string(value) + u"|";
                           rows.push_back(text);
                       });
    return rows;
}
} // namespace

// Everything typed into the forms of an empty journal is on the file: the program started again reads
// it back.
TEST_F(FormTest, WhatTheFormsStoredReadsBackAfterARestart) {
    // The journal is not seeded; this housing is the one record put in by hand, so that the
    // dialog's page of existing housings has something to offer.
    Sql(u"INSERT INTO housings(id_housing,name,id_family,type_housing,type_frame,is_delete) "
        u"VALUES (3,'Hive 3',0,1,1,0)");
    ReloadStores();
    OpenJournal();
    ClickTableButton(CViewTable::kAddButton);
    platform::test::Type(u"Pine Hill");
    ClickFormButton(kSave);
    ExpectBrowsingView();
    // The journal was empty, so the first point is the one just saved. Its id is read back rather
    // than assumed.
    const int id_point = GetPointFamilyModel()->GetPoints().begin()->first;
    ClickTreeItem({KIND_POINT, id_point});
    ClickTableButton(CViewTable::kAddButton);
    platform::test::Type(u"Swarm 1");
    ClickFormButton(kSave);
    ASSERT_TRUE(platform::test::PumpUntil([this] { return CurrentAs<CAddInspectView>() != nullptr; }));
    // In an add form RecordId is the record it adds to, here the family saved a moment ago.
    const int id_family = Form().RecordId();
    // The form fills in the date itself. It is kept now because the row is gone after saving.
    const std::u16string day = RowValue(CAddChangeInspectView::kDateRow);
    TypeInto(CAddChangeInspectView::kFrameRow, u"6");
    for (int page : {CAddHousingDialog::PAGE_EXISTING, CAddHousingDialog::PAGE_UNRECORDED}) {
        // Queued before the click that opens the dialog, as the handler runs while the dialog is
        // up. The page is captured by value for that later call.
        script.QueueDialog([page](platform::Window& window) {
            auto& dialog = dynamic_cast<CAddHousingDialog&>(window);
            ChooseHousingPage(dialog, page);
            if (page == CAddHousingDialog::PAGE_UNRECORDED)
                TypeHousingName(dialog, u"Straw skep");
            return ClickHousingOk(dialog);
        });
        ClickSectionButton(CAddChangeInspectView::kHousingsRow);
        // No row is clicked first: after the dialog the focus is on the honey of the housing just
        // added. So 7 goes to Hive 3 and 2 to the straw skep.
        platform::test::Type(page == CAddHousingDialog::PAGE_EXISTING ? u"7" : u"2");
    }
    ClickFormButton(kSave);
    ExpectBrowsingView();
    Journal().SendMsg(UM_NAVIGATE, NAV_ADD_QUEEN_BEE, id_family);
    platform::test::Pump();
    ASSERT_NE(CurrentAs<CAddQueenBeeView>(), nullptr);
    platform::test::Type(u"Zora");
    ClickFormButton(kSave);
    ExpectBrowsingView();
    // The window is closed and its messages handled before the program is started again.
    Journal().Close();
    platform::test::Pump();

    RestartProgram();
    const auto points = GetPointFamilyModel()->GetPoints();
    ASSERT_EQ(points.size(), 1u);
    EXPECT_EQ(points.begin()->second.name, u"Pine Hill");
    const FamilyInfo family = GetPointFamilyModel()->GetFamily(id_family);
    EXPECT_EQ(family.name, u"Swarm 1");
    EXPECT_EQ(family.id_point, id_point);
    const auto inspections = GetInspectModel()->GetInspectionsOfFamily(id_family);
    ASSERT_EQ(inspections.size(), 1u);
    EXPECT_EQ(inspections.begin()->second.frame, 6);
    EXPECT_EQ(inspections.begin()->second.date, ParseDate(day));
    // The recorded housing is stored by its id with an empty name, the unrecorded one with id 0
    // and the name typed in the dialog.
    EXPECT_EQ(InspectRowsOnFile(), (std::vector<std::u16string>{u"3||7|0|", u"0|Straw skep|2|0|"}));
    const auto queens = GetQueenBeeModel()->GetQueenBeesOfFamily(id_family);
    ASSERT_EQ(queens.size(), 1u);
    EXPECT_EQ(queens.begin()->second.name, u"Zora");
    EXPECT_FALSE(queens.begin()->second.is_dead);
}
