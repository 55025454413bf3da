#include "Database/tables/TypeTable.h"

#include "Database/tables/NewNumber.h"

void CTypeTable::Update(IDatabase& database) {
    Run(database, u"UPDATE ", u" SET name=? WHERE id_type=?", {record.name, record.id_type});
    record.Reset();
}

IResult* CTypeTable::Select(IDatabase& database) {
    if (record.id_type.IsSet())
        return SelectWhere(database, u" WHERE id_type=?", {record.id_type});
    return SelectWhere(database, u"", {});
}

void CTypeTable::Insert(IDatabase& database) {
    const std::u16string table = GetName();
    record.id_type =
        NewNumber(database, {{table, u"id_type"}, {u"housings", m_housingColumn}}, m_lastBuiltIn + 1);
    if (database.LastRequestFailed())
        return; // no id was found, so none may be claimed
    Run(database, u"INSERT INTO ", u"(id_type, name) VALUES(?, ?)", {record.id_type, record.name});
}

void CTypeTable::Delete(IDatabase& database) {
    if (record.id_type.IsSet())
        Run(database, u"DELETE FROM ", u" WHERE id_type=?", {record.id_type});
    record.Reset();
}
