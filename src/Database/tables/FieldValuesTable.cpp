// SPDX-License-Identifier: GPL-3.0-or-later
#include "Database/tables/FieldValuesTable.h"

#include "Database/tables/NewNumber.h"

// Stores named values in field_values, where id_record groups the values of one owner and name
// tells them apart. A caller first takes a group number from NewRecordNumber, then fills the
// record anew for each Insert, because every write here resets it. Update changes only the value;
// the type stays as inserted.
void CFieldValuesTable::Update(IDatabase& database) {
    Run(database, u"UPDATE ", u" SET value=? WHERE id_record=? AND name=?",
        {record.value, record.id_record, record.name});
    record.Reset();
}

IResult* CFieldValuesTable::Select(IDatabase& database) {
    if (record.id_record.IsSet())
        return SelectWhere(database, u" WHERE id_record=?", {record.id_record});
    return SelectWhere(database, u"", {});
}

void CFieldValuesTable::Insert(IDatabase& database) {
    Run(database, u"INSERT INTO ", u"(id_record, name, value, type) VALUES(?, ?, ?, ?)",
        {record.id_record, record.name, record.value, record.type});
    record.Reset();
}

void CFieldValuesTable::Delete(IDatabase& database) {
    if (!record.id_record.IsSet())
        Run(database, u"DELETE FROM ", u"");
    else if (record.name.empty())
        Run(database, u"DELETE FROM ", u" WHERE id_record=?", {record.id_record});
    else
        Run(database, u"DELETE FROM ", u" WHERE id_record=? AND name=?", {record.id_record, record.name});
    record.Reset();
}

int CFieldValuesTable::NewRecordNumber(IDatabase& database) {
    // One number series serves all four tables: with highest numbers 12, 9, 15 and 14 the result
    // is 16. Nothing reserves it, so a second call before a row holds 16 gives 16 again. Another
    // table with such a column must be listed here too.
    return NewNumber(database,
                     {{u"field_values", u"id_record"},
                      {u"points", u"id_record"},
                      {u"families", u"id_record"},
                      {u"journal", u"id_record"}},
                     1);
}
