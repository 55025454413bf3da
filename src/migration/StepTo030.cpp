#include "migration/StepTo030.h"

#include "Database/Database.h"
#include "core/Text.h"
#include "migration/MigrationSchema.h"

#include <cstdint>

namespace migration {
namespace {

constexpr std::int64_t kNewHousingType = 7;

void AddHousingNameToInspect(IDatabase& database) {
    const std::u16string inspect(kInspectTable);
    if (database.TableExists(inspect))
        database.ExecRequest(u"ALTER TABLE " + inspect + u" ADD COLUMN name_housing TEXT;");
    else
        database.ExecRequest(CreateTableText(kInspectTable, kInspectDefinition));
}

std::int64_t HighestHousingType(IDatabase& database) {
    const RowSet rows =
        database.ExecRequest(u"SELECT MAX(id_type) from " + std::u16string(kHousingTypeTable));
    return rows.empty() ? 0 : text::LeadingInt64(rows.front().front().second);
}

// From the top down, so that no id is taken twice on the way.
void ShiftUpFromNewType(IDatabase& database, std::u16string_view table, std::u16string_view column,
                        std::int64_t highest) {
    for (std::int64_t k = highest; k >= kNewHousingType; --k) {
        std::u16string sql = u"UPDATE ";
        sql.append(table).append(u" SET ").append(column).append(u"=").append(text::FromInt(k + 1));
        sql.append(u" WHERE ").append(column).append(u"=").append(text::FromInt(k));
        database.ExecRequest(sql);
    }
}

void InsertHousingType7(IDatabase& database) {
    const std::int64_t highest = HighestHousingType(database);
    ShiftUpFromNewType(database, kHousingTypeTable, u"id_type", highest);
    database.ExecRequest(u"INSERT INTO " + std::u16string(kHousingTypeTable) + u" VALUES(" +
                         text::FromInt(kNewHousingType) + u",'')");
    // A file without housings has no references to move.
    if (database.TableExists(std::u16string(kHousingsTable)))
        ShiftUpFromNewType(database, kHousingsTable, u"type_housing", highest);
}

} // namespace

void UpgradeTo030(IDatabase& database) {
    AddHousingNameToInspect(database);
    if (database.TableExists(std::u16string(kHousingTypeTable)))
        InsertHousingType7(database);
}

} // namespace migration
