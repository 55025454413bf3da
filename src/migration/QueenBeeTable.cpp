// SPDX-License-Identifier: GPL-3.0-or-later
#include "migration/QueenBeeTable.h"

#include "Database/Database.h"
#include "migration/MigrationSchema.h"
#include "migration/TableColumns.h"

#include <algorithm>

namespace migration {
namespace {

// Rebuilds queen_bee under the new definition while keeping its rows. The older column names are
// first matched against the new ones, which gives two parallel lists for an INSERT ... SELECT. The
// rows then wait in a temporary table while the old table is dropped and the new one created.
constexpr std::u16string_view kOlderRows = u"TEMP_QUEEN_BEE";

// The column list of the new table and the matching expressions over the older rows.
struct CarriedColumns {
    // Entry n of targets is filled from entry n of sources; Add extends both together to keep them
    // in step.
    std::u16string targets;
    std::u16string sources;
    bool anyAgree = false;

    void Add(std::u16string_view target, const std::u16string& source) {
        if (!targets.empty()) {
            targets += u", ";
            sources += u", ";
        }
        targets.append(target);
        sources += source;
    }
};

// Older columns id_queen_bee and Name give the targets id_queen_bee, name, date and the sources
// "id_queen_bee", COALESCE("Name", ''), ''. Optional columns that the older table lacks are left
// out and become NULL, and older columns without a counterpart are not carried.
CarriedColumns MatchColumns(const std::vector<std::u16string>& olderColumns) {
    CarriedColumns carried;
    for (const QueenBeeColumn& column : kQueenBeeColumns) {
        const auto older = std::ranges::find_if(
            olderColumns, [&](const std::u16string& name) { return SameColumnName(name, column.name); });
        if (older != olderColumns.end()) {
            carried.anyAgree = true;
            const std::u16string quoted = QuoteColumnName(*older);
            carried.Add(column.name, column.required ? u"COALESCE(" + quoted + u", '')" : quoted);
        } else if (column.required) {
            carried.Add(column.name, u"''");
        }
    }
    return carried;
}

void CreateQueenBeeTable(IDatabase& database) {
    database.ExecRequest(CreateTableText(kQueenBeeTable, kQueenBeeDefinition));
}

} // namespace

void ReplaceQueenBeeTable(IDatabase& database) {
    const std::u16string table(kQueenBeeTable);
    const std::u16string olderRows(kOlderRows);
    if (!database.TableExists(table)) {
        CreateQueenBeeTable(database);
        return;
    }
    // The names must be read before the DROP below, while the older table still exists.
    const CarriedColumns carried = MatchColumns(ColumnsOf(database, kQueenBeeTable));
    database.ExecRequest(u"CREATE TEMPORARY TABLE " + olderRows + u" AS SELECT * FROM " + table + u";");
    database.ExecRequest(u"DROP TABLE " + table + u";");
    CreateQueenBeeTable(database);
    // Without a shared column each row would hold nothing but the filled-in empty texts, so none
    // is inserted.
    if (carried.anyAgree) {
        database.ExecRequest(u"INSERT INTO " + table + u"(" + carried.targets + u") SELECT " +
                             carried.sources + u" FROM " + olderRows + u";");
    }
    database.ExecRequest(u"DROP TABLE " + olderRows + u";");
}

} // namespace migration
