// SPDX-License-Identifier: GPL-3.0-or-later
#include "views/forms/PointForms.h"

#include "Database/operations/UserFieldValues.h"
#include "grid/editor/EditItem.h"
#include "language/TextIds.h"
#include "settings/store/ViewSettings.h"
#include "views/journal/Navigation.h"

// Builds the add and change forms of a point from the same rows and passes what those rows hold to
// the point store. AddRows lays out the name, the note and the user fields; the change form then
// fills them from the stored record, while the add form loads nothing. Both Store methods send the
// user field values together with a PointInfo read back from the rows.
CAddChangePointView::CAddChangePointView(NavigationState* state, FormKind kind)
    : CAddChangeView(state, std::move(kind)) {}

Owned<ISetting> CAddChangePointView::Switches() {
    return Owned<ISetting>(new CPointViewSettings());
}

void CAddChangePointView::AddRows() {
    AddName(kNameRow, text_id::kColumnBase + 0);
    AddNote(kNoteRow, text_id::kColumnBase + 1, u"check_note");
    AddUserFieldRows(USER_FIELDS_POINT, kUserFieldRow);
}

// Sets the name and the note alone, so the result does not say which record it belongs to;
// ChangePoint is therefore given RecordId() as well.
PointInfo CAddChangePointView::RowsAsPoint() const {
    PointInfo point;
    point.name = RowValue(kNameRow);
    point.note = RowValue(kNoteRow);
    return point;
}

CAddPointView::CAddPointView(NavigationState* state)
    : CAddChangePointView(state, {NAV_ADD_POINT, 7, true, text_id::kAddPoint, {EVENT_POINT_VIEW_SETTINGS}}) {}

ChangeResult CAddPointView::Store() {
    return StoredIf(GetPointFamilyModel()->AddPoint(UserFieldValuesOfRows(), RowsAsPoint()));
}

CChangePointView::CChangePointView(NavigationState* state)
    : CAddChangePointView(state,
                          {NAV_CHANGE_POINT, 8, false, text_id::kChangePoint, {EVENT_POINT_VIEW_SETTINGS}}) {}

void CChangePointView::LoadValues() {
    const PointInfo point = GetPointFamilyModel()->GetPoint(RecordId());
    Values()[kNameRow] = point.name;
    Values()[kNoteRow] = point.note;
    LoadUserValues(USER_FIELDS_POINT, point.id_record);
}

ChangeResult CChangePointView::Store() {
    return GetPointFamilyModel()->ChangePoint(UserFieldValuesOfRows(), RecordId(), RowsAsPoint());
}
