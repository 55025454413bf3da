// SPDX-License-Identifier: GPL-3.0-or-later
#include "Database/DatabaseError.h"
#include "JournalProbe.h"
#include "LegacyJournal.h"
#include "TempWorkDir.h"
#include "core/Text.h"
#include "migration/Migration.h"

#include <functional>
#include <gtest/gtest.h>
#include <sstream>

namespace {

using Texts = std::vector<std::u16string>;

// Runs the journal upgrade on SQLite files and checks what it prints, which table definitions it
// leaves and which rows it carries over. A test typically lays down tables through the legacy
// helpers, adds rows, upgrades and reads the result back with selects. The printed text tells
// which steps ran: both, only the second, or none when the file is current or its version is
// unknown. The fixture holds one open connection that its helpers share, and the tests that loop
// over cases put a new connection in its place for each case.
constexpr char kBothSteps[] = "modify database to 0.2.0\nmodify database to 0.3.0\n";
constexpr char kSecondStep[] = "modify database to 0.3.0\n";

// SQLite keeps the definition without its closing semicolon.
const std::u16string kFamiliesSql =
    u"CREATE TABLE families(id_family INTEGER NOT NULL, name TEXT NOT NULL, id_point INTEGER NOT NULL, type "
    u"INTEGER NULL, note TEXT NULL, id_record INTEGER NULL, PRIMARY KEY(id_family ASC AUTOINCREMENT), "
    u"CONSTRAINT "
    u"fkFamiliesPoint FOREIGN KEY(id_point) REFERENCES points(id_point),CONSTRAINT fkFamiliesRecord FOREIGN "
    u"KEY(id_record) REFERENCES field_values(id_record) ON DELETE SET NULL ON UPDATE SET NULL)";
const std::u16string kQueenBeeSql =
    u"CREATE TABLE queen_bee(id_queen_bee INTEGER NOT NULL, name TEXT NOT NULL,description TEXT NULL, "
    u"id_family "
    u"INTEGER NULL, id_parent_queen_bee INTEGER NULL, date DATE NOT NULL, breed INTEGER NULL, fert TEXT "
    u"NULL, "
    u"is_dead BOOL,PRIMARY KEY(id_queen_bee ASC AUTOINCREMENT), CONSTRAINT ftFamily FOREIGN KEY(id_family) "
    u"REFERENCES family(id_family) ON DELETE SET NULL, CONSTRAINT ftQueenBee FOREIGN "
    u"KEY(id_parent_queen_bee) "
    u"REFERENCES queen_bee(id_queen_bee))";
const std::u16string kInspectSql =
    u"CREATE TABLE inspect(id_journal INTEGER NOT NULL, id_housing INTEGER, name_housing TEXT, honey INTEGER "
    u"NULL,brood INTEGER NULL, open_brood INTEGER NULL, close_brood INTEGER NULL, goods_honey INTEGER "
    u"NULL,CONSTRAINT fkJournalJournal FOREIGN KEY(id_journal) REFERENCES journal(id_journal))";

class MigrationSteps : public testing::Test {
protected:
    // Upgrades whichever journal the fixture holds at the moment and returns the text printed on
    // the way. An empty result means that no step was applied, though a version may still have
    // been recorded.
    std::string Migrate() {
        std::ostringstream out;
        migration::MigrateJournal(*journal, out);
        return out.str();
    }
    void Exec(const std::u16string& sql) { journal->ExecRequest(sql); }
    Texts Select(const std::u16string& sql) { return Rows(*journal, sql); }
    Texts RecordedVersion() { return Select(u"SELECT version FROM version_db;"); }

    // Declared before the connection, so it is constructed first and destroyed last: the journal
    // is opened by a relative name and has to be let go before the directory object ends.
    TempWorkDir dir;
    Owned<IDatabase> journal = OpenJournal();
};

TEST_F(MigrationSteps, NewFileGetsTheThreeTablesWithDorvanesTextsAtTheCurrentVersion) {
    EXPECT_EQ(Migrate(), kBothSteps);
    // SQLite adds sqlite_sequence by itself as soon as a table uses AUTOINCREMENT, so it is listed
    // beside the tables that the upgrade creates.
    EXPECT_EQ(Select(u"SELECT name FROM sqlite_master WHERE type='table' ORDER BY name;"),
              (Texts{u"families", u"inspect", u"queen_bee", u"sqlite_sequence", u"version_db"}));
    EXPECT_EQ(TableSql(*journal, u"families"), kFamiliesSql);
    EXPECT_EQ(TableSql(*journal, u"queen_bee"), kQueenBeeSql);
    EXPECT_EQ(TableSql(*journal, u"inspect"), kInspectSql);
    EXPECT_EQ(TableSql(*journal, u"version_db"), u"CREATE TABLE version_db(version TEXT NOT NULL)");
    EXPECT_EQ(RecordedVersion(), Texts{u"0.3.0"});
}

TEST_F(MigrationSteps, FamiliesOf011KeepTheirIdsAndValues) {
    legacy::CreateTables011(*journal);
    Exec(u"INSERT INTO families VALUES(1,'Северная',1,0,'тихая',NULL),(2,'Южная',1,1,NULL,3),"
         u"(5,'Old''s',2,NULL,'swarmed',NULL);");

    EXPECT_EQ(Migrate(), kBothSteps);
    EXPECT_EQ(TableSql(*journal, u"families"), kFamiliesSql);
    // NULL reads as empty text here: family 1 ends in a bar because its id_record is NULL, and
    // family 2 has nothing between 1 and 3 because its note is NULL.
    EXPECT_EQ(
        Select(u"SELECT id_family, name, id_point, type, note, id_record FROM families ORDER BY id_family;"),
        (Texts{u"1|Северная|1|0|тихая|", u"2|Южная|1|1||3", u"5|Old's|2||swarmed|"}));
    // The insert names no id, so SQLite picks one. The largest id carried over is 5, and the new
    // family must get 6 rather than one already in use.
    Exec(u"INSERT INTO families(name, id_point) VALUES('New', 1);");
    EXPECT_EQ(Select(u"SELECT id_family FROM families WHERE name='New';"), Texts{u"6"});
}

TEST_F(MigrationSteps, QueenBeesOf011AreCarriedWhereColumnNamesAgree) {
    legacy::CreateTables011(*journal);
    Exec(u"INSERT INTO queen_bee VALUES(1,'Marta',1,0,'01.05.2009 00:00:00',2,'blue'),"
         u"(4,'Berta',2,1,'02.06.2010 00:00:00',NULL,'red'),(6,NULL,5,4,NULL,3,NULL);");

    EXPECT_EQ(Migrate(), kBothSteps);
    EXPECT_EQ(TableSql(*journal, u"queen_bee"), kQueenBeeSql);
    // The old colour has no column to go to and is lost, while Breed reaches breed although the
    // case differs. The columns description, fert and is_dead are new and read as empty.
    EXPECT_EQ(
        Select(u"SELECT id_queen_bee, name, description, id_family, id_parent_queen_bee, date, breed, fert, "
               u"is_dead FROM queen_bee ORDER BY id_queen_bee;"),
        (Texts{u"1|Marta||1|0|01.05.2009 00:00:00|2||", u"4|Berta||2|1|02.06.2010 00:00:00|||",
               u"6|||5|4||3||"}));
    // The new table declares name and date NOT NULL, but bee 6 had neither. The rows above show
    // NULL and empty text alike, so this count is what proves that the gaps were filled with empty
    // texts.
    EXPECT_EQ(Select(u"SELECT COUNT(*) FROM queen_bee WHERE name IS NULL OR date IS NULL;"), Texts{u"0"});
    // This table lists the temporary tables of the connection; none may be left behind by the
    // upgrade.
    EXPECT_EQ(Select(u"SELECT name FROM sqlite_temp_master;"), Texts{});
}

// Neither queen nor born is a column of the new table, so there is nothing to copy by name and the
// old row is gone afterwards.
TEST_F(MigrationSteps, QueenBeeTableWithoutAgreeingColumnsIsReplacedEmpty) {
    Exec(u"CREATE TABLE queen_bee(queen TEXT, born TEXT);");
    Exec(u"INSERT INTO queen_bee VALUES('Marta', '2009');");

    EXPECT_EQ(Migrate(), kBothSteps);
    EXPECT_EQ(TableSql(*journal, u"queen_bee"), kQueenBeeSql);
    EXPECT_EQ(Select(u"SELECT COUNT(*) FROM queen_bee;"), Texts{u"0"});
}

// One journal to upgrade: typeCount types with ids from 0, and one housing for each entry of
// housingTypes. The entries of housingTypesAfter match those of housingTypes place by place.
struct HousingTypeCase {
    int typeCount;
    std::vector<int> housingTypes;
    Texts types;
    Texts housingTypesAfter;
};

TEST_F(MigrationSteps, HousingTypesFromSevenUpMoveOnePlaceWithTheirHousings) {
    // Ids from 7 up grow by one, which frees 7 for a new type whose name reads as empty: type 8
    // becomes 9, and a housing of type 8 follows it. The housings stand out of order and include
    // 7, 8 and 9, so one moved twice would show, as 7 would end at 9 instead of 8. With six types
    // nothing moves, yet 7 is still added and 6 stays unused.
    const std::vector<HousingTypeCase> cases = {
        {10,
         {4, 8, 7, 9, 0, 6},
         {u"0|Type 0", u"1|Type 1", u"2|Type 2", u"3|Type 3", u"4|Type 4", u"5|Type 5", u"6|Type 6", u"7|",
          u"8|Type 7", u"9|Type 8", u"10|Type 9"},
         {u"4", u"9", u"8", u"10", u"0", u"6"}},
        {6,
         {4, 5, 0},
         {u"0|Type 0", u"1|Type 1", u"2|Type 2", u"3|Type 3", u"4|Type 4", u"5|Type 5", u"7|"},
         {u"4", u"5", u"0"}},
        {0, {}, {u"7|"}, {}},
    };
    for (const HousingTypeCase& c : cases) {
        SCOPED_TRACE(c.typeCount);
        TempWorkDir caseDir;
        journal = OpenJournal();
        legacy::CreateTables020(*journal);
        legacy::AddHousingTypes(*journal, c.typeCount);
        // A housing without a type has to stay without one. It is inserted first, which is why an
        // empty text is put at the front of the expected list below.
        Exec(u"INSERT INTO housings(name, id_family, type_housing, type_frame, is_delete) "
             u"VALUES('free', 0, NULL, 0, 0);");
        for (int type : c.housingTypes)
            Exec(u"INSERT INTO housings(name, id_family, type_housing, type_frame, is_delete) VALUES('h', "
                 u"1, " +
                 text::FromInt(type) + u", 0, 0);");

        EXPECT_EQ(Migrate(), kSecondStep);
        EXPECT_EQ(Select(u"SELECT id_type, name FROM type_housing ORDER BY id_type;"), c.types);
        Texts housingTypes = c.housingTypesAfter;
        housingTypes.insert(housingTypes.begin(), u"");
        EXPECT_EQ(Select(u"SELECT type_housing FROM housings ORDER BY id_housing;"), housingTypes);
        // Lets go of the connection while caseDir still exists, since caseDir is destroyed at the
        // end of this round.
        journal.reset();
    }
}

// Nine types have the ids 0 to 8. Types 7 and 8 become 8 and 9, and the new type takes 7, so 6 to
// 9 are all present even with no housings to update.
TEST_F(MigrationSteps, HousingTypesMoveEvenWhenTheFileHasNoHousingsTable) {
    legacy::CreateTables020(*journal);
    legacy::AddHousingTypes(*journal, 9);
    Exec(u"DROP TABLE housings;");

    EXPECT_EQ(Migrate(), kSecondStep);
    EXPECT_EQ(Select(u"SELECT id_type FROM type_housing WHERE id_type >= 6 ORDER BY id_type;"),
              (Texts{u"6", u"7", u"8", u"9"}));
}

TEST_F(MigrationSteps, InspectRowsOf020KeepTheirValuesAndGainAnEmptyHousingName) {
    legacy::CreateTables020(*journal);
    Exec(u"INSERT INTO inspect VALUES(1,3,10,5,2,3,4),(1,4,NULL,NULL,NULL,NULL,NULL),(2,3,0,8,1,7,12);");

    EXPECT_EQ(Migrate(), kSecondStep);
    // Two rows share id_journal 1, so rowid is used to keep them in order. The IS NULL test gives
    // 1 at the end of each row and tells a NULL name from an empty text.
    EXPECT_EQ(Select(u"SELECT id_journal, id_housing, honey, brood, open_brood, close_brood, goods_honey, "
                     u"name_housing IS NULL FROM inspect ORDER BY rowid;"),
              (Texts{u"1|3|10|5|2|3|4|1", u"1|4||||||1", u"2|3|0|8|1|7|12|1"}));
    EXPECT_EQ(RecordedVersion(), Texts{u"0.3.0"});
}

TEST_F(MigrationSteps, FileAtTheCurrentVersionIsLeftAsItIs) {
    legacy::CreateTables020(*journal);
    legacy::AddHousingTypes(*journal, 10);
    Exec(u"INSERT INTO housings(name, id_family, type_housing, type_frame, is_delete) VALUES('h', 1, 8, 0, "
         u"0);");
    // The first run moves type 8 and its housing to 9. If the second run shifted again they would
    // reach 10, and the two dumps would differ.
    Migrate();
    const std::u16string upgraded = DumpTables(*journal);

    EXPECT_EQ(Migrate(), "");
    EXPECT_EQ(DumpTables(*journal), upgraded);
}

// Velmor writes no version table, so a file with no recorded version is judged by its tables.
struct UnrecordedCase {
    const char* name;
    std::function<void(IDatabase&)> create;
    // True adds a version_db table without a row, which has to count as no recorded version just
    // as a missing table does.
    bool emptyVersionTable;
    std::string output;
};

TEST_F(MigrationSteps, FileWithoutRecordedVersionIsJudgedByItsTablesAndEndsRecorded) {
    const std::vector<UnrecordedCase> cases = {
        {"0.1.1 tables", legacy::CreateTables011, false, kBothSteps},
        {"0.1.1 tables, empty version table", legacy::CreateTables011, true, kBothSteps},
        {"current tables", legacy::CreateCurrentTables, false, ""},
        {"current tables, empty version table", legacy::CreateCurrentTables, true, ""},
    };
    for (const UnrecordedCase& c : cases) {
        SCOPED_TRACE(c.name);
        TempWorkDir caseDir;
        journal = OpenJournal();
        c.create(*journal);
        if (c.emptyVersionTable)
            Exec(u"CREATE TABLE version_db(version TEXT NOT NULL);");

        EXPECT_EQ(Migrate(), c.output);
        EXPECT_EQ(RecordedVersion(), Texts{u"0.3.0"});
        // The first run recorded the version, so the second has nothing to judge and prints
        // nothing, whatever tables the file began with.
        EXPECT_EQ(Migrate(), "");
        journal.reset();
    }
}

TEST_F(MigrationSteps, CurrentVelmorJournalIsRecordedWithoutTouchingATable) {
    legacy::CreateCurrentTables(*journal);
    legacy::AddHousingTypes(*journal, 10);
    Exec(u"INSERT INTO housings(name, id_family, type_housing, type_frame, is_delete) VALUES('h', 1, 8, 0, "
         u"0);");
    // The current inspect takes eight values, with the housing name third; the older one takes
    // seven.
    Exec(u"INSERT INTO inspect VALUES(1, 1, 'h', 5, 1, 2, 3, 4);");
    Exec(u"INSERT INTO families(name, id_point) VALUES('f', 1);");
    const std::u16string before = DumpTables(*journal);

    EXPECT_EQ(Migrate(), "");
    // The version table is left out because the upgrade adds it, while the dump before was taken
    // without one. The housing keeps type 8, as the ids of a current file are already in their
    // final places.
    EXPECT_EQ(DumpTables(*journal, u"version_db"), before);
    EXPECT_EQ(RecordedVersion(), Texts{u"0.3.0"});
}

// Velmor run on an old file that lacked inspect creates a current inspect beside the older tables.
TEST_F(MigrationSteps, MixedOldAndCurrentTablesFailAndEveryChangeIsRolledBack) {
    legacy::CreateCurrentTables(*journal);
    Exec(u"DROP TABLE queen_bee;");
    Exec(u"CREATE TABLE queen_bee" + std::u16string(legacy::kQueenBee011));
    Exec(u"INSERT INTO queen_bee VALUES(1,'Marta',1,0,'01.05.2009 00:00:00',2,'blue');");
    Exec(u"INSERT INTO families(name, id_point) VALUES('f', 1);");
    const std::u16string before = DumpTables(*journal);

    // Here queen_bee is old while families and inspect are current, so the tables fit no single
    // version and the upgrade throws.
    EXPECT_THROW(Migrate(), CBaseError);
    EXPECT_EQ(DumpTables(*journal), before);
    EXPECT_EQ(Select(u"SELECT name FROM sqlite_temp_master;"), Texts{});
    // SQLite refuses BEGIN inside an open transaction, so this request passes only if the failed
    // run has ended its own.
    EXPECT_NO_THROW(Exec(u"BEGIN TRANSACTION;")) << "the failed run left its transaction open";
}

TEST_F(MigrationSteps, UnknownVersionAppliesNoStepAndIsRecordedUnchanged) {
    legacy::CreateTables020(*journal);
    // The doubled quote stores 0.9'beta. A quote inside the version would break any statement that
    // pasted it in as it is, so the text has to come through the recording whole.
    Exec(u"UPDATE version_db SET version='0.9''beta';");
    const std::u16string before = DumpTables(*journal);

    EXPECT_EQ(Migrate(), "");
    EXPECT_EQ(DumpTables(*journal), before);
    EXPECT_EQ(RecordedVersion(), Texts{u"0.9'beta"});
}

} // namespace
