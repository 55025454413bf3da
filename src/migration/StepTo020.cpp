// SPDX-License-Identifier: GPL-3.0-or-later
#include "migration/StepTo020.h"

#include "Database/Database.h"
#include "migration/MigrationSchema.h"
#include "migration/QueenBeeTable.h"

namespace migration {
namespace {

// Copies the rows aside and back so that every family keeps its id.
void RebuildFamilies(IDatabase& database) {
    const std::u16string families(kFamiliesTable);
    // Has no NOT NULL or foreign key rules, so those of the new definition are first applied when
    // the rows are copied back.
    database.ExecRequest(u"CREATE TEMPORARY TABLE TEMP_TABLE(id_family INTEGER PRIMARY KEY,name TEXT, "
                         u"id_point INTEGER, type INTEGER, note TEXT, id_record INTEGER);");
    // The values go in by position, so the SELECT must keep the column order of TEMP_TABLE.
    database.ExecRequest(
        u"INSERT INTO TEMP_TABLE SELECT id_family, name, id_point, type, note, id_record FROM " + families);
    // Must come before the CREATE, whose IF NOT EXISTS would otherwise keep the old table.
    database.ExecRequest(u"DROP TABLE " + families);
    database.ExecRequest(CreateTableText(kFamiliesTable, kFamiliesDefinition));
    // Naming id_family stops AUTOINCREMENT from renumbering: families 3 and 9 return as 3 and 9.
    database.ExecRequest(
        u"INSERT INTO " + families +
        u"(id_family, name, id_point, type, note, id_record) SELECT id_family, name, id_point, "
        u"type, note, id_record FROM TEMP_TABLE;");
    database.ExecRequest(u"DROP TABLE TEMP_TABLE;");
}

} // namespace

void UpgradeTo020(IDatabase& database) {
    if (database.TableExists(std::u16string(kFamiliesTable)))
        RebuildFamilies(database);
    else
        database.ExecRequest(CreateTableText(kFamiliesTable, kFamiliesDefinition));
    // Needs no check here, since it handles a missing queen_bee itself.
    ReplaceQueenBeeTable(database);
}

} // namespace migration
