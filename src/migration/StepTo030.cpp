// SPDX-License-Identifier: GPL-3.0-or-later
#include "migration/StepTo030.h"

#include "Database/Database.h"
#include "core/Text.h"
#include "migration/HousingTypeShift.h"
#include "migration/MigrationSchema.h"

namespace migration {
namespace {

// Performs the step to 0.3.0: inspect gets its housing name column, then id 7 is made free in
// type_housing and filled. The highest type id is read once and bounds both the shift of the types
// and that of the housings referring to them, so the two stay in agreement.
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

void InsertHousingType7(IDatabase& database) {
    // Read before the shift, which raises the maximum. With types up to 8, the shift turns 8 into
    // 9 and 7 into 8, and housings follow over the same range, 7 to 8.
    const std::int64_t highest = HighestHousingType(database);
    ShiftHousingTypes(database, highest);
    // Runs after the shift because id 7 must be free. No columns are named, so the table must have
    // exactly two.
    database.ExecRequest(u"INSERT INTO " + std::u16string(kHousingTypeTable) + u" VALUES(" +
                         text::FromInt(kNewHousingType) + u",'')");
    // A file without housings has no references to move.
    if (database.TableExists(std::u16string(kHousingsTable)))
        ShiftHousingReferences(database, highest);
}

} // namespace

void UpgradeTo030(IDatabase& database) {
    AddHousingNameToInspect(database);
    // A file without type_housing gets only the change to inspect.
    if (database.TableExists(std::u16string(kHousingTypeTable)))
        InsertHousingType7(database);
}

} // namespace migration
