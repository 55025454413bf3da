// SPDX-License-Identifier: GPL-3.0-or-later
#include "Database/tables/NewNumber.h"

#include "Database/tables/SqlValue.h"
#include "core/Text.h"

#include <algorithm>
#include <optional>

namespace {

std::u16string Kept(std::u16string_view column) {
    return std::u16string(column) + u" BETWEEN " + text::FromInt(kLowestId) + u" AND " +
           text::FromInt(kHighestId);
}

// The highest id the columns hold. Each column's maximum is its own select, which an index (or the rowid)
// answers without reading the table; a text that is no number is left out.
std::int64_t Highest(IDatabase& database, std::initializer_list<IdColumn> holders) {
    std::u16string sql = u"SELECT MAX(n) FROM (";
    for (const IdColumn& holder : holders) {
        if (&holder != holders.begin())
            sql += u" UNION ALL ";
        sql += u"SELECT MAX(" + std::u16string(holder.column) + u") AS n FROM " +
               std::u16string(holder.table) + u" WHERE " + Kept(holder.column);
    }
    return FirstInt64(database.ExecRequest(sql + u");"));
}

// The lowest number from lowest up that no column holds, none when every one is taken. Rare (the highest
// id is taken), so every row is read, each as its leading integer, as a store reads it.
std::optional<int> LowestFree(IDatabase& database, std::initializer_list<IdColumn> holders, int lowest) {
    std::u16string used;
    for (const IdColumn& holder : holders) {
        if (!used.empty())
            used += u" UNION ";
        used += u"SELECT CAST(" + std::u16string(holder.column) + u" AS INTEGER) AS n FROM " +
                std::u16string(holder.table);
    }
    const RowSet rows = database.ExecRequest(
        u"WITH used(n) AS (" + used + u") SELECT MIN(c) FROM (SELECT " + text::FromInt(lowest) +
        u" AS c UNION ALL SELECT n + 1 FROM used WHERE n BETWEEN " + text::FromInt(lowest) + u" AND " +
        text::FromInt(kHighestId - 1) + u") WHERE c NOT IN (SELECT n FROM used WHERE n IS NOT NULL);");
    if (rows.empty() || rows.front().empty() || rows.front().front().second.empty())
        return std::nullopt;
    return static_cast<int>(text::LeadingInt64(rows.front().front().second));
}

} // namespace

int NewNumber(IDatabase& database, std::initializer_list<IdColumn> holders, int lowest) {
    const std::int64_t highest = Highest(database, holders);
    if (database.LastRequestFailed())
        return 0;
    const std::int64_t next = std::max<std::int64_t>(highest + 1, lowest);
    if (IsKeptId(next))
        return static_cast<int>(next);
    const std::optional<int> free = LowestFree(database, holders, lowest);
    if (database.LastRequestFailed())
        return 0;
    if (!free) {
        database.Refuse(Refusal::NoFreeId);
        return 0;
    }
    return *free;
}
