// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Database/Database.h"

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

// A value as a statement binds it: an integer, a text, a date-time or NULL.
struct SqlDate {
    std::int64_t seconds = 0;
};
struct SqlNull {};
using SqlValue = std::variant<int, std::u16string, SqlDate, SqlNull>;

// The final SQL text of a template with '?' placeholders, bound left to right.
std::u16string RenderSql(const std::u16string& sqlTemplate, std::initializer_list<SqlValue> values);

// Renders and runs one statement.
RowSet RunSql(IDatabase& database, const std::u16string& sqlTemplate, std::initializer_list<SqlValue> values);

// Runs head + "(id, id, ...)" + tail once for each slice of the ids in ascending order, so that one
// statement covers a set of rows. The ids are numbers written out as decimals: no outside text reaches the
// statement.
void RunForIdSets(IDatabase& database, std::u16string_view head, const std::vector<int>& ids,
                  std::u16string_view tail);

// The leading integer of the first value of the first row, 0 when there is none.
std::int64_t FirstInt64(const RowSet& rows);
