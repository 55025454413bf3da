// SPDX-License-Identifier: GPL-3.0-or-later
#include "journal/load/PagedRows.h"

#include "core/Text.h"
#include "journal/load/LoadProgress.h"

#include <algorithm>

CPagedRows::CPagedRows(std::u16string table, std::u16string filter, std::u16string join,
                       std::vector<std::u16string> joined)
    : m_table(std::move(table)), m_filter(std::move(filter)), m_join(std::move(join)),
      m_joined(std::move(joined)) {}

namespace {
// The column names of a table, also of an empty one: joined to a row of its own, the table gives one
// row, of NULLs when it is empty, after that row's first column.
std::vector<std::u16string> ColumnsOf(IDatabase& database, const std::u16string& table) {
    std::vector<std::u16string> names;
    const RowSet rows =
        database.ExecRequest(u"SELECT * FROM (SELECT 0 AS k) LEFT JOIN " + table + u" LIMIT 1;");
    if (!rows.empty()) {
        for (std::size_t i = 1; i < rows.front().size(); ++i)
            names.push_back(rows.front()[i].first);
    }
    return names;
}
} // namespace

CPagedRows::Selection CPagedRows::Select(IDatabase& database,
                                         const std::vector<std::u16string>& wanted) const {
    Selection selection;
    std::vector<std::pair<std::u16string, std::vector<std::u16string>>> tables;
    tables.emplace_back(m_table, ColumnsOf(database, m_table));
    for (const std::u16string& table : m_joined)
        tables.emplace_back(table, ColumnsOf(database, table));
    for (std::size_t column = 0; column < wanted.size(); ++column) {
        // A select-all lists the tables in joined order and a record keeps the later of two equal names.
        for (auto table = tables.rbegin(); table != tables.rend(); ++table) {
            if (std::find(table->second.begin(), table->second.end(), wanted[column]) == table->second.end())
                continue;
            if (!selection.list.empty())
                selection.list += u", ";
            selection.list += table->first + u"." + wanted[column] + u" AS c" + text::FromInt(column);
            selection.columns.push_back(column);
            break;
        }
    }
    return selection;
}

std::u16string CPagedRows::PageText(const std::u16string& list, std::optional<long long> after) const {
    std::u16string sql =
        u"SELECT " + list + (list.empty() ? u"" : u", ") + m_table + u".rowid AS k FROM " + m_table + m_join;
    std::u16string condition = m_filter;
    if (after) // the first page has no lower bound: keys run from the lowest 64-bit integer
        condition += (condition.empty() ? u"" : u" AND ") + m_table + u".rowid>" + text::FromInt(*after);
    if (!condition.empty())
        sql += u" WHERE " + condition;
    sql +=
        u" ORDER BY " + m_table + u".rowid LIMIT " + text::FromInt(static_cast<long long>(kPageRows)) + u";";
    return sql;
}

void CPagedRows::ForEachPage(IDatabase& database, const std::u16string& list,
                             const RowVisitor& visitRow) const {
    std::optional<long long> after;
    for (;;) {
        std::size_t rows = 0;
        database.ReadRows(PageText(list, after), [&](RowView row) {
            ++rows;
            after = row.empty() ? 0 : text::LeadingInt64(row.back()); // the page key, selected last
            visitRow(row);
        });
        LoadProgressMeter::RowsRead(rows);
        if (database.LastRequestFailed() || rows < kPageRows)
            return;
    }
}
