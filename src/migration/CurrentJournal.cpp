#include "migration/CurrentJournal.h"

#include "migration/MigrationSchema.h"
#include "migration/TableColumns.h"

#include <algorithm>

namespace migration {

bool HasCurrentTables(IDatabase& database) {
    const std::vector<std::u16string> columns = ColumnsOf(database, kInspectTable);
    return std::ranges::any_of(
        columns, [](const std::u16string& name) { return SameColumnName(name, u"name_housing"); });
}

} // namespace migration
