// SPDX-License-Identifier: GPL-3.0-or-later
#include "Database/tables/TypeTable.h"

#include "Database/tables/NewNumber.h"
#include "core/Text.h"

void CTypeTable::Update(IDatabase& database) {
    Run(database, u"UPDATE ", u" SET name=? WHERE id_type=?", {record.name, record.id_type});
    record.Reset();
}

IResult* CTypeTable::Select(IDatabase& database) {
    if (record.id_type.IsSet())
        return SelectWhere(database, u" WHERE id_type=?", {record.id_type});
    return SelectWhere(database, u"", {});
}

// Unlike Update and Delete, this leaves the record set, so the id chosen here can still be read
// from record.id_type afterwards.
void CTypeTable::Insert(IDatabase& database) {
    const std::u16string table = GetName();
    record.id_type =
        NewNumber(database, {{table, u"id_type"}, {u"housings", m_housingColumn}}, m_lastBuiltIn + 1);
    if (database.LastRequestFailed())
        return; // no id was found, so none may be claimed
    Run(database, u"INSERT INTO ", u"(id_type, name) VALUES(?, ?)", {record.id_type, record.name});
}

// The query gives 0 only when both tables are empty. A failed request answers false, so an
// unreadable table is not taken for an empty one.
bool CTypeTable::NeedsBuiltInTypes(IDatabase& database) {
    const RowSet any = database.ExecRequest(u"SELECT EXISTS(SELECT 1 FROM " + GetName() +
                                            u") OR EXISTS(SELECT 1 FROM housings);");
    return !database.LastRequestFailed() && FirstInt64(any) == 0;
}

void CTypeTable::AddBuiltInTypes(IDatabase& database) {
    std::u16string rows;
    // With m_lastBuiltIn 2 this builds (0,''),(1,''),(2,''): one statement for all rows, so a
    // failure leaves none of them behind.
    for (int id_type = 0; id_type <= m_lastBuiltIn; ++id_type)
        rows += (id_type == 0 ? u"(" : u",(") + text::FromInt(id_type) + u",'')";
    database.ExecRequest(u"INSERT INTO " + GetName() + u"(id_type, name) VALUES" + rows + u";");
}

void CTypeTable::Delete(IDatabase& database) {
    // Without an id nothing is deleted, whereas Select without one reads the whole table.
    if (record.id_type.IsSet())
        Run(database, u"DELETE FROM ", u" WHERE id_type=?", {record.id_type});
    record.Reset();
}
