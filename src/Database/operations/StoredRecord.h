#pragma once

#include "Database/Content.h"
#include "Database/Result.h"
#include "Database/operations/UserFieldValues.h"
#include "Database/tables/Table.h"

// The first record a table's select returns, or a default record when there is none.
template <class Row> Row FirstRecordOr(IDatabase& database, TTable<Row>& table) {
    const Owned<IResult> rows(table.Select(database));
    return rows->GetCount() > 0 ? static_cast<const Row&>(RowAs<TContent<Row>>(*rows, 0)) : Row{};
}

// The user-field values of a new record of kind itable; gives its record number (0 without values).
int AddFieldValues(IDatabase& database, int itable, const UserFieldValues& values);
// The values of an existing record (possibly 0); gives the record number now in use.
int UpdateFieldValues(IDatabase& database, int itable, int id_record, const UserFieldValues& values);
// The value rows of one record. Record 0 is no record: the rows a file may hold under it are nobody's.
void DeleteFieldValues(IDatabase& database, int id_record);
