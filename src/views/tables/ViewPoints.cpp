// SPDX-License-Identifier: GPL-3.0-or-later
#include "views/tables/ViewPoints.h"

#include "journal/stores/PointFamilyModel.h"
#include "language/TextIds.h"
#include "settings/store/ViewSettings.h"
#include "views/tables/TableColumns.h"
#include "visual/LanguageText.h"

namespace {
// Lists the journal's points in a table with a name, a note and the user's own columns. A refill
// adds the columns first, then loads the user column values for the points' records, then appends
// one row per point. The row id is the point's id, which the table's buttons and OpenRow pass on.
constexpr ColumnSpec kColumns[] = {
    {CViewPoints::kNameColumn, text_id::kColumnBase + 0, COLUMN_TEXT, nullptr},
    {CViewPoints::kNoteColumn, text_id::kColumnBase + 1, COLUMN_TEXT, u"check_note"},
};
} // namespace

CViewPoints::CViewPoints(NavigationState* state)
    : CViewTable(state, {NAV_ADD_POINT, false, NAV_CHANGE_POINT, NAV_DELETE_POINT, "points"},
                 {EVENT_POINTS_CHANGED, EVENT_POINT_VIEW_SETTINGS}) {
    // The points stand in the order they were added until the user sorts them.
    GridWindow().KeepOrderAs(kNameColumn, 0);
}

void CViewPoints::Fill(CTableDrawer& drawer) {
    CPointViewSettings settings;
    AddSwitchedColumns(drawer, kColumns, settings);
    CUserColumns userColumns(1, kUserColumnBase);
    userColumns.AddColumns(drawer);
    drawer.LayoutColumns();
    const auto points = GetPointFamilyModel()->GetPoints();
    // The record ids are gathered up front so that the user columns load in one call, before the
    // first row asks for a value.
    std::vector<int> records;
    for (const auto& [id_point, point] : points)
        records.push_back(point.id_record);
    userColumns.Load(records);
    // The callback answers the note for whatever column is not the name, so a further fixed column
    // needs a case of its own here.
    for (const auto& [id_point, point] : points)
        AppendRecordRow(drawer, id_point, ROW_POINT, userColumns, point.id_record,
                        [&point](int column) { return column == kNameColumn ? point.name : point.note; });
}

std::u16string CViewPoints::PrintTitle() const {
    return LanguageText(text_id::kApiaries);
}

void CViewPoints::OpenRow(int, int rowId) {
    ShowInTree(KIND_POINT, rowId);
}
