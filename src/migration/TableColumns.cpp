// SPDX-License-Identifier: GPL-3.0-or-later
#include "migration/TableColumns.h"

#include "Database/Database.h"

#include <algorithm>

namespace migration {
namespace {

// Reads a table's column names and compares and quotes them by SQLite's rules. Only A to Z are
// folded, so accented letters must match exactly. Names come back as the table spells them;
// callers match them with SameColumnName and quote them before putting them into a statement.
char16_t AsciiLower(char16_t c) {
    return c >= u'A' && c <= u'Z' ? static_cast<char16_t>(c - u'A' + u'a') : c;
}

} // namespace

std::vector<std::u16string> ColumnsOf(IDatabase& database, std::u16string_view table) {
    // Only the program's own table names reach this text.
    std::u16string sql = u"SELECT name FROM pragma_table_info('";
    sql.append(table).append(u"');");
    std::vector<std::u16string> columns;
    for (const RowData& row : database.ExecRequest(sql))
        columns.push_back(row.front().second);
    return columns;
}

bool SameColumnName(std::u16string_view left, std::u16string_view right) {
    // Both sides are folded, so "Name" equals "name"; names of different length are never equal.
    return std::ranges::equal(left, right, {}, AsciiLower, AsciiLower);
}

bool HasColumn(const std::vector<std::u16string>& columns, std::u16string_view name) {
    return std::ranges::any_of(columns,
                               [&](const std::u16string& column) { return SameColumnName(column, name); });
}

std::u16string QuoteColumnName(std::u16string_view name) {
    std::u16string quoted = u"\"";
    for (char16_t c : name) {
        // An inner quote is written twice so that it does not end the identifier: a"b becomes
        // "a""b".
        if (c == u'"')
            quoted.push_back(u'"');
        quoted.push_back(c);
    }
    quoted.push_back(u'"');
    return quoted;
}

} // namespace migration
