// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Database/Content.h"
#include "Database/Result.h"
#include "Database/operations/UserFieldValues.h"
#include "Database/tables/SqlValue.h"
#include "Database/tables/Table.h"

#include <optional>
#include <string>
#include <string_view>

// The first record a table's select returns, or a default record when there is none.
template <class Row> Row FirstRecordOr(IDatabase& database, TTable<Row>& table) {
    const Owned<IResult> rows(table.Select(database));
    return rows->GetCount() > 0 ? static_cast<const Row&>(RowAs<TContent<Row>>(*rows, 0)) : Row{};
}

// The row whose key column holds id, when the table has one. Asked by the key alone: the tables' selects
// read key 0 as "every row".
template <class Row>
std::optional<Row> StoredRow(IDatabase& database, std::u16string_view table, std::u16string_view key,
                             int id) {
    const RowSet rows =
        RunSql(database,
               u"SELECT * FROM " + std::u16string(table) + u" WHERE " + std::u16string(key) + u"=?;", {id});
    if (rows.empty())
        return std::nullopt;
    TContent<Row> row;
    row.Reset();
    row.Fill(rows.front());
    return static_cast<const Row&>(row);
}

// The user-field values of a new record of kind itable; gives its record number (0 without values).
int AddFieldValues(IDatabase& database, int itable, const UserFieldValues& values);
// The values of an existing record (possibly 0); gives the record number now in use.
int UpdateFieldValues(IDatabase& database, int itable, int id_record, const UserFieldValues& values);
// The value rows of one record. Record 0 is no record: the rows a file may hold under it are nobody's.
void DeleteFieldValues(IDatabase& database, int id_record);
