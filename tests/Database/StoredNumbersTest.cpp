// SPDX-License-Identifier: GPL-3.0-or-later
#include "Database/operations/DeleteOperation.h"
#include "Database/operations/DeleteSetOperation.h"
#include "Database/operations/FamilyOperations.h"
#include "Database/operations/InspectOperations.h"
#include "Database/operations/PointOperations.h"
#include "Database/operations/UpdateFamilyHousingsOperation.h"
#include "Database/tables/NewNumber.h"
#include "Database/tables/PointsTable.h"
#include "Database/tables/QueenBeeTable.h"
#include "JournalDatabase.h"

#include <functional>
#include <gtest/gtest.h>

using Lines = std::vector<std::string>;

namespace {

// Whatever number a file holds (0 and -1 included), an operation on one record addresses that record's
// rows and no others.
struct StoredNumberCase {
    // Also serves as the name of the generated test, so it must be unique and made of letters and
    // digits.
    const char* name;
    // Statements separated by semicolons. The test splits at each one without regard to quotes, so
    // no value here may contain a semicolon.
    std::u16string rows; // the entities of the case, beside the values below
    std::function<void(IDatabase&)> run;
    std::u16string check; // a select over what the run may change
    Lines expected;
};

// id is the key of the entity in its own table, not its record number; the operation has to find
// the record from it.
void DeleteEntity(IDatabase& database, DeleteKind kind, int id) {
    CDeleteOperation remove;
    remove.content.kind = kind;
    remove.content.id = id;
    remove.Delete(database);
}

// Takes the ids by value so that they can be moved into the operation.
void DeleteFamilies(IDatabase& database, std::vector<int> ids) {
    CDeleteSetOperation remove;
    remove.content.kind = DELETE_FAMILY;
    remove.content.ids = std::move(ids);
    remove.Delete(database);
}

// The sort makes the order of the lines independent of the order in which an operation writes its
// rows.
const std::u16string kValues = u"SELECT id_record, name, value FROM field_values ORDER BY id_record, name";
// The rows that the test body inserts before each case; a change to one has to be made in the
// other.
const Lines kValuesUntouched = {"-1|a|minus one", "0|a|nobody's", "3|a|three"};

// Each case runs beside value rows for the records -1, 0 and 3. An operation that mistakes a
// stored -1 or 0 for "no number", or reaches too far, changes a row that the expected lines keep.
// Deleting a point with record -1, for example, must remove -1|a and leave the rows of 0 and 3.
const StoredNumberCase kCases[] = {
    {"DeletingAPointWhoseRecordIsMinusOne",
     u"INSERT INTO points(id_point,name,id_record) VALUES (1,'P',-1),(2,'Q',3)",
     [](IDatabase& db) { DeleteEntity(db, DELETE_POINT, 1); },
     kValues,
     {"0|a|nobody's", "3|a|three"}},
    {"DeletingAnInspectionWhoseRecordIsMinusOne",
     u"INSERT INTO journal(id_journal,id_family,date,frame,strength,is_queen_bee,id_record) VALUES "
     u"(1,1,'',1,1,1,-1),(2,1,'',1,1,1,3)",
     [](IDatabase& db) { DeleteEntity(db, DELETE_INSPECTION, 1); },
     kValues,
     {"0|a|nobody's", "3|a|three"}},
    {"DeletingAFamilyWhoseRecordIsMinusOne",
     u"INSERT INTO families(id_family,name,id_point,id_record) VALUES (1,'F',1,-1),(2,'G',1,3)",
     [](IDatabase& db) { DeleteEntity(db, DELETE_FAMILY, 1); },
     kValues,
     {"0|a|nobody's", "3|a|three"}},
    {"DeletingAPointWithoutRecordLeavesTheRowsOfNumberZero",
     u"INSERT INTO points(id_point,name,id_record) VALUES (1,'P',0),(2,'Q',NULL)",
     [](IDatabase& db) {
         // Point 1 stores 0 and point 2 stores NULL. Both stand for a point without a record, so
         // neither deletion may take the value row numbered 0.
         DeleteEntity(db, DELETE_POINT, 1);
         DeleteEntity(db, DELETE_POINT, 2);
     },
     kValues, kValuesUntouched},
    {"DeletingFamiliesInASetLeavesTheRowsOfNumberZero",
     u"INSERT INTO families(id_family,name,id_point,id_record) VALUES "
     u"(1,'F',1,0),(2,'G',1,NULL),(3,'H',1,-1)",
     [](IDatabase& db) {
         // The three families hold 0, NULL and -1, so of all the value rows just the one of -1
         // goes.
         DeleteFamilies(db, {1, 2, 3});
     },
     kValues,
     {"0|a|nobody's", "3|a|three"}},
    {"ChangingAPointWhoseRecordIsMinusOneKeepsAValueOtherRecordsAlsoName",
     u"INSERT INTO points(id_point,name,id_record) VALUES (1,'P',-1);"
     u"INSERT INTO field_values VALUES (3,'b','three b',1)",
     [](IDatabase& db) {
         // Record 3 already has a value named b. The change must add a b to record -1 and leave
         // that of record 3 alone; a, which the change doesn't name, keeps its value too.
         CChangePointOperation change;
         change.content.id_point = 1;
         change.content.name = u"P";
         change.content.values = {{u"b", u"minus one b"}};
         change.Update(db);
     },
     kValues,
     {"-1|a|minus one", "-1|b|minus one b", "0|a|nobody's", "3|a|three", "3|b|three b"}},
    {"ChangingPointZeroWritesItsOwnRecord",
     u"INSERT INTO points(id_point,name,id_record) VALUES (-5,'Before',-1),(0,'Zero',3)",
     [](IDatabase& db) {
         // Key 0 is a real point here. Its record is 3, so 3|a becomes zero, while point -5 and
         // its record -1 stay as they were.
         CChangePointOperation change;
         change.content.id_point = 0;
         change.content.name = u"Zero";
         change.content.values = {{u"a", u"zero"}};
         change.Update(db);
     },
     u"SELECT id_record, value FROM field_values UNION ALL SELECT id_point, id_record FROM points",
     {"-1|minus one", "0|nobody's", "3|zero", "-5|-1", "0|3"}},
    {"ChangingFamilyZeroKeepsItAtItsPoint",
     u"INSERT INTO families(id_family,name,id_point,id_record) VALUES (-5,'Before',7,-1),(0,'Zero',8,3)",
     [](IDatabase& db) {
         // No point is set in the content, yet the family must stay at point 8 while its name and
         // its value on record 3 change.
         CChangeFamilyOperation change;
         change.content.id_family = 0;
         change.content.name = u"Zed";
         change.content.values = {{u"a", u"zed"}};
         change.Update(db);
     },
     u"SELECT id_record, value FROM field_values UNION ALL SELECT name, id_point FROM families",
     {"-1|minus one", "0|nobody's", "3|zed", "Before|7", "Zed|8"}},
    {"ChangingInspectionZeroReplacesOnlyItsHousingRows",
     u"INSERT INTO journal(id_journal,id_family,date,frame,strength,is_queen_bee,id_record) VALUES "
     u"(-5,1,'',1,1,1,-1),(0,1,'',1,1,1,3);"
     u"INSERT INTO inspect(id_journal,id_housing,honey) VALUES (-5,1,10),(0,1,20)",
     [](IDatabase& db) {
         // The housing row of inspection 0 is replaced, 1:20 by 2:30, and that of inspection -5
         // stays. The value goes to record 3, which inspection 0 holds.
         CChangeInspectOperation change;
         change.content.id_journal = 0;
         change.content.values = {{u"a", u"inspected"}};
         change.content.housings = {{2, u"", 30, 0, 0, 0, 0}};
         change.Update(db);
     },
     u"SELECT id_record, value FROM field_values UNION ALL SELECT id_journal, id_housing || ':' || honey "
     u"FROM inspect",
     {"-1|minus one", "0|nobody's", "3|inspected", "-5|1:10", "0|2:30"}},
    {"DeletingEntitiesZeroDeletesThemAndTheirRecordsOnly",
     u"INSERT INTO points(id_point,name,id_record) VALUES (0,'P0',3),(1,'P1',0);"
     u"INSERT INTO families(id_family,name,id_point,id_record) VALUES (0,'F0',1,0),(1,'F1',1,0);"
     u"INSERT INTO journal(id_journal,id_family,date,frame,strength,is_queen_bee,id_record) VALUES "
     u"(0,1,'',1,1,1,-1),(1,1,'',1,1,1,0);"
     u"INSERT INTO queen_bee(id_queen_bee,name,date) VALUES (0,'Q0',''),(1,'Q1','')",
     [](IDatabase& db) {
         // The families belong to point 1 and the inspections to family 1, so none of them hangs
         // from an entity deleted here. Point 0 takes the values of record 3 with it and
         // inspection 0 those of record -1. Family 0 has no record, so the row numbered 0 remains.
         for (DeleteKind kind : {DELETE_POINT, DELETE_FAMILY, DELETE_INSPECTION, DELETE_QUEEN_BEE})
             DeleteEntity(db, kind, 0);
     },
     u"SELECT id_record, value FROM field_values UNION ALL SELECT 'point', id_point FROM points UNION ALL "
     u"SELECT 'family', id_family FROM families UNION ALL SELECT 'inspection', id_journal FROM journal "
     u"UNION ALL SELECT 'queen bee', id_queen_bee FROM queen_bee",
     {"0|nobody's", "point|1", "family|1", "inspection|1", "queen bee|1"}},
    {"DeletingQueenBeeZeroThroughItsTable",
     u"INSERT INTO queen_bee(id_queen_bee,name,date) VALUES (-1,'Before',''),(0,'Zero',''),(1,'After','')",
     [](IDatabase& db) {
         // Queens -1 and 1 stand on either side of the deleted key and must both remain.
         CQueenBeeTable queenBees;
         queenBees.record.id_queen_bee = 0;
         queenBees.Delete(db);
     },
     u"SELECT name FROM queen_bee",
     {"Before", "After"}},
    {"MovingHousingZero",
     u"INSERT INTO housings(id_housing,name,id_family,is_delete) VALUES (0,'H0',0,0),(1,'H1',0,0)",
     [](IDatabase& db) {
         // Both housings start with family 0. H1 staying there shows that the move goes by the
         // housing's id and not by its family.
         CUpdateFamilyHousingsOperation move;
         move.content.id_housing = 0;
         move.content.new_id_family = 4;
         move.Update(db);
     },
     u"SELECT name, id_family FROM housings",
     {"H0|4", "H1|0"}},
};

// GoogleTest finds this through the namespace of its argument, so it must stay beside
// StoredNumberCase. A failure then shows the case's name instead of the raw bytes of the struct.
void PrintTo(const StoredNumberCase& c, std::ostream* out) {
    *out << c.name;
}

class StoredNumbers : public testing::TestWithParam<StoredNumberCase> {};

} // namespace

// Adds the shared value rows and then the rows of the case, runs the operation and compares what
// the check selects. An error box at any stage fails the test.
TEST_P(StoredNumbers, AddressOnlyTheirOwnRecordsRows) {
    const StoredNumberCase& c = GetParam();
    JournalDatabase journal;
    journal.Db().ExecRequest(
        u"INSERT INTO field_values VALUES (-1,'a','minus one',1),(0,'a','nobody''s',1),(3,'a','three',1)");
    // min turns "not found" into the end of the text, and end + 1 then ends the loop. For "A;B"
    // the pieces are 0 to 1 and 2 to 3, after which from is 4. A closing semicolon adds no empty
    // statement, and empty rows skip the loop.
    for (std::size_t from = 0; from < c.rows.size();) {
        const std::size_t end = std::min(c.rows.find(u';', from), c.rows.size());
        journal.Db().ExecRequest(c.rows.substr(from, end - from));
        from = end + 1;
    }
    // Stops before the operation runs when the setup itself has failed, so a mistyped INSERT isn't
    // taken for a fault of the operation.
    ASSERT_TRUE(journal.Script().Boxes().empty());
    c.run(journal.Db());
    EXPECT_EQ(journal.Rows(c.check), c.expected);
    EXPECT_TRUE(journal.Script().Boxes().empty());
}

INSTANTIATE_TEST_SUITE_P(EachOperation, StoredNumbers, testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

namespace {

// New record numbers: one above every number a value row or a point, family or inspection holds (a record
// may have lost its rows), and past the largest id the lowest free one.
struct RecordNumberCase {
    const char* name;
    std::u16string rows;
    int expected;
};

// In the case of the lost rows the values reach 4, but a point holds 5, so the next number is 6. A
// highest value of -1 would give 0, which stands for no record, so the answer is 1. Once
// 2147483647 is taken the search starts from below: values hold 1 and 2, a family holds 3, and 4
// is free.
const RecordNumberCase kRecordNumbers[] = {
    {"EmptyJournal", u"", 1},
    {"AfterTheHighestValueRow", u"INSERT INTO field_values VALUES (4,'a','v',1),(2,'a','v',1)", 5},
    {"AfterARecordThatLostItsRows",
     u"INSERT INTO field_values VALUES (4,'a','v',1);INSERT INTO points(name,id_record) VALUES ('P',5)", 6},
    {"AfterAnInspectionsRecord",
     u"INSERT INTO journal(id_family,date,frame,strength,is_queen_bee,id_record) VALUES (1,'',1,1,1,9)", 10},
    {"AfterAFamilysRecord", u"INSERT INTO families(name,id_point,id_record) VALUES ('F',1,7)", 8},
    {"NeverBelowOne", u"INSERT INTO field_values VALUES (-1,'a','v',1)", 1},
    {"PastTheLargestIdTheLowestFree",
     u"INSERT INTO field_values VALUES (2147483647,'a','v',1),(1,'a','v',1),(2,'a','v',1);"
     u"INSERT INTO families(name,id_point,id_record) VALUES ('F',1,3)",
     4},
};

void PrintTo(const RecordNumberCase& c, std::ostream* out) {
    *out << c.name;
}

class RecordNumbers : public testing::TestWithParam<RecordNumberCase> {};

} // namespace

// Adds a point with one value to the journal of the case, then looks at the record number that Add
// writes back into content.
TEST_P(RecordNumbers, AreNoneAnotherRecordHolds) {
    const RecordNumberCase& c = GetParam();
    JournalDatabase journal;
    for (std::size_t from = 0; from < c.rows.size();) {
        const std::size_t end = std::min(c.rows.find(u';', from), c.rows.size());
        journal.Db().ExecRequest(c.rows.substr(from, end - from));
        from = end + 1;
    }
    CAddPointOperation add;
    add.content.name = u"New";
    add.content.values = {{u"a", u"new"}};
    add.Add(journal.Db());
    EXPECT_EQ(add.content.id_record, c.expected);
    // Finds value rows that already had the number. One held only by a point, family or inspection
    // would pass this count, and the comparison above catches it.
    EXPECT_EQ(journal.Rows(u"SELECT COUNT(*) FROM field_values WHERE id_record=" + text::FromInt(c.expected)),
              Lines{"1"});
    EXPECT_TRUE(journal.Script().Boxes().empty());
}

INSTANTIATE_TEST_SUITE_P(EachJournal, RecordNumbers, testing::ValuesIn(kRecordNumbers),
                         [](const auto& info) { return std::string(info.param.name); });

// The last argument is the lowest number allowed. From 2147483646 up, an int has just two values,
// and both are taken, so the answer is 0 with the failure flagged on the connection.
TEST(NewNumbers, WhenEveryIdIsTakenTheRequestIsRefused) {
    JournalDatabase journal;
    journal.Db().ExecRequest(u"INSERT INTO type_frame VALUES (2147483646,'a'),(2147483647,'b');");
    EXPECT_EQ(NewNumber(journal.Db(), {{u"type_frame", u"id_type"}}, 2147483646), 0);
    EXPECT_TRUE(journal.Db().LastRequestFailed());
    EXPECT_TRUE(journal.Script().Boxes().empty()); // the command running the request tells the user
}

// SQLite's own ids are 64 bits wide, so it could go on to 2147483648, which an int can't hold. The
// insert has to fail instead, and the record is left with key 0.
TEST(NewNumbers, AKeyBeyondTheLargestIdIsRefused) {
    JournalDatabase journal;
    journal.Db().ExecRequest(u"INSERT INTO points(id_point,name) VALUES (2147483647,'Last')");
    CPointsTable points;
    points.record.name = u"Beyond";
    points.Insert(journal.Db());
    EXPECT_TRUE(journal.Db().LastRequestFailed());
    EXPECT_EQ(points.record.id_point, 0);
}
