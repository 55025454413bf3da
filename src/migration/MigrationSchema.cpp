// SPDX-License-Identifier: GPL-3.0-or-later
#include "migration/MigrationSchema.h"

namespace migration {

// Holds the table definitions that the upgrade steps write, and the list of queen_bee columns that
// steers how older rows are copied. A step passes a table name and a definition to CreateTableText
// and runs the result. The definition texts and the column list are separate data, so a change to
// queen_bee has to be made in both.
const std::u16string_view kFamiliesDefinition =
    u"(id_family INTEGER NOT NULL, name TEXT NOT NULL, id_point INTEGER NOT NULL, type INTEGER NULL, "
    u"note TEXT NULL, id_record INTEGER NULL, PRIMARY KEY(id_family ASC AUTOINCREMENT), "
    u"CONSTRAINT fkFamiliesPoint FOREIGN KEY(id_point) REFERENCES points(id_point),"
    u"CONSTRAINT fkFamiliesRecord FOREIGN KEY(id_record) REFERENCES field_values(id_record) "
    u"ON DELETE SET NULL ON UPDATE SET NULL);";

const std::u16string_view kQueenBeeDefinition =
    u"(id_queen_bee INTEGER NOT NULL, name TEXT NOT NULL,description TEXT NULL, id_family INTEGER NULL, "
    u"id_parent_queen_bee INTEGER NULL, date DATE NOT NULL, breed INTEGER NULL, fert TEXT NULL, is_dead BOOL,"
    u"PRIMARY KEY(id_queen_bee ASC AUTOINCREMENT), CONSTRAINT ftFamily FOREIGN KEY(id_family) "
    u"REFERENCES family(id_family) ON DELETE SET NULL, CONSTRAINT ftQueenBee FOREIGN "
    u"KEY(id_parent_queen_bee) "
    u"REFERENCES queen_bee(id_queen_bee));";

// Already has name_housing, so a table created from this text needs no ALTER TABLE afterwards.
const std::u16string_view kInspectDefinition =
    u"(id_journal INTEGER NOT NULL, id_housing INTEGER, name_housing TEXT, honey INTEGER NULL,"
    u"brood INTEGER NULL, open_brood INTEGER NULL, close_brood INTEGER NULL, goods_honey INTEGER NULL,"
    u"CONSTRAINT fkJournalJournal FOREIGN KEY(id_journal) REFERENCES journal(id_journal));";

// The names must match kQueenBeeDefinition. id_queen_bee is NOT NULL there yet not required here:
// as the integer primary key it gets a number from SQLite when none is given.
const std::array<QueenBeeColumn, 9> kQueenBeeColumns = {{
    {u"id_queen_bee", false},
    {u"name", true},
    {u"description", false},
    {u"id_family", false},
    {u"id_parent_queen_bee", false},
    {u"date", true},
    {u"breed", false},
    {u"fert", false},
    {u"is_dead", false},
}};

// The definition brings its own opening parenthesis, so the name is joined to it directly. An
// existing table makes the statement do nothing, so a rebuild has to drop the old table first.
std::u16string CreateTableText(std::u16string_view table, std::u16string_view definition) {
    std::u16string text = u"CREATE TABLE IF NOT EXISTS ";
    text.append(table).append(definition);
    return text;
}

} // namespace migration
