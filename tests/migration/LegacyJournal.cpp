// SPDX-License-Identifier: GPL-3.0-or-later
#include "LegacyJournal.h"

#include "Database/Database.h"
#include "Database/Schema.h"
#include "core/Text.h"

#include <string>

namespace legacy {

// Builds empty journal tables in three layouts, so that an upgrade can be run on each. A layout is
// a list of table names paired with definition texts, and one helper joins each pair into a CREATE
// TABLE request. Texts that differ from the current schema are spelled out here; the rest are
// taken from the schema namespace and follow it when it changes. The connection must not have
// these tables yet, because a plain CREATE TABLE fails on a name that exists.
const std::u16string_view kFamilies011 =
    u"(id_family INTEGER PRIMARY KEY,name TEXT NOT NULL,id_point INTEGER NOT "
    u"NULL,type INTEGER NULL,note TEXT NULL,id_record INTEGER NULL);";
const std::u16string_view kQueenBee011 = u"(id_queen_bee INTEGER PRIMARY KEY,name TEXT,id_family INTEGER,"
                                         u"id_parent_queen_bee INTEGER,date DATE,Breed INTEGER,colour TEXT);";
const std::u16string_view kInspect020 =
    u"(id_journal INTEGER NOT NULL, id_housing INTEGER, honey INTEGER NULL,brood INTEGER NULL, open_brood "
    u"INTEGER NULL, close_brood INTEGER NULL, goods_honey INTEGER NULL,CONSTRAINT fkJournalJournal FOREIGN "
    u"KEY(id_journal) REFERENCES journal(id_journal));";

namespace {

const std::u16string_view kFamilies020 =
    u"(id_family INTEGER NOT NULL, name TEXT NOT NULL, id_point INTEGER NOT NULL, type INTEGER NULL, "
    u"note TEXT NULL, id_record INTEGER NULL, PRIMARY KEY(id_family ASC AUTOINCREMENT), "
    u"CONSTRAINT fkFamiliesPoint FOREIGN KEY(id_point) REFERENCES points(id_point),"
    u"CONSTRAINT fkFamiliesRecord FOREIGN KEY(id_record) REFERENCES field_values(id_record) "
    u"ON DELETE SET NULL ON UPDATE SET NULL);";

// The definition has to begin with its opening parenthesis, as nothing is put between it and the
// name: "inspect" gives "CREATE TABLE inspect(id_journal ...".
void Create(IDatabase& database, std::u16string_view table, std::u16string_view definition) {
    std::u16string sql = u"CREATE TABLE ";
    sql.append(table).append(definition);
    database.ExecRequest(sql);
}

// The tables every version shares with the current one.
void CreateUnchangedTables(IDatabase& database) {
    for (std::u16string_view table : {u"field_values", u"points", u"evacuation", u"housings", u"journal",
                                      u"user_fields", u"type_housing", u"type_frame"})
        Create(database, table, schema::DefinitionOf(table));
}

} // namespace

void CreateTables011(IDatabase& database) {
    CreateUnchangedTables(database);
    Create(database, u"families", kFamilies011);
    Create(database, u"queen_bee", kQueenBee011);
    Create(database, u"inspect", kInspect020);
}

void CreateTables020(IDatabase& database) {
    CreateUnchangedTables(database);
    Create(database, u"families", kFamilies020);
    Create(database, u"queen_bee", schema::DefinitionOf(u"queen_bee"));
    Create(database, u"inspect", kInspect020);
    // The single row is what marks the file as 0.2.0; without it the upgrade would have to judge
    // the file by its tables.
    database.ExecRequest(u"CREATE TABLE version_db(version TEXT NOT NULL);");
    database.ExecRequest(u"INSERT INTO version_db VALUES('0.2.0');");
}

void CreateCurrentTables(IDatabase& database) {
    for (const schema::TableDefinition& table : schema::kTables)
        Create(database, table.name, table.definition);
}

void AddHousingTypes(IDatabase& database, int count) {
    // Ids are written out from 0, so a count of 3 gives 0, 1 and 2, and a count of 0 sends no
    // request.
    for (int id = 0; id < count; ++id)
        database.ExecRequest(u"INSERT INTO type_housing VALUES(" + text::FromInt(id) + u", 'Type " +
                             text::FromInt(id) + u"');");
}

} // namespace legacy
