// SPDX-License-Identifier: GPL-3.0-or-later
#include "Database/operations/FamilyOperations.h"

#include "Database/operations/StoredRecord.h"
#include "Database/tables/FamiliesTable.h"

// Adds and changes families together with their user-field values. The values are written first,
// because the families row keeps the number they are stored under in id_record. An add hands the
// new id_family and that number back through content; a change first reads the stored row and
// stops there when the family is missing.
void CAddFamilyOperation::Add(IDatabase& database) {
    const int record = AddFieldValues(database, USER_FIELDS_FAMILY, content.values);
    CFamiliesTable families;
    families.record.name = content.name;
    families.record.id_point = content.id_point;
    families.record.type = content.type;
    families.record.note = content.note;
    families.record.id_record = record;
    families.Insert(database);
    content.id_family = families.record.id_family;
    content.id_record = record;
}

void CChangeFamilyOperation::Update(IDatabase& database) {
    const std::optional<FamiliesRow> stored =
        StoredRow<FamiliesRow>(database, u"families", u"id_family", content.id_family);
    content.exists = stored.has_value();
    if (!stored)
        return;
    // The number can differ from the stored one: a family stored with record 0 gets a fresh number
    // once content.values has entries, so the row below must take the returned value.
    const int record = UpdateFieldValues(database, USER_FIELDS_FAMILY, stored->id_record, content.values);
    CFamiliesTable families;
    families.record.id_family = content.id_family;
    families.record.name = content.name;
    families.record.id_point = stored->id_point;
    families.record.type = content.type;
    families.record.note = content.note;
    families.record.id_record = record;
    families.Update(database);
    content.id_record = record;
}
