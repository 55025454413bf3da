// SPDX-License-Identifier: GPL-3.0-or-later
#include "views/forms/FamilyForms.h"

#include "Database/operations/UserFieldValues.h"
#include "core/Text.h"
#include "grid/editor/EditItem.h"
#include "language/TextIds.h"
#include "settings/store/ViewSettings.h"
#include "views/journal/Navigation.h"

// Turns a family's record into form rows and the rows back into a record, for adding and for
// changing. Both forms share the same rows and RowsAsFamily; they differ in what RecordId() means,
// the point's id when adding and the family's own id when changing. LoadValues therefore reads a
// stored family only for a change, and each Store works out the point id that goes into the
// record.
CAddChangeFamilyView::CAddChangeFamilyView(NavigationState* state, FormKind kind)
    : CAddChangeView(state, std::move(kind)) {}

Owned<ISetting> CAddChangeFamilyView::Switches() {
    return Owned<ISetting>(new CFamilyViewSettings());
}

void CAddChangeFamilyView::AddRows() {
    AddName(kNameRow, text_id::kColumnBase + 2);
    AddList(kTypeRow, text_id::kColumnBase + 3, 0, kFamilyTypes, text_id::kFamilyTypeBase, u"check_type");
    AddNote(kNoteRow, text_id::kColumnBase + 1, u"check_note");
    AddUserFieldRows(USER_FIELDS_FAMILY, kUserFieldRow);
}

// The family's own id is not set here: UpdateFamily takes it as a separate argument, and AddFamily
// returns it.
FamilyInfo CAddChangeFamilyView::RowsAsFamily(int id_point) const {
    FamilyInfo family;
    family.name = RowValue(kNameRow);
    family.id_point = id_point;
    family.note = RowValue(kNoteRow);
    family.type = RowNumber(kTypeRow);
    return family;
}

CAddFamilyView::CAddFamilyView(NavigationState* state)
    : CAddChangeFamilyView(state,
                           {NAV_ADD_FAMILY, 9, false, text_id::kAddFamily, {EVENT_FAMILY_VIEW_SETTINGS}}) {}

ChangeResult CAddFamilyView::Store() {
    // The record id of the add form is the point's.
    const int id_family = GetPointFamilyModel()->AddFamily(UserFieldValuesOfRows(), RowsAsFamily(RecordId()));
    // Id 0 means no family was stored, so there is none to open an inspection form for.
    if (id_family == 0)
        return ChangeResult::Failed;
    NavigateAfterSave(NAV_ADD_INSPECT, id_family);
    return ChangeResult::Stored;
}

CChangeFamilyView::CChangeFamilyView(NavigationState* state)
    : CAddChangeFamilyView(
          state, {NAV_CHANGE_FAMILY, 10, false, text_id::kChangeFamily, {EVENT_FAMILY_VIEW_SETTINGS}}) {}

void CChangeFamilyView::LoadValues() {
    const FamilyInfo family = GetPointFamilyModel()->GetFamily(RecordId());
    Values()[kNameRow] = family.name;
    // Values() holds text for every row, so the type goes in as the digits of its number.
    Values()[kTypeRow] = text::FromInt(family.type);
    Values()[kNoteRow] = family.note;
    LoadUserValues(USER_FIELDS_FAMILY, family.id_record);
}

ChangeResult CChangeFamilyView::Store() {
    // The form has no row for the point, so the stored one is read again to keep the family where
    // it stands.
    const int id_point = GetPointFamilyModel()->GetFamily(RecordId()).id_point;
    return GetPointFamilyModel()->UpdateFamily(UserFieldValuesOfRows(), RecordId(), RowsAsFamily(id_point));
}
