// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/Text.h"
#include "JournalProbe.h"
#include "LegacyJournal.h"
#include "StatementBudget.h"
#include "TempWorkDir.h"
#include "migration/Migration.h"
#include "migration/UpgradeRefused.h"

#include <gtest/gtest.h>
#include <optional>
#include <sstream>

namespace {

using Texts = std::vector<std::u16string>;

// Far more than a file of a few dozen housing types needs, far fewer than one per number of a gap.
constexpr int kStatementBudget = 200;

// How a file keeps its housing types and housings: the journal's own tables, or tables of the same
// names and columns declared another way (nullopt keeps the journal's own).
struct HousingTables {
    std::optional<std::u16string_view> typeIdColumn;
    std::optional<std::u16string_view> housingTypeColumn;
    std::vector<std::u16string> rows;
};

// A 0.2.0 journal with those tables and rows.
void CreateJournal(const std::u16string& file, const HousingTables& tables) {
    Owned<IDatabase> journal = OpenJournal(file);
    legacy::CreateTables020(*journal);
    if (tables.typeIdColumn) {
        journal->ExecRequest(u"DROP TABLE type_housing;");
        journal->ExecRequest(u"CREATE TABLE type_housing(id_type " + std::u16string(*tables.typeIdColumn) +
                             u", name TEXT NOT NULL);");
    }
    if (tables.housingTypeColumn) {
        journal->ExecRequest(u"DROP TABLE housings;");
        journal->ExecRequest(
            u"CREATE TABLE housings(id_housing INTEGER PRIMARY KEY, name TEXT, type_housing " +
            std::u16string(*tables.housingTypeColumn) + u");");
    }
    for (const std::u16string& sql : tables.rows)
        journal->ExecRequest(sql);
}

std::string MigrateWithinBudget(IDatabase& journal) {
    CStatementBudget budget(journal, kStatementBudget);
    std::ostringstream out;
    migration::MigrateJournal(budget, out);
    return out.str();
}

// The housing tables with each value's storage class, so that 8, 8.0 and '8' are told apart.
Texts Contents(IDatabase& journal) {
    Texts rows =
        Rows(journal, u"SELECT rowid, id_type, typeof(id_type), name FROM type_housing ORDER BY rowid;");
    if (journal.TableExists(u"housings")) {
        const Texts housings =
            Rows(journal, u"SELECT rowid, type_housing, typeof(type_housing) FROM housings ORDER BY rowid;");
        rows.insert(rows.end(), housings.begin(), housings.end());
    }
    return rows;
}

// How the housing types were first moved: one statement per number from the highest type down to 7,
// for the types and then for the housings. The upgrade must leave exactly these rows.
void MoveOneNumberAtATime(IDatabase& journal) {
    const std::int64_t highest =
        text::LeadingInt64(Rows(journal, u"SELECT MAX(id_type) from type_housing").front());
    const auto move = [&](const std::u16string& table, const std::u16string& column) {
        for (std::int64_t k = highest; k >= 7; --k)
            journal.ExecRequest(u"UPDATE " + table + u" SET " + column + u"=" + text::FromInt(k + 1) +
                                u" WHERE " + column + u"=" + text::FromInt(k));
    };
    move(u"type_housing", u"id_type");
    journal.ExecRequest(u"INSERT INTO type_housing VALUES(7,'')");
    if (journal.TableExists(u"housings"))
        move(u"housings", u"type_housing");
}

struct ShiftCase {
    const char* name;
    HousingTables tables;
};

// Every kind of value a foreign or hand-edited file may hold where a housing type is kept: gaps,
// references above the highest type, reals, texts, blobs, NULL, and columns of every affinity.
TEST(HousingTypeShift, EndsWithTheRowsOfTheStatementsPerNumber) {
    const std::u16string everyReference =
        u"INSERT INTO housings(name, type_housing) VALUES('h',7),('h',8),('h',9),('h',12),('h',40),('h',41),"
        u"('h',6),('h',0),('h',NULL),('h',-3),('h',8.5),('h','8'),('h','08'),('h',' 9'),('h','abc'),"
        u"('h',x'39'),('h',10.0),('h',9.0),('h','12.0'),('h',39),('h',1e300),('h',-1e300);";
    const std::u16string someTypes =
        u"INSERT INTO type_housing VALUES(0,'a'),(3,'b'),(6,'c'),(7,'d'),(9,'e'),(12,'f'),(40,'g');";
    const std::vector<ShiftCase> cases = {
        {"the journal's own tables", {std::nullopt, std::nullopt, {someTypes, everyReference}}},
        {"references in a text column", {std::nullopt, u"TEXT", {someTypes, everyReference}}},
        {"references in a column without a type", {std::nullopt, u"", {someTypes, everyReference}}},
        {"references in a numeric column", {std::nullopt, u"NUMERIC", {someTypes, everyReference}}},
        {"types without a key",
         {u"NUMERIC",
          std::nullopt,
          {u"INSERT INTO type_housing VALUES(7,'a'),(8,'b'),(8,'c'),(9.5,'d'),(11,'e'),(2,'f');",
           everyReference}}},
        {"types as texts",
         {u"TEXT",
          std::nullopt,
          {u"INSERT INTO type_housing VALUES('7','a'),('10','b'),('9','c'),('8','d');", everyReference}}},
        {"types in a column without a type",
         {u"",
          std::nullopt,
          {u"INSERT INTO type_housing VALUES(7,'a'),(7.0,'b'),('7','c'),(8,'d');", everyReference}}},
        {"no housings", {std::nullopt, std::nullopt, {someTypes, u"DROP TABLE housings;"}}},
    };
    for (const ShiftCase& c : cases) {
        SCOPED_TRACE(c.name);
        TempWorkDir dir;
        CreateJournal(u"Journal.db", c.tables);
        CreateJournal(u"reference.db", c.tables);
        Owned<IDatabase> reference = OpenJournal(u"reference.db");
        MoveOneNumberAtATime(*reference);
        Owned<IDatabase> journal = OpenJournal();

        EXPECT_EQ(MigrateWithinBudget(*journal), "modify database to 0.3.0\n");
        EXPECT_EQ(Contents(*journal), Contents(*reference));
    }
}

// Found by fuzzing: one statement per number from 2,000,000,000 down to 7, twice, ran for hours.
TEST(HousingTypeShift, AGapUpToALargeIdCostsNothing) {
    TempWorkDir dir;
    CreateJournal(u"Journal.db",
                  {std::nullopt,
                   std::nullopt,
                   {u"INSERT INTO type_housing VALUES(0,'Dadant'),(2000000000,'Far');",
                    u"INSERT INTO housings(name, type_housing) VALUES('a',2000000000),('b',0),('c',7);"}});
    Owned<IDatabase> journal = OpenJournal();

    EXPECT_EQ(MigrateWithinBudget(*journal), "modify database to 0.3.0\n");
    EXPECT_EQ(Rows(*journal, u"SELECT id_type, name FROM type_housing ORDER BY id_type;"),
              (Texts{u"0|Dadant", u"7|", u"2000000001|Far"}));
    EXPECT_EQ(Rows(*journal, u"SELECT name, type_housing FROM housings ORDER BY name;"),
              (Texts{u"a|2000000001", u"b|0", u"c|8"}));
}

struct LimitCase {
    const char* name;
    HousingTables tables;
    bool refused;
    Texts typesAfter;
    Texts housingsAfter;
};

// Ids at the 64-bit limits: the lowest reads as it is, the one below the highest moves up to it, and
// a file whose types would have to move beyond the highest is refused whole.
TEST(HousingTypeShift, IdsAtTheLimitsMoveOrTheFileIsRefusedUnchanged) {
    const std::u16string addHousings =
        u"INSERT INTO housings(name, type_housing) VALUES('a',9223372036854775807),('b',9223372036854775806),"
        u"('c',-9223372036854775808),('d',8);";
    const std::vector<LimitCase> cases = {
        {"lowest id only",
         {std::nullopt,
          std::nullopt,
          {u"INSERT INTO type_housing VALUES(-9223372036854775808,'low');", addHousings}},
         false,
         {u"-9223372036854775808|low", u"7|"},
         {u"a|9223372036854775807", u"b|9223372036854775806", u"c|-9223372036854775808", u"d|8"}},
        {"one below the highest id",
         {std::nullopt,
          std::nullopt,
          {u"INSERT INTO type_housing "
           u"VALUES(-9223372036854775808,'low'),(8,'eight'),(9223372036854775806,'high');",
           addHousings}},
         false,
         {u"-9223372036854775808|low", u"7|", u"9|eight", u"9223372036854775807|high"},
         {u"a|9223372036854775807", u"b|9223372036854775807", u"c|-9223372036854775808", u"d|9"}},
        {"a type at the highest id",
         {std::nullopt,
          std::nullopt,
          {u"INSERT INTO type_housing VALUES(0,'none'),(9223372036854775807,'high');"}},
         true,
         {},
         {}},
        {"a hive at the highest id, the types named by a text beyond it",
         {u"TEXT",
          std::nullopt,
          {u"INSERT INTO type_housing VALUES('9223372036854775808','huge');", addHousings}},
         true,
         {},
         {}},
    };
    for (const LimitCase& c : cases) {
        SCOPED_TRACE(c.name);
        TempWorkDir dir;
        CreateJournal(u"Journal.db", c.tables);
        Owned<IDatabase> journal = OpenJournal();
        const std::u16string before = DumpTables(*journal);

        if (c.refused) {
            EXPECT_THROW(MigrateWithinBudget(*journal), migration::UpgradeRefused);
            EXPECT_EQ(DumpTables(*journal), before);
            continue;
        }
        EXPECT_EQ(MigrateWithinBudget(*journal), "modify database to 0.3.0\n");
        EXPECT_EQ(Rows(*journal, u"SELECT id_type, name FROM type_housing ORDER BY id_type;"), c.typesAfter);
        EXPECT_EQ(Rows(*journal, u"SELECT name, type_housing FROM housings ORDER BY name;"), c.housingsAfter);
    }
}

} // namespace
