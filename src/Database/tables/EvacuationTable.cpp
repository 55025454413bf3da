// SPDX-License-Identifier: GPL-3.0-or-later
#include "Database/tables/EvacuationTable.h"

// Builds the statements for evacuation rows, which are addressed by date and family. Which of
// these keys are set decides what Select and Delete cover. Update, Insert and Delete reset the
// record when done, so the keys must be set again before the next call, while Select leaves it as
// it is.
void CEvacuationTable::Update(IDatabase& database) {
    Run(database, u"UPDATE ", u" SET honey=?, plant=? WHERE id_family=? AND date=?;",
        {record.honey, record.plant, record.id_family, SqlDate{record.date}});
    record.Reset();
}

// The date is tested first, so a family filters only when no date is set. With neither, every row
// is returned.
IResult* CEvacuationTable::Select(IDatabase& database) {
    if (record.date.IsSet())
        return SelectWhere(database, u" WHERE date=?", {SqlDate{record.date}});
    if (record.id_family.IsSet())
        return SelectWhere(database, u" WHERE id_family=?", {record.id_family});
    return SelectWhere(database, u"", {});
}

void CEvacuationTable::Insert(IDatabase& database) {
    const SqlValue plant = record.plant.empty() ? SqlValue(SqlNull{}) : SqlValue(record.plant);
    // The statement names no columns, so the values must follow the table's column order.
    Run(database, u"INSERT INTO ", u" VALUES(?, ?, ?, ?)",
        {SqlDate{record.date}, record.id_family, record.honey, plant});
    record.Reset();
}

// Both keys remove the rows of that date and family, one key alone removes all its rows, and no
// key at all empties the table.
void CEvacuationTable::Delete(IDatabase& database) {
    if (record.date.IsSet() && record.id_family.IsSet())
        Run(database, u"DELETE FROM ", u" WHERE date=? AND id_family=?",
            {SqlDate{record.date}, record.id_family});
    else if (record.date.IsSet())
        Run(database, u"DELETE FROM ", u" WHERE date=?", {SqlDate{record.date}});
    else if (record.id_family.IsSet())
        Run(database, u"DELETE FROM ", u" WHERE id_family=?", {record.id_family});
    else
        Run(database, u"DELETE FROM ", u"");
    record.Reset();
}
