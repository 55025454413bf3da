// SPDX-License-Identifier: GPL-3.0-or-later
#include "migration/CurrentJournal.h"

#include "migration/MigrationSchema.h"
#include "migration/TableColumns.h"

#include <algorithm>

namespace migration {

// Judges by column names alone: without name_housing the answer is false before queen_bee is read,
// and then every name in kQueenBeeColumns has to be there, while extra columns do not matter.
bool HasCurrentTables(IDatabase& database) {
    if (!HasColumn(ColumnsOf(database, kInspectTable), u"name_housing"))
        return false;
    const std::vector<std::u16string> queenBeeColumns = ColumnsOf(database, kQueenBeeTable);
    return std::ranges::all_of(kQueenBeeColumns, [&](const QueenBeeColumn& column) {
        return HasColumn(queenBeeColumns, column.name);
    });
}

} // namespace migration
