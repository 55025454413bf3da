// SPDX-License-Identifier: GPL-3.0-or-later
#include "Database/tables/JournalTable.h"

// Maps the inspection record to the journal table. Insert leaves the record filled and adds the
// new id_journal, which dependent rows can then use; Update and Delete reset it. The date is
// wrapped in SqlDate so that it binds as a date-time, since SqlValue has no plain 64-bit integer.
void CJournalTable::Update(IDatabase& database) {
    const auto& r = record;
    Run(database, u"UPDATE ",
        u" SET frame=?, strength=?, is_queen_bee=?, wax=?, ambrosia=?,evacuation=?, dieting=?, disease=?, "
        u"note=?, "
        u"id_record=?, date=? WHERE id_journal=?",
        {r.frame, r.strength, r.is_queen_bee, r.wax, r.ambrosia, r.evacuation, r.dieting, r.disease, r.note,
         r.id_record, SqlDate{r.date}, r.id_journal});
    record.Reset();
}

IResult* CJournalTable::Select(IDatabase& database) {
    // The family is tested first: with both keys set, all inspections of the family come back and
    // id_journal is ignored.
    if (record.id_family.IsSet())
        return SelectWhere(database, u" WHERE id_family=?", {record.id_family});
    if (record.id_journal.IsSet())
        return SelectWhere(database, u" WHERE id_journal=?", {record.id_journal});
    return SelectWhere(database, u"", {});
}

void CJournalTable::Insert(IDatabase& database) {
    const auto& r = record;
    // The column order differs from Update's, with is_queen_bee before frame here. Most values are
    // plain ints, so the compiler won't notice a swapped pair.
    Run(database, u"INSERT INTO ",
        u"(id_family, date, is_queen_bee, frame, strength, wax,ambrosia, evacuation, dieting, disease, note, "
        u"id_record) VALUES(?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
        {r.id_family, SqlDate{r.date}, r.is_queen_bee, r.frame, r.strength, r.wax, r.ambrosia, r.evacuation,
         r.dieting, r.disease, r.note, r.id_record});
    record.id_journal = ReadNewKey(database, u"SELECT MAX(id_journal) as id_journal FROM ");
}

void CJournalTable::Delete(IDatabase& database) {
    // id_family does not narrow a delete: without id_journal every inspection goes.
    if (record.id_journal.IsSet())
        Run(database, u"DELETE FROM ", u" WHERE id_journal=?", {record.id_journal});
    else
        Run(database, u"DELETE FROM ", u"");
    record.Reset();
}
