// SPDX-License-Identifier: GPL-3.0-or-later
#include "Database/tables/InspectTable.h"

// Writes and reads the per-housing figures of an inspection in the inspect table. A row is found
// by its id_journal plus the housing, given by id or, when that is 0, by name. No key is generated
// here, so id_journal must already be in the record before Insert. The three writing methods reset
// the record when done.
void CInspectTable::Update(IDatabase& database) {
    // The text ends in "AND " and is valid only once a housing condition follows: journal 7 with
    // housing 3 ends as id_journal=7 AND id_housing=3.
    constexpr char16_t kFigures[] =
        u" SET honey=?, brood=?, open_brood=?, close_brood=?, goods_honey=? WHERE id_journal=? AND ";
    const auto& r = record;
    if (r.id_housing != 0)
        Run(database, u"UPDATE ", std::u16string(kFigures) + u"id_housing=?;",
            {r.honey, r.brood, r.open_brood, r.close_brood, r.goods_honey, r.id_journal, r.id_housing});
    else
        Run(database, u"UPDATE ", std::u16string(kFigures) + u"name_housing=?;",
            {r.honey, r.brood, r.open_brood, r.close_brood, r.goods_honey, r.id_journal, r.name_housing});
    record.Reset();
}

IResult* CInspectTable::Select(IDatabase& database) {
    // Only id_journal filters; a housing set in the record has no effect on the result.
    if (record.id_journal.IsSet())
        return SelectWhere(database, u" WHERE id_journal=?", {record.id_journal});
    return SelectWhere(database, u"", {});
}

void CInspectTable::Insert(IDatabase& database) {
    const auto& r = record;
    Run(database, u"INSERT INTO ",
        u"(id_journal, id_housing, name_housing, honey, brood, open_brood, close_brood, goods_honey) "
        u"VALUES(?, ?, ?, ?, ?, ?, ?, ?);",
        {r.id_journal, r.id_housing, r.name_housing, r.honey, r.brood, r.open_brood, r.close_brood,
         r.goods_honey});
    record.Reset();
}

void CInspectTable::Delete(IDatabase& database) {
    if (record.id_journal.IsSet())
        Run(database, u"DELETE FROM ", u" WHERE id_journal=?", {record.id_journal});
    record.Reset();
}
