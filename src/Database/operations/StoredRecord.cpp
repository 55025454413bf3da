// SPDX-License-Identifier: GPL-3.0-or-later
#include "Database/operations/StoredRecord.h"

#include "Database/operations/FieldValuesOperation.h"
#include "Database/tables/FieldValuesTable.h"

// Wraps CFieldValuesOperation in plain calls for operations that store the returned number in
// their own row. Each call fills a fresh operation, so no state carries over from one to the next.
int AddFieldValues(IDatabase& database, int itable, const UserFieldValues& values) {
    CFieldValuesOperation operation;
    operation.content.itable = itable;
    operation.content.values = values;
    operation.Add(database);
    return operation.content.id_record;
}

// A non-zero id_record comes back unchanged. For 0 the result is a new number when values are
// given and one could be had, else 0.
int UpdateFieldValues(IDatabase& database, int itable, int id_record, const UserFieldValues& values) {
    CFieldValuesOperation operation;
    operation.content.id_record = id_record;
    operation.content.itable = itable;
    operation.content.values = values;
    operation.Update(database);
    return operation.content.id_record;
}

void DeleteFieldValues(IDatabase& database, int id_record) {
    if (id_record == 0)
        return;
    CFieldValuesTable values;
    values.record.id_record = id_record;
    values.Delete(database);
}
