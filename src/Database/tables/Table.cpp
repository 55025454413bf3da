#include "Database/tables/Table.h"

#include "Database/Schema.h"

void CTable::Create(IDatabase& database) {
    database.ExecRequest(u"CREATE TABLE IF NOT EXISTS " + m_name +
                         std::u16string(schema::DefinitionOf(m_name)));
}

RowSet CTable::Run(IDatabase& database, std::u16string_view head, std::u16string_view fragment,
                   std::initializer_list<SqlValue> values) {
    std::u16string sql;
    sql.reserve(head.size() + m_name.size() + fragment.size());
    sql.append(head).append(m_name).append(fragment);
    return RunSql(database, sql, values);
}

int CTable::ReadNewKey(IDatabase& database, std::u16string_view maxKeyText) {
    if (database.LastRequestFailed())
        return 0;
    return FirstInt(database.ExecRequest(std::u16string(maxKeyText) + m_name));
}
