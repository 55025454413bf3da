// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>
#include <vector>

class IDatabase;

namespace migration {

// The column names of a table in declaration order; empty when the table does not exist.
std::vector<std::u16string> ColumnsOf(IDatabase& database, std::u16string_view table);

// SQLite compares column names without regard to ASCII case.
bool SameColumnName(std::u16string_view left, std::u16string_view right);

// Whether a column of that name is among the columns.
bool HasColumn(const std::vector<std::u16string>& columns, std::u16string_view name);

// A column name as an SQL identifier: in double quotes, inner double quotes doubled.
std::u16string QuoteColumnName(std::u16string_view name);

} // namespace migration
