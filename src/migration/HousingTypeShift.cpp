// SPDX-License-Identifier: GPL-3.0-or-later
#include "migration/HousingTypeShift.h"

#include "Database/Database.h"
#include "core/Text.h"
#include "migration/MigrationSchema.h"
#include "migration/UpgradeRefused.h"

#include <limits>
#include <string>

namespace migration {
namespace {

constexpr std::int64_t kLargestId = std::numeric_limits<std::int64_t>::max();

// The values "c=k" matches for some k from 7 to the highest type. A value matches "c=k" exactly when
// it compares equal to its own whole-number form and that form is k: the unary plus leaves the form
// without the CAST's affinity, so it is compared the way the bare number k is.
std::u16string MovedValues(std::u16string_view column, std::int64_t highest) {
    const std::u16string whole = u"CAST(" + std::u16string(column) + u" AS INTEGER)";
    return std::u16string(column) + u" = +" + whole + u" AND +" + whole + u" BETWEEN " +
           text::FromInt(kNewHousingType) + u" AND " + text::FromInt(highest);
}

// The id above the largest one does not exist; a file that uses the largest id cannot be upgraded.
void RefuseIdAtTheLimit(IDatabase& database, std::u16string_view table, std::u16string_view column,
                        std::int64_t highest) {
    if (highest != kLargestId)
        return;
    std::u16string sql = u"SELECT 1 FROM ";
    sql.append(table).append(u" WHERE ").append(column).append(u"=").append(text::FromInt(kLargestId));
    if (!database.ExecRequest(sql + u" LIMIT 1;").empty())
        throw UpgradeRefused("hive type " + std::to_string(kLargestId) +
                             " has the largest number a journal can hold, so it cannot move up one place "
                             "to make room for the new hive type " +
                             std::to_string(kNewHousingType));
}

} // namespace

void ShiftHousingTypes(IDatabase& database, std::int64_t highest) {
    if (highest < kNewHousingType)
        return;
    const std::u16string table(kHousingTypeTable);
    RefuseIdAtTheLimit(database, table, u"id_type", highest);
    const RowSet ids =
        database.ExecRequest(u"SELECT DISTINCT CAST(id_type AS INTEGER) FROM " + table + u" WHERE " +
                             MovedValues(u"id_type", highest) + u" ORDER BY 1 DESC;");
    for (const RowData& row : ids) {
        const std::int64_t id = text::LeadingInt64(row.front().second);
        database.ExecRequest(u"UPDATE " + table + u" SET id_type=" + text::FromInt(id + 1) +
                             u" WHERE id_type=" + text::FromInt(id));
    }
}

void ShiftHousingReferences(IDatabase& database, std::int64_t highest) {
    if (highest < kNewHousingType)
        return;
    const std::u16string table(kHousingsTable);
    RefuseIdAtTheLimit(database, table, u"type_housing", highest);
    database.ExecRequest(u"UPDATE " + table + u" SET type_housing=CAST(type_housing AS INTEGER) + 1 WHERE " +
                         MovedValues(u"type_housing", highest) + u";");
}

} // namespace migration
