// SPDX-License-Identifier: GPL-3.0-or-later
#include "Database/operations/DeleteOperation.h"
#include "Database/operations/FamilyOperations.h"
#include "Database/operations/InspectOperations.h"
#include "Database/operations/OperationEvents.h"
#include "Database/operations/PointOperations.h"
#include "Database/operations/RenameOperation.h"
#include "JournalDatabase.h"

#include <gtest/gtest.h>

using Lines = std::vector<std::string>;

namespace {
// The last number of each row is the field's type, which the operations copy into the value rows
// they write. Altitude is declared under 1 and used for a point; Origin and Weight are declared
// under 2 and used for a family.
void DeclareFields(IDatabase& db) {
    db.ExecRequest(u"INSERT INTO user_fields VALUES (1,'Altitude',2),(2,'Origin',1),(2,'Weight',3)");
}
} // namespace

TEST(Operations, AFamilyWithoutValuesGetsRecordZeroAndNoValueRows) {
    JournalDatabase journal;
    CAddFamilyOperation add;
    add.content.name = u"Linden";
    add.content.id_point = 2;
    add.Add(journal.Db());
    // Add writes the new key and the record number back into its content, where the caller reads
    // them.
    EXPECT_EQ(add.content.id_family, 1);
    // Record 0 stands for a family without values, so no number is used up and field_values stays
    // empty.
    EXPECT_EQ(add.content.id_record, 0);
    EXPECT_TRUE(journal.Rows(u"SELECT * FROM field_values").empty());
    EXPECT_EQ(journal.Rows(u"SELECT id_record FROM families"), Lines{"0"});
}

TEST(Operations, APointsValuesShareANewRecordNumberWithTheirDeclaredTypes) {
    JournalDatabase journal;
    DeclareFields(journal.Db());
    // Record 4 is already taken, so the new point must get 5, one above the highest number in use.
    journal.Db().ExecRequest(u"INSERT INTO field_values VALUES (4,'x','y',1)");
    std::vector<int> events;
    // While this object lives, events go to the list instead of their usual subscribers. It is
    // declared after the list it writes to, so it ends first.
    CRedirectOperationEvents record([&](int id) { events.push_back(id); });
    CAddPointOperation add;
    add.content.name = u"Meadow";
    // Altitude takes its declared type 2. Soil is not declared and gets type 1.
    add.content.values = {{u"Altitude", u"320"}, {u"Soil", u"sand"}};
    add.Add(journal.Db());
    EXPECT_EQ(add.content.id_record, 5);
    EXPECT_EQ(journal.Rows(u"SELECT * FROM field_values WHERE id_record=5"),
              (Lines{"5|Altitude|320|2", "5|Soil|sand|1"}));
    EXPECT_EQ(journal.Rows(u"SELECT name, id_record FROM points"), Lines{"Meadow|5"});
    // One event is raised for the whole operation, though it writes a point and two value rows.
    EXPECT_EQ(events, std::vector<int>{1});
}

TEST(Operations, ChangingAFamilyUpdatesKnownValuesAndAddsNewOnes) {
    JournalDatabase journal;
    DeclareFields(journal.Db());
    // The first family gets key 1, which the change below names. Its values are filed under record
    // 7.
    journal.Db().ExecRequest(
        u"INSERT INTO families(name,id_point,type,note,id_record) VALUES ('F',3,1,'',7)");
    journal.Db().ExecRequest(u"INSERT INTO field_values VALUES (7,'Origin','Carpathian',1)");
    CChangeFamilyOperation change;
    change.content.id_family = 1;
    change.content.name = u"F2";
    change.content.id_point = 99; // a change keeps the stored point
    // Origin already has a row in record 7 and is updated in place. Weight has none, so a row is
    // added with its declared type 3.
    change.content.values = {{u"Origin", u"Buckfast"}, {u"Weight", u"2.5"}};
    change.Update(journal.Db());
    // The test never sets this number; Update fetches it from the stored family.
    EXPECT_EQ(change.content.id_record, 7);
    EXPECT_EQ(journal.Rows(u"SELECT * FROM field_values"), (Lines{"7|Origin|Buckfast|1", "7|Weight|2.5|3"}));
    EXPECT_EQ(journal.Rows(u"SELECT name, id_point, id_record FROM families"), Lines{"F2|3|7"});
}

TEST(Operations, ChangingAnInspectionReplacesItsHousingRows) {
    JournalDatabase journal;
    CAddInspectOperation add;
    add.content.id_family = 1;
    // Each entry is a housing's id, its name and five amounts. The last has id 0 and is known only
    // by the name it carries.
    add.content.housings = {{1, u"", 1, 1, 1, 1, 1}, {2, u"", 2, 2, 2, 2, 2}, {0, u"Spare", 3, 3, 3, 3, 3}};
    add.Add(journal.Db());
    ASSERT_EQ(add.content.id_journal, 1);
    CChangeInspectOperation change;
    change.content.id_journal = 1;
    change.content.frame = 12;
    change.content.housings = {{4, u"", 4, 4, 4, 4, 4}, {0, u"Nuc", 5, 5, 5, 5, 5}};
    change.Update(journal.Db());
    // Two rows take the place of three, and none of the earlier housings 1, 2 or Spare remains.
    EXPECT_EQ(journal.Rows(u"SELECT id_housing, name_housing, honey FROM inspect"),
              (Lines{"4||4", "0|Nuc|5"}));
    // The change names no family, yet the inspection keeps family 1; only its frame count is new.
    EXPECT_EQ(journal.Rows(u"SELECT id_family, frame FROM journal"), Lines{"1|12"});
}

TEST(Operations, InspectionRowsShowTheHousingsCurrentNameOrTheStoredOne) {
    JournalDatabase journal;
    // The housing is marked deleted, and its current name must be shown all the same.
    journal.Db().ExecRequest(u"INSERT INTO housings(name,id_family,is_delete) VALUES ('Renamed',1,1)");
    // Three cases: a housing that exists, id 0 with a stored name, and id 9, which has no housing
    // row. The last belongs to inspection 4, so it appears only when all inspections are read.
    journal.Db().ExecRequest(u"INSERT INTO inspect VALUES (3,1,'',5,0,0,0,0),(3,0,'Borrowed',6,0,0,0,0),"
                             u"(4,9,'Gone',7,0,0,0,0)");
    CGetInspectOperation get;
    get.content.id_journal = 3;
    const Owned<IResult> rows(get.Select(journal.Db()));
    ASSERT_EQ(rows->GetCount(), 2);
    EXPECT_EQ(RowAs<TContent<InspectHousingRecord>>(*rows, 0).name, u"Renamed");
    EXPECT_EQ(RowAs<TContent<InspectHousingRecord>>(*rows, 1).name, u"Borrowed");
    EXPECT_EQ(RowAs<TContent<InspectHousingRecord>>(*rows, 1).honey, 6);
    get.content.Reset(); // no inspection named: every one
    const Owned<IResult> all(get.Select(journal.Db()));
    ASSERT_EQ(all->GetCount(), 3);
    EXPECT_EQ(RowAs<TContent<InspectHousingRecord>>(*all, 2).id_housing, 0); // no housing 9
    EXPECT_EQ(RowAs<TContent<InspectHousingRecord>>(*all, 2).name, u"Gone");
}

TEST(Operations, DeletingAFamilyRemovesItsOwnRowsOnly) {
    JournalDatabase journal;
    IDatabase& db = journal.Db();
    // The families get keys 1 and 2 but records 3 and 4, so the delete must find value rows by the
    // record number, not by the family's key.
    db.ExecRequest(u"INSERT INTO families(name,id_point,id_record) VALUES ('F',1,3),('G',1,4)");
    db.ExecRequest(u"INSERT INTO field_values VALUES (3,'a','1',1),(4,'a','2',1)");
    db.ExecRequest(
        u"INSERT INTO evacuation VALUES ('01.06.2024 00:00:00',1,10,''),('01.06.2024 00:00:00',2,11,'')");
    db.ExecRequest(u"INSERT INTO housings(name,id_family,is_delete) VALUES ('H',1,0)");
    db.ExecRequest(u"INSERT INTO queen_bee(name,id_family,date) VALUES ('Q',1,'')");
    CDeleteOperation remove;
    remove.content.kind = DELETE_FAMILY;
    remove.content.id = 1;
    remove.Delete(db);
    EXPECT_EQ(journal.Rows(u"SELECT name FROM families"), Lines{"G"});
    EXPECT_EQ(journal.Rows(u"SELECT id_record FROM field_values"), Lines{"4"});
    EXPECT_EQ(journal.Rows(u"SELECT id_family FROM evacuation"), Lines{"2"});
    // Housings and queens outlast their family: these rows still name family 1 after it has gone.
    EXPECT_EQ(journal.Rows(u"SELECT id_family FROM housings"), Lines{"1"});
    EXPECT_EQ(journal.Rows(u"SELECT id_family FROM queen_bee"), Lines{"1"});
}

TEST(Operations, ADeleteOfIdZeroDeletesNoOtherRow) {
    JournalDatabase journal;
    journal.Db().ExecRequest(u"INSERT INTO points(name) VALUES ('P')");
    CDeleteOperation remove;
    remove.content.kind = DELETE_POINT;
    // The id was never set, so it is still 0. The stored point has key 1 and must not be matched.
    remove.Delete(journal.Db());
    EXPECT_EQ(journal.Rows(u"SELECT name FROM points"), Lines{"P"});
}

TEST(Operations, ARenameChangesOnlyTheNamedRow) {
    JournalDatabase journal;
    journal.Db().ExecRequest(
        u"INSERT INTO families(name,id_point) VALUES ('A',1),('B',1),('C',1),('D',1),('E',1)");
    CRenameOperation rename;
    rename.content.kind = RENAME_FAMILY;
    // Five families are stored and the last is renamed, so an update reaching a wrong row or all
    // of them would show.
    rename.content.id = 5;
    // The apostrophe has to be escaped in the SQL text, or it would end the string early.
    rename.content.name = u"Eve's";
    rename.Update(journal.Db());
    EXPECT_EQ(journal.Rows(u"SELECT name FROM families"), (Lines{"A", "B", "C", "D", "Eve's"}));
}
