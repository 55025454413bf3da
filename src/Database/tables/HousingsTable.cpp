// SPDX-License-Identifier: GPL-3.0-or-later
#include "Database/tables/HousingsTable.h"

#include "Database/tables/Transaction.h"

// Keeps housings with a deletion mark instead of removing rows: Delete sets is_delete and Select
// filters on it. Update writes the mark from the record, so a record with is_delete false brings a
// marked row back. Insert wraps InsertWithinTransaction in a transaction, and both leave the new
// key in the record.
void CHousingsTable::Update(IDatabase& database) {
    Run(database, u"UPDATE ",
        u" SET is_delete=?, name=?, type_housing=?, id_family=?, type_frame=? WHERE id_housing=?",
        {int(record.is_delete), record.name, record.type_housing, record.id_family, record.type_frame,
         record.id_housing});
    record.Reset();
}

IResult* CHousingsTable::Select(IDatabase& database) {
    if (record.id_housing.IsSet())
        return SelectWhere(database, u" WHERE is_delete=0 AND id_housing=?", {record.id_housing});
    // A family of 0 is a real filter here; only an unset id_family falls through to the list of
    // all unmarked housings.
    if (record.id_family.IsSet())
        return SelectWhere(database, u" WHERE is_delete=0 AND id_family=?", {record.id_family});
    return SelectWhere(database, u" WHERE is_delete=0", {});
}

void CHousingsTable::Insert(IDatabase& database) {
    if (!RunInTransaction(database, kSetHousingTransaction, [&] {
            // ReadNewKey sends nothing after a failed INSERT, so the check below still sees that
            // failure.
            InsertWithinTransaction(database);
            return !database.LastRequestFailed();
        }))
        record.id_housing = 0;
}

void CHousingsTable::InsertWithinTransaction(IDatabase& database) {
    Run(database, u"INSERT INTO ",
        u"(name, id_family, type_housing, type_frame, is_delete) VALUES(?, ?, ?, ?, 0)",
        {record.name, record.id_family, record.type_housing, record.type_frame});
    record.id_housing = ReadNewKey(database, u"SELECT MAX(id_housing) as id_housing FROM ");
}

void CHousingsTable::Delete(IDatabase& database) {
    // Unlike the tables that empty themselves on an unset key, this one then changes nothing.
    if (record.id_housing.IsSet())
        RunSql(database, u"UPDATE " + GetName() + u" SET is_delete=1 WHERE id_housing=?",
               {record.id_housing});
    record.Reset();
}
