// SPDX-License-Identifier: GPL-3.0-or-later
#include "Database/Schema.h"

namespace schema {

// Holds the name and column list of the journal's tables and finds a column list by table name.
// Each definition runs from the opening parenthesis to the closing semicolon, so the words that
// create the table go in front of it. The compiler joins neighbouring literals as they are, so a
// comma, space or tab lost at a line break would change the stored text or fuse two words. A
// foreign key may name a table further down, as housings does with type_housing: SQLite does not
// look for the parent table when it creates the child, so the order of creation may stay as it is.
const std::array<TableDefinition, 11> kTables = {{
    {u"field_values", u"(id_record INTEGER NOT NULL,name TEXT NOT NULL,value TEXT NOT NULL,type INTEGER NOT NULL);"},
    {u"points",
     u"(id_point INTEGER NOT NULL,name TEXT NOT NULL,note TEXT NULL,id_record INTEGER NULL,"
     u"PRIMARY KEY(id_point ASC AUTOINCREMENT),CONSTRAINT fkPoints\tFOREIGN KEY(id_record)\t"
     u"REFERENCES field_values(id_record)\tON DELETE SET NULL\tON UPDATE SET NULL);"},
    {u"queen_bee",
     u"(id_queen_bee INTEGER NOT NULL,name TEXT NOT NULL,description TEXT NULL,id_family INTEGER NULL,"
     u"id_parent_queen_bee INTEGER NULL,date DATE NOT NULL,breed INTEGER NULL,fert TEXT NULL,is_dead BOOL,"
     u"PRIMARY KEY(id_queen_bee ASC AUTOINCREMENT),CONSTRAINT ftFamily\tFOREIGN KEY(id_family)\t"
     u"REFERENCES family(id_family)\tON DELETE SET NULL,CONSTRAINT ftQueenBee\tFOREIGN KEY(id_parent_queen_bee)\t"
     u"REFERENCES queen_bee(id_queen_bee));"},
    {u"families",
     u"(id_family INTEGER NOT NULL,name TEXT NOT NULL,id_point INTEGER NOT NULL,type INTEGER NULL,note TEXT NULL,"
     u"id_record INTEGER NULL,PRIMARY KEY(id_family ASC AUTOINCREMENT),CONSTRAINT fkFamiliesPoint\t"
     u"FOREIGN KEY(id_point)\tREFERENCES points(id_point),CONSTRAINT fkFamiliesRecord\tFOREIGN KEY(id_record)\t"
     u"REFERENCES field_values(id_record)\tON DELETE SET NULL);"},
    {u"evacuation",
     u"(date DATE NOT NULL,id_family INTEGER NOT NULL,honey INTEGER NOT NULL,plant TEXT NULL,"
     u"CONSTRAINT ftEvacuation\tFOREIGN KEY(id_family)\tREFERENCES families(id_family));"},
    {u"housings",
     u"(id_housing INTEGER NOT NULL,name TEXT NOT NULL,id_family INTEGER NULL,type_housing INTEGER NULL,"
     u"type_frame INTEGER NULL,is_delete BOOL NULL,PRIMARY KEY(id_housing ASC AUTOINCREMENT),"
     u"CONSTRAINT fkTypeHousing\tFOREIGN KEY(type_housing)\tREFERENCES type_housing(id_type)\tON DELETE SET NULL,"
     u"CONSTRAINT fkTypeFrame\tFOREIGN KEY(type_frame)\tREFERENCES type_frame(id_type)\tON DELETE SET NULL,"
     u"CONSTRAINT fkHousings\tFOREIGN KEY(id_family)\tREFERENCES families(id_family)\tON DELETE SET NULL);"},
    {u"inspect",
     u"(id_journal INTEGER NOT NULL,id_housing INTEGER,name_housing TEXT,honey INTEGER NULL,brood INTEGER NULL,"
     u"open_brood INTEGER NULL,close_brood INTEGER NULL,goods_honey INTEGER NULL,CONSTRAINT fkJournalJournal\t"
     u"FOREIGN KEY(id_journal)\tREFERENCES journal(id_journal));"},
    {u"journal",
     u"(id_journal INTEGER NOT NULL,id_family INTEGER NOT NULL,date DATE NOT NULL,frame INTEGER NOT NULL,"
     u"strength INTEGER NOT NULL,is_queen_bee INTEGER NOT NULL,wax INTEGER NULL,ambrosia INTEGER NULL,"
     u"evacuation INTEGER NULL,dieting INTEGER NULL,disease INTEGER NULL,note TEXT NULL,id_record INTEGER NULL,"
     u"CONSTRAINT fkJournalFamily\tFOREIGN KEY(id_family)\tREFERENCES families(id_family),"
     u"CONSTRAINT fkJournalRecord\tFOREIGN KEY(id_record)\tREFERENCES field_values(id_record)\t"
     u"ON DELETE SET NULL\tON UPDATE SET NULL,PRIMARY KEY(id_journal ASC AUTOINCREMENT));"},
    {u"user_fields", u"(itable INTEGER NOT NULL,name TEXT NOT NULL,type INTEGER NOT NULL);"},
    {u"type_housing", u"(id_type INTEGER NULL,name TEXT NOT NULL,PRIMARY KEY(id_type ASC AUTOINCREMENT));"},
    {u"type_frame", u"(id_type INTEGER NULL,name TEXT NOT NULL,PRIMARY KEY(id_type ASC AUTOINCREMENT));"},
}};

// Walks the list from the front and compares names exactly, case included, although SQLite ignores
// the case of table names: points is found, Points is not. The view returned points at a string
// literal, so it stays valid for the whole run and nobody has to free it.
std::u16string_view DefinitionOf(std::u16string_view table) {
    for (const TableDefinition& entry : kTables) {
        if (entry.name == table)
            return entry.definition;
    }
    // An empty view cannot be mistaken for a definition, since every entry in the list has at
    // least a column list.
    return {};
}

} // namespace schema
