// SPDX-License-Identifier: GPL-3.0-or-later
#include "Database/tables/PointsTable.h"

// Reads and writes the points table through the shared record. Update and Delete reset it
// afterwards, whereas Insert keeps it and puts the new id_point in, so a Select right after Insert
// fetches the new row.
void CPointsTable::Update(IDatabase& database) {
    Run(database, u"UPDATE ", u" SET name=?, id_record=?, note=? WHERE id_point=?",
        {record.name, record.id_record, record.note, record.id_point});
    record.Reset();
}

IResult* CPointsTable::Select(IDatabase& database) {
    if (record.id_point.IsSet())
        return SelectWhere(database, u" WHERE id_point=?", {record.id_point});
    return SelectWhere(database, u"", {});
}

void CPointsTable::Insert(IDatabase& database) {
    Run(database, u"INSERT INTO ", u"(name, note, id_record) VALUES(?, ?, ?)",
        {record.name, record.note, record.id_record});
    record.id_point = ReadNewKey(database, u"SELECT MAX(id_point) as id_point FROM ");
}

void CPointsTable::Delete(IDatabase& database) {
    // An unset id_point empties the table. With id 4 and a name, the row goes only if both match;
    // an empty name leaves the id as the sole condition.
    if (!record.id_point.IsSet())
        Run(database, u"DELETE FROM ", u"");
    else if (record.name.empty())
        Run(database, u"DELETE FROM ", u" WHERE id_point=?", {record.id_point});
    else
        Run(database, u"DELETE FROM ", u" WHERE id_point=? AND name=?", {record.id_point, record.name});
    record.Reset();
}
