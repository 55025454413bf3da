// SPDX-License-Identifier: GPL-3.0-or-later
#include "Database/DatabaseManager.h"
#include "StoreFixture.h"
#include "core/Text.h"
#include "journal/stores/HousingModel.h"
#include "journal/stores/InspectModel.h"
#include "journal/stores/PointFamilyModel.h"
#include "journal/stores/QueenBeeModel.h"
#include "language/TextIds.h"

#include <functional>

using Lines = std::vector<std::string>;

namespace {

// A journal written by another tool holds record numbers and ids the program never hands out (-1, 0);
// a store command on such a record changes that record's rows and no others, and says so truly.
struct StoredNumberCommand {
    // Becomes part of the test's name, so it must be unique in its table and hold only letters,
    // digits and underscores.
    const char* name;
    // One or more SQL statements separated by semicolons. The test splits at every semicolon, so
    // none may stand inside a quoted value.
    std::u16string rows;
    std::function<bool()> run; // true when the command says it stored
    std::u16string check;
    // The rows that check must return, in order, with their columns joined by bars.
    Lines expected;
};

// Only Smoke is passed, so the Altitude value already under record -1 must survive beside the new
// one. Taking -1 for "no record" would give the point a new number and lose the link to its 300.
bool ChangePointMinusOne() {
    return GetPointFamilyModel()->ChangePoint({{u"Smoke", u"0"}}, 1, PointInfo{u"Minus", 0, u""}) ==
           ChangeResult::Stored;
}

// Starts from the stored inspection so that only the frame differs. The single housing row passed
// replaces the old one: (0,1,20) becomes (0,2,30), while inspection -5 keeps its row.
bool UpdateInspectionZero() {
    InspectInfo inspect = GetInspectModel()->GetInspect(0);
    inspect.frame = 9;
    return GetInspectModel()->UpdateInspect({}, 0, {{u"Hive 2", 2, 30, 0, 0, 0, 0}}, inspect) ==
           ChangeResult::Stored;
}

// The ordering makes the result independent of when rows were written, and puts record -1 first.
const std::u16string kValues =
    u"SELECT id_record, name, value, type FROM field_values ORDER BY id_record, name";

const StoredNumberCommand kCommands[] = {
    {"DeletePointWhoseRecordIsMinusOne",
     u"INSERT INTO points(id_point,name,id_record) VALUES (1,'Minus',-1),(2,'Other',4)",
     [] {
         // The point owns record -1, so of the shared field values only the Altitude of 300 goes;
         // records 4 and 5 belong to others. The delete's result is not looked at here: check
         // decides whether it worked.
         GetPointFamilyModel()->DeletePoint(1);
         return true;
     },
     kValues,
     {"4|Altitude|900|2", "5|Smoke|1|4"}},
    {"DeleteInspectWhoseRecordIsMinusOne",
     u"INSERT INTO journal(id_journal,id_family,date,frame,strength,is_queen_bee,id_record) VALUES "
     u"(1,1,'01.05.2024 00:00:00',1,1,1,-1),(2,1,'02.05.2024 00:00:00',1,1,1,4)",
     [] {
         GetInspectModel()->DeleteInspect(1);
         return true;
     },
     kValues,
     {"4|Altitude|900|2", "5|Smoke|1|4"}},
    {"ChangePointWhoseRecordIsMinusOneKeepsItsTypedValue",
     u"INSERT INTO points(id_point,name,id_record) VALUES (1,'Minus',-1),(2,'Other',5)",
     ChangePointMinusOne,
     kValues,
     {"-1|Altitude|300|2", "-1|Smoke|0|4", "4|Altitude|900|2", "5|Smoke|1|4"}},
    {"UpdateInspectOfInspectionZeroKeepsTheOthersHousingRows",
     u"INSERT INTO journal(id_journal,id_family,date,frame,strength,is_queen_bee,id_record) VALUES "
     u"(-5,1,'01.05.2024 00:00:00',1,1,1,-1),(0,1,'02.05.2024 00:00:00',1,1,1,0);"
     u"INSERT INTO inspect(id_journal,id_housing,honey) VALUES (-5,1,10),(0,1,20);"
     u"INSERT INTO housings(id_housing,name,id_family,is_delete) VALUES (2,'Hive 2',1,0)",
     UpdateInspectionZero,
     u"SELECT id_journal, id_housing, honey FROM inspect UNION ALL SELECT id_journal, frame, id_record FROM "
     u"journal",
     {"-5|1|10", "0|2|30", "-5|1|-1", "0|9|0"}},
    {"DeleteQueenBeeZeroKeepsTheOthers",
     u"INSERT INTO queen_bee(id_queen_bee,name,date) VALUES (-1,'Before',''),(0,'Zero',''),(1,'After','')",
     [] {
         // Zero also stands for "no queen bee" elsewhere, so this shows that the row with id 0 can
         // be deleted without touching its neighbours -1 and 1.
         GetQueenBeeModel()->DeleteQueenBee(0);
         return true;
     },
     u"SELECT name FROM queen_bee",
     {"Before", "After"}},
    {"DeletePointZeroStaysDeleted",
     u"INSERT INTO points(id_point,name,id_record) VALUES (0,'Zero',4),(1,'One',0);"
     u"INSERT INTO families(id_family,name,id_point) VALUES (0,'At zero',0),(1,'At one',1)",
     [] {
         // Point 0 takes its family 0 and field record 4 with it. Point 1 has id_record 0, meaning
         // no values, and stays with its family.
         GetPointFamilyModel()->DeletePoint(0);
         return true;
     },
     u"SELECT 'point', name FROM points UNION ALL SELECT 'family', name FROM families UNION ALL SELECT "
     u"id_record, value FROM field_values",
     {"point|One", "family|At one", "-1|300", "5|1"}},
};

// GoogleTest finds this by argument-dependent lookup and prints the name in reports; without it,
// the parameter would appear as raw bytes.
void PrintTo(const StoredNumberCommand& c, std::ostream* out) {
    *out << c.name;
}

// Adds a parameter to the shared fixture, so each case gets its own journal directory and stores.
class StoredNumberCommands : public StoreTest, public testing::WithParamInterface<StoredNumberCommand> {};

} // namespace

TEST_P(StoredNumberCommands, ChangeOnlyTheirOwnRecordsRowsAndTheStoresFollowTheFile) {
    const StoredNumberCommand& c = GetParam();
    // Smoke is registered under both 1 and 3, because the commands use it for points as well as
    // inspections.
    Sql(u"INSERT INTO user_fields VALUES (1,'Altitude',2),(1,'Smoke',4),(3,'Smoke',4)");
    Sql(u"INSERT INTO field_values VALUES (-1,'Altitude','300',2),(4,'Altitude','900',2),(5,'Smoke','1',4)");
    // For "a;b" the first round runs "a" and moves to 2; the second finds no semicolon, takes the
    // size 3 as the end, runs "b" and moves to 4, which ends the loop. A closing semicolon
    // therefore yields no empty statement.
    for (std::size_t from = 0; from < c.rows.size();) {
        const std::size_t end = std::min(c.rows.find(u';', from), c.rows.size());
        Sql(c.rows.substr(from, end - from));
        from = end + 1;
    }
    Reload();

    EXPECT_TRUE(c.run());
    EXPECT_EQ(Boxes(), 0);
    JournalConnection database;
    Lines rows;
    for (const RowData& row : database->ExecRequest(c.check)) {
        std::string line;
        // The bar is added only once the line holds text, so the first column of a check query
        // must not be empty.
        for (const auto& [column, value] : row)
            line += (line.empty() ? "" : "|") + text::ToUtf8(value);
        rows.push_back(line);
    }
    EXPECT_EQ(rows, c.expected);
    const std::string stores = Stores();
    Reload();
    EXPECT_EQ(Stores(), stores); // what the stores show is what the file holds
}

INSTANTIATE_TEST_SUITE_P(EachCommand, StoredNumberCommands, testing::ValuesIn(kCommands),
                         [](const auto& info) { return std::string(info.param.name); });

// The largest int is already taken as a record number, so counting on from the maximum would
// overflow. The new points must get the unused numbers 1 and 2 instead, or their values would mix
// with those of another point.
TEST_F(StoreTest, NewRecordsPastTheLargestRecordNumberGetNumbersOfTheirOwn) {
    Sql(u"INSERT INTO user_fields VALUES (1,'Altitude',2)");
    Sql(u"INSERT INTO field_values VALUES (2147483647,'Altitude','1200',2)");
    Sql(u"INSERT INTO points(name,id_record) VALUES ('High',2147483647)");
    Reload();
    CPointFamilyModel& points = *GetPointFamilyModel();
    ASSERT_TRUE(points.AddPoint({{u"Altitude", u"300"}}, PointInfo{u"Valley", 0, u""}));
    ASSERT_TRUE(points.AddPoint({{u"Altitude", u"500"}}, PointInfo{u"Hill", 0, u""}));
    // The 0 passed as id_record does not detach the point: Valley keeps record 1 and its 300
    // becomes 310. That leaves three rows in all, and Hill's 500 under record 2 is untouched.
    ASSERT_EQ(points.ChangePoint({{u"Altitude", u"310"}}, 2, PointInfo{u"Valley", 0, u""}),
              ChangeResult::Stored);
    EXPECT_EQ(points.GetPoint(2).id_record, 1);
    EXPECT_EQ(points.GetPoint(3).id_record, 2);
    JournalConnection database;
    EXPECT_EQ(database->ExecRequest(u"SELECT id_record, value FROM field_values ORDER BY id_record").size(),
              3u);
    EXPECT_EQ(
        database->ExecRequest(u"SELECT value FROM field_values WHERE id_record=2").front().front().second,
        u"500");
}

namespace {

// Every command that adds a row whose key the file chooses, on a journal whose keys reached the largest id
// the program keeps.
struct AddPastTheLargestId {
    const char* name;
    // A single statement, run without splitting, that occupies id 2147483647 in the table the
    // command adds to. The next key would not fit an int.
    std::u16string rows;
    std::function<bool()> add; // true when the command says it stored
};

const AddPastTheLargestId kAdds[] = {
    {"AddPoint", u"INSERT INTO points(id_point,name) VALUES (2147483647,'Last')",
     [] {
         return GetPointFamilyModel()->AddPoint({{u"Smoke", u"1"}}, PointInfo{u"Beyond", 0, u""});
     }},
    {"AddFamily", u"INSERT INTO families(id_family,name,id_point) VALUES (2147483647,'Last',1)",
     [] {
         return GetPointFamilyModel()->AddFamily({}, FamilyInfo{u"Beyond", 1, u"", 0, 0}) != 0;
     }},
    {"AddInspect",
     u"INSERT INTO journal(id_journal,id_family,date,frame,strength,is_queen_bee) VALUES "
     u"(2147483647,1,'01.05.2024 00:00:00',1,1,1)",
     [] {
         // The inspection also brings a housing row and a field value, so a refusal that came too
         // late would leave rows behind in other tables.
         InspectInfo inspect;
         inspect.id_family = 1;
         return GetInspectModel()->AddInspect({{u"Nuc", 0, 1, 1, 0, 0, 0}}, {{u"Smoke", u"1"}}, inspect);
     }},
    {"AddQueenBee", u"INSERT INTO queen_bee(id_queen_bee,name,date) VALUES (2147483647,'Last','')",
     [] { return GetQueenBeeModel()->AddQueenBee(u"", u"Beyond", u"", 0, false, 0, 0) != 0; }},
    {"AddHousing",
     u"INSERT INTO housings(id_housing,name,id_family,is_delete) VALUES (2147483647,'Last',0,0)",
     [] {
         return GetHousingModel()->AddHousing(HousingInfo{u"Beyond", 0, 0, 0, false}) != 0;
     }},
};

void PrintTo(const AddPastTheLargestId& c, std::ostream* out) {
    *out << c.name;
}

class AddsPastTheLargestId : public StoreTest, public testing::WithParamInterface<AddPastTheLargestId> {};

} // namespace

TEST_P(AddsPastTheLargestId, AreRefusedWithOneMessageAndStoreNothing) {
    Sql(u"INSERT INTO user_fields VALUES (1,'Smoke',4),(3,'Smoke',4)");
    Sql(GetParam().rows);
    Reload();
    // The baseline is taken after the Reload, so that anything loading does to the file is not
    // blamed on the command.
    const std::vector<std::string> file = Tables();
    const std::string stores = Stores();

    EXPECT_FALSE(GetParam().add());
    // This must stop the test on failure, since LastBox needs at least one recorded box.
    ASSERT_EQ(Boxes(), 1);
    EXPECT_EQ(LastBox(), GetText(text_id::kNoFreeId));
    EXPECT_EQ(Tables(), file);
    EXPECT_EQ(Stores(), stores);
    // Reload emptied the list, so any entry would come from the refused command announcing a
    // change that did not happen.
    EXPECT_TRUE(events.empty());
}

INSTANTIATE_TEST_SUITE_P(EachAdd, AddsPastTheLargestId, testing::ValuesIn(kAdds),
                         [](const auto& info) { return std::string(info.param.name); });

// The journal check leaves an inspection's housing reference alone: it comes through the housings' key,
// so one beyond the ints names no housing, not the housing with the largest id.
TEST_F(StoreTest, AHousingReferenceBeyondTheIntsNamesNoHousing) {
    Sql(u"INSERT INTO housings(id_housing,name,id_family,is_delete) VALUES (2147483647,'Last hive',1,0)");
    Sql(u"INSERT INTO journal(id_journal,id_family,date,frame,strength,is_queen_bee) VALUES "
        u"(1,1,'01.05.2024 00:00:00',1,1,1)");
    // The reference 3000000000 is above the largest int, 2147483647. Clamping it would land
    // exactly on Last hive, which is why that housing is in the journal. The expected answer is id
    // 0 with the row's own name kept.
    Sql(u"INSERT INTO inspect(id_journal,id_housing,name_housing,honey) VALUES (1,3000000000,'Gone',4)");
    Reload();
    const std::vector<InspectHousingInfo> rows = GetInspectModel()->GetInspectHousings(1);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows.front().id_housing, 0);
    EXPECT_EQ(rows.front().name, u"Gone");
}
