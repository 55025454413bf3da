// SPDX-License-Identifier: GPL-3.0-or-later
#include "Database/tables/QueenBeeTable.h"

// Binds the queen record to statements on queen_bee, a table whose rows also point at each other
// through id_parent_queen_bee. Insert is the only place that writes family and mother from the
// record, and it leaves the new key there. Delete runs up to two statements, the second for the
// links between rows. Update and Delete finish by resetting the record.
void CQueenBeeTable::Update(IDatabase& database) {
    const auto& r = record;
    Run(database, u"UPDATE ",
        u" SET name=?, description=?, date=?, breed=?, "
        u"fert=?, is_dead=? WHERE id_queen_bee=?;",
        {r.name, r.description, SqlDate{r.date}, r.breed, r.fert, int(r.is_dead), r.id_queen_bee});
    record.Reset();
}

IResult* CQueenBeeTable::Select(IDatabase& database) {
    // The queen's own key outranks the family, so a record left by Insert selects just the new
    // queen.
    if (record.id_queen_bee.IsSet())
        return SelectWhere(database, u" WHERE id_queen_bee=?", {record.id_queen_bee});
    if (record.id_family.IsSet())
        return SelectWhere(database, u" WHERE id_family=?", {record.id_family});
    return SelectWhere(database, u"", {});
}

void CQueenBeeTable::Insert(IDatabase& database) {
    const auto& r = record;
    Run(database, u"INSERT INTO ",
        u"(name, description, id_family, id_parent_queen_bee, date, breed, fert, is_dead) "
        u"VALUES(?, ?, ?, ?, ?, ?, ?, ?)",
        {r.name, r.description, r.id_family, r.id_parent_queen_bee, SqlDate{r.date}, r.breed, r.fert,
         int(r.is_dead)});
    record.id_queen_bee = ReadNewKey(database, u"SELECT MAX(id_queen_bee) as id_queen_bee FROM ");
}

void CQueenBeeTable::Delete(IDatabase& database) {
    // The first filter present decides alone: key, then name, then family, and with none of them
    // the whole table is emptied. A name removes every queen that bears it.
    if (record.id_queen_bee.IsSet())
        Run(database, u"DELETE FROM ", u" WHERE id_queen_bee=?", {record.id_queen_bee});
    else if (!record.name.empty())
        Run(database, u"DELETE FROM ", u" WHERE name=?", {record.name});
    else if (record.id_family.IsSet())
        Run(database, u"DELETE FROM ", u" WHERE id_family=?", {record.id_family});
    else
        Run(database, u"DELETE FROM ", u"");
    // After deleting queen 5, rows with mother 5 get mother 0. A failed delete skips this, so
    // daughters keep the link to a mother who is still there. Reset has to wait, because the key
    // is read again here.
    if (!database.LastRequestFailed())
        Run(database, u"UPDATE ", u" SET id_parent_queen_bee=? WHERE id_parent_queen_bee=?;",
            {0, record.id_queen_bee});
    record.Reset();
}
