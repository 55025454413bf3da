// SPDX-License-Identifier: GPL-3.0-or-later
#include "Database/tables/Table.h"

#include "Database/JournalIds.h"
#include "Database/Schema.h"

// Builds the SQL shared by the tables by placing m_name between a fixed head and the rest, so Run
// turns "DELETE FROM " into a delete on its own table.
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
    // This tests the caller's INSERT, so no request may come between the two.
    if (database.LastRequestFailed())
        return 0;
    const std::int64_t key = FirstInt64(database.ExecRequest(std::u16string(maxKeyText) + m_name));
    if (database.LastRequestFailed())
        return 0;
    // Checked while still 64 bits wide, before the cast could cut it.
    if (!IsKeptId(key)) {
        database.Refuse(Refusal::NoFreeId);
        return 0;
    }
    return static_cast<int>(key);
}
