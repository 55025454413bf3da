// SPDX-License-Identifier: GPL-3.0-or-later
#include "Database/operations/FieldValuesOperation.h"

#include "Database/tables/FieldValuesTable.h"
#include "Database/tables/UserFieldsTable.h"

// Stores user-field values as one row per name, all under a shared record number. Both entries can
// draw that number from NewRecordNumber and take 0 as a failure, stopping before a row is written
// under it. New rows go through InsertValue, which first looks up the type declared for the field.
// The caller reads the number in use back from content.id_record.
void CFieldValuesOperation::Add(IDatabase& database) {
    if (content.itable == 0 || content.values.empty())
        return;
    content.id_record = CFieldValuesTable().NewRecordNumber(database);
    if (content.id_record == 0)
        return; // no number: refused, or a statement failed
    for (const auto& [name, value] : content.values)
        InsertValue(database, name, value);
}

void CFieldValuesOperation::Update(IDatabase& database) {
    for (const auto& [name, value] : content.values) {
        // A record without a number gets one on the first pass, and later passes share it. With an
        // empty map the loop body never runs, so such a record stays at 0.
        if (content.id_record == 0)
            content.id_record = CFieldValuesTable().NewRecordNumber(database);
        if (content.id_record == 0)
            return; // no number: refused, or a statement failed
        CFieldValuesTable values;
        values.record.id_record = content.id_record;
        // The select is given the record number alone, so the loop below matches the name and
        // stops at the first hit.
        const Owned<IResult> stored(values.Select(database));
        bool exists = false;
        for (int i = 0; i < stored->GetCount() && !exists; ++i)
            exists = RowAs<TContent<FieldValuesRow>>(*stored, i).name == name;
        if (exists) {
            values.record.id_record = content.id_record;
            values.record.name = name;
            values.record.value = value;
            values.Update(database);
        } else {
            InsertValue(database, name, value);
        }
    }
}

// The type declared for this name within content.itable, or 1 when no declaration is found. The
// same name may be declared for another kind of record, so both keys are set.
int CFieldValuesOperation::DeclaredType(IDatabase& database, const std::u16string& name) const {
    CUserFieldsTable fields;
    fields.record.itable = content.itable;
    fields.record.name = name;
    const Owned<IResult> declared(fields.Select(database));
    return declared->GetCount() > 0 ? RowAs<TContent<UserFieldsRow>>(*declared, 0).type : 1;
}

void CFieldValuesOperation::InsertValue(IDatabase& database, const std::u16string& name,
                                        const std::u16string& value) {
    const int type = DeclaredType(database, name);
    CFieldValuesTable values;
    values.record.id_record = content.id_record;
    values.record.name = name;
    values.record.value = value;
    values.record.type = type;
    values.Insert(database);
}
