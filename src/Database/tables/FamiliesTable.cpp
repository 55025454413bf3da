// SPDX-License-Identifier: GPL-3.0-or-later
#include "Database/tables/FamiliesTable.h"

// Turns the shared record into statements on families: the caller fills its fields, then calls one
// operation, which binds them to the placeholders from left to right. Update and Delete end with
// Reset, so no key or value carries over into the next call. Insert keeps the record and adds the
// new key to it.
void CFamiliesTable::Update(IDatabase& database) {
    Run(database, u"UPDATE ", u" SET name=?, id_point=?, type=?, note=?, id_record=? WHERE id_family=?",
        {record.name, record.id_point, record.type, record.note, record.id_record, record.id_family});
    record.Reset();
}

IResult* CFamiliesTable::Select(IDatabase& database) {
    // id_family wins over id_point: with 3 and 8 set, only family 3 is asked for.
    if (record.id_family.IsSet())
        return SelectWhere(database, u" WHERE id_family=?", {record.id_family});
    if (record.id_point.IsSet())
        return SelectWhere(database, u" WHERE id_point=?", {record.id_point});
    return SelectWhere(database, u"", {});
}

void CFamiliesTable::Insert(IDatabase& database) {
    Run(database, u"INSERT INTO ", u"(name, id_point, type, note, id_record) VALUES(?, ?, ?, ?, ?)",
        {record.name, record.id_point, record.type, record.note, record.id_record});
    record.id_family = ReadNewKey(database, u"SELECT MAX(id_family) as id_family FROM ");
}

void CFamiliesTable::Delete(IDatabase& database) {
    // Without id_family the whole table is emptied, even if id_point is set.
    if (!record.id_family.IsSet())
        Run(database, u"DELETE FROM ", u"");
    else if (record.name.empty())
        Run(database, u"DELETE FROM ", u" WHERE id_family=?", {record.id_family});
    else
        Run(database, u"DELETE FROM ", u" WHERE id_family=? AND name=?", {record.id_family, record.name});
    record.Reset();
}
