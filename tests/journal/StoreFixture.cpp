// SPDX-License-Identifier: GPL-3.0-or-later
#include "StoreFixture.h"

#include "Database/DatabaseManager.h"
#include "Database/Schema.h"
#include "core/Text.h"
#include "journal/JournalStores.h"
#include "journal/stores/HousingModel.h"

// Sets up and tears down the journal that the store tests share, and offers them raw access to its
// file. The constructor readies the database manager and subscribes one recorder to each of the
// events 1 to 5; a test then writes rows with Sql or SeedAndLoad, and Reload brings them into the
// stores. Rows written with Sql are not seen by stores already loaded until the next Reload. Day
// gives tests dates in the local time zone.
std::int64_t Day(int day, int month, int year) {
    return text::LocalMidnight(day, month, year);
}

// The recorders keep pointers to events and are themselves registered by address, so the fixture
// must stay where it is until the event manager is destroyed. Recorder 0 listens to event 1, and
// so on up to recorder 4 and event 5.
StoreTest::StoreTest() {
    GetDatabaseManager()->Init();
    UseFakeTexts();
    for (int i = 0; i < 5; ++i) {
        m_recorders[i].events = &events;
        m_recorders[i].id = i + 1;
        GetEventManager()->Subscribe(&m_recorders[i], i + 1);
    }
}

// This body runs before the members are destroyed, so the managers are gone before the recorders
// and the working directory they use.
StoreTest::~StoreTest() {
    DestroyJournalStores();
    DestroyEventManager();
    DestroyDatabaseManager();
}

// A failed assertion leaves only this function. The test itself goes on, with the failure already
// recorded.
void StoreTest::Sql(const std::u16string& sql) {
    JournalConnection database;
    database->ExecRequest(sql);
    ASSERT_FALSE(database->LastRequestFailed()) << text::ToUtf8(sql);
}

// Built-in type names as "text <id>", without language files.
void StoreTest::UseFakeTexts() {
    GetHousingModel()->SetTextLookup([](int id) { return u"text " + text::FromInt(id); });
}

// The text lookup belongs to the housing store and is lost with it, so it is set again before
// loading. Events are cleared last, so that tests see only what their own commands fire.
void StoreTest::Reload() {
    DestroyJournalStores();
    UseFakeTexts();
    LoadJournalStores();
    events.clear();
}

// Two points; three families (two at point 1, the first with user-field values); inspections with
// per-housing rows; housings with types; a mother and two daughters among the queen bees.
void StoreTest::SeedAndLoad() {
    Sql(u"INSERT INTO user_fields VALUES (1,'Altitude',2),(2,'Origin',1),(3,'Smoke',4)");
    // The first column is the record number that the id_record of a point, family or inspection
    // refers to. Records 1, 2 and 3 belong to point 1, family 1 and inspection 1, which makes 4
    // the next new number.
    Sql(u"INSERT INTO field_values VALUES "
        u"(1,'Altitude','300',2),(2,'Origin','Carniolan',1),(3,'Smoke','1',4)");
    // No ids are given here or for families, inspections, housings and queen bees; tests rely on
    // them counting from 1 in the order listed.
    Sql(u"INSERT INTO points(name,note,id_record) VALUES ('Linden Grove','by the river',1),('Heath','',0)");
    Sql(u"INSERT INTO families(name,id_point,type,note,id_record) VALUES "
        u"('Amber',1,1,'calm',2),('Birch',1,2,'',0),('Clover',2,1,'swarmed',0)");
    Sql(u"INSERT INTO journal(id_family,date,frame,strength,is_queen_bee,wax,ambrosia,evacuation,dieting,"
        u"disease,note,id_record) VALUES "
        u"(1,'01.05.2024 10:00:00',8,6,1,2,0,0,0,0,'first',3),(1,'15.05.2024 10:00:00',9,7,1,3,0,0,0,0,'',0),"
        u"(2,'15.05.2024 09:00:00',5,4,0,1,0,0,0,0,'',0),(3,'20.05.2024 09:00:00',10,8,1,0,0,0,0,0,'',0)");
    // Inspection 3 has a row with housing id 0, which is known only by its name.
    Sql(u"INSERT INTO inspect VALUES (1,1,'',4,3,1,2,0),(2,1,'',5,4,2,2,1),(2,2,'',6,2,1,1,0),"
        u"(3,0,'Borrowed nuc',1,1,0,1,0),(4,3,'',7,5,3,2,2)");
    Sql(u"INSERT INTO housings(name,id_family,type_housing,type_frame,is_delete) VALUES "
        u"('Hive 1',1,0,1,0),('Hive 2',1,1,1,0),('Hive 3',3,2,0,0),('Spare',0,0,0,0),('Burnt',2,0,0,1)");
    Sql(u"INSERT INTO type_housing VALUES (0,''),(1,''),(2,'Warré')");
    Sql(u"INSERT INTO type_frame VALUES (0,''),(1,'Dadant 435')");
    Sql(u"INSERT INTO evacuation VALUES ('01.07.2024 00:00:00',1,12,'Linden'),('02.07.2024 "
        u"00:00:00',3,8,NULL)");
    // Alba is the mother of Alma and Alina. The three share the start "Al", which gives the prefix
    // search ties to settle.
    Sql(u"INSERT INTO queen_bee(name,description,id_family,id_parent_queen_bee,date,breed,fert,is_dead) "
        u"VALUES "
        u"('Alba','mother','1',0,'01.05.2022 00:00:00',1,'yes',0),"
        u"('Alma','',2,1,'01.05.2023 00:00:00',1,'yes',0),"
        u"('Alina','',0,1,'01.06.2023 00:00:00',2,'',0),"
        u"('Berta','',3,0,'01.05.2021 00:00:00',3,'',1)");
    Reload();
}

std::vector<std::string> StoreTest::Tables() {
    JournalConnection database;
    return TablesOf(*database);
}

// A line is the table's name, a colon, then each value followed by a bar. Rows come in the order
// the database returns them, so a changed row order makes two results differ.
std::vector<std::string> StoreTest::TablesOf(IDatabase& database) {
    std::vector<std::string> lines;
    for (const auto& table : schema::kTables) {
        for (const RowData& row : database.ExecRequest(u"SELECT * FROM " + std::u16string(table.name))) {
            std::string line = text::ToUtf8(table.name) + ":";
            for (const auto& [name, value] : row)
                line += text::ToUtf8(value) + "|";
            lines.push_back(line);
        }
    }
    return lines;
}
