// SPDX-License-Identifier: GPL-3.0-or-later
#include "Database/tables/UserFieldsTable.h"

// Only type can change: itable and name pick the row, so a field is not renamed here.
void CUserFieldsTable::Update(IDatabase& database) {
    Run(database, u"UPDATE ", u" SET type=? WHERE itable=? AND name=?",
        {record.type, record.itable, record.name});
    record.Reset();
}

// Select and Delete share this filter, so the same record reads and deletes the same rows. With
// itable 0 a name that is set is ignored.
RowSet CUserFieldsTable::RunFiltered(IDatabase& database, std::u16string_view head) {
    if (record.itable == 0)
        return Run(database, head, u"");
    if (record.name.empty())
        return Run(database, head, u" WHERE itable=?", {record.itable});
    return Run(database, head, u" WHERE itable=? AND name=?", {record.itable, record.name});
}

IResult* CUserFieldsTable::Select(IDatabase& database) {
    const RowSet rows = RunFiltered(database, u"SELECT * FROM ");
    record.Reset();
    return BuildResult(*this, rows);
}

void CUserFieldsTable::Insert(IDatabase& database) {
    // No column list is given, so the values must stand in the table's own column order.
    Run(database, u"INSERT INTO ", u" VALUES(?, ?, ?)", {record.itable, record.name, record.type});
    record.Reset();
}

void CUserFieldsTable::Delete(IDatabase& database) {
    RunFiltered(database, u"DELETE FROM ");
    record.Reset();
}
