// SPDX-License-Identifier: GPL-3.0-or-later
#include "Database/Request.h"
#include "Database/Schema.h"
#include "Database/tables/EvacuationTable.h"
#include "Database/tables/FamiliesTable.h"
#include "Database/tables/FieldValuesTable.h"
#include "Database/tables/HousingsTable.h"
#include "Database/tables/InspectTable.h"
#include "Database/tables/JournalTable.h"
#include "Database/tables/PointsTable.h"
#include "Database/tables/QueenBeeTable.h"
#include "Database/tables/TypeTable.h"
#include "Database/tables/UserFieldsTable.h"
#include "JournalDatabase.h"
#include "core/Text.h"

#include <gtest/gtest.h>

using Lines = std::vector<std::string>;

// SQLite keeps the text of each CREATE TABLE in sqlite_master, so a change of spacing or case in a
// definition fails here as well as a changed column.
TEST(Tables, CreateWritesTheFixedDefinitionTexts) {
    JournalDatabase journal;
    for (const auto& table : schema::kTables) {
        std::string definition = text::ToUtf8(table.definition);
        // Drops the closing semicolon, which SQLite doesn't store. What remains follows the table
        // name directly, so a definition must begin with whatever separates the two.
        definition.pop_back();
        EXPECT_EQ(journal.Rows(u"SELECT sql FROM sqlite_master WHERE name=" +
                               QuoteText(std::u16string(table.name))),
                  Lines{"CREATE TABLE " + text::ToUtf8(table.name) + definition});
    }
}

// Follows one record object through its states: an insert leaves the values and the new key in it,
// an update uses that key and then resets it, and a select takes the fields set afterwards as its
// filter.
TEST(Tables, InsertingAFamilyGivesItsKeyAndAnUpdateChangesOnlyThatRow) {
    JournalDatabase journal;
    CFamiliesTable families;
    for (const char16_t* name : {u"North", u"South"}) {
        families.record.name = name;
        families.record.id_point = 4;
        families.record.type = 2;
        families.record.note = u"calm";
        families.record.id_record = 9;
        families.Insert(journal.Db());
    }
    EXPECT_EQ(families.record.id_family, 2);
    EXPECT_EQ(families.record.name, u"South"); // the inserted values stay with the key

    // id_family is still 2 from the second insert, and that is the row the update changes. The
    // other fields are written again from the record.
    families.record.name = u"South renamed";
    families.Update(journal.Db());
    EXPECT_EQ(families.record.id_family, 0); // reset after the update
    EXPECT_EQ(journal.Rows(u"SELECT * FROM families"),
              (Lines{"1|North|4|2|calm|9", "2|South renamed|4|2|calm|9"}));

    // After the reset this is the one field set, so the select gives both families of point 4, and
    // index 1 is the renamed one.
    families.record.id_point = 4;
    const Owned<IResult> ofPoint(families.Select(journal.Db()));
    ASSERT_EQ(ofPoint->GetCount(), 2);
    EXPECT_EQ(RowAs<TContent<FamiliesRow>>(*ofPoint, 1).name, u"South renamed");
}

// Delete sets is_delete and keeps the row. The selects then have to leave such rows out by
// themselves.
TEST(Tables, HousingsAreMarkedDeletedAndNeverSelected) {
    JournalDatabase journal;
    CHousingsTable housings;
    // Gives housing 1 to family 0, housing 2 to family 3 and housing 3 to family 0.
    for (int family : {0, 3, 0}) {
        housings.record.name = u"Hive";
        housings.record.id_family = family;
        housings.Insert(journal.Db());
    }
    // Clears the name and family left by the last insert, so that the deletion is given the id
    // alone.
    housings.record.Reset();
    housings.record.id_housing = 3;
    housings.Delete(journal.Db());
    EXPECT_EQ(journal.Rows(u"SELECT id_housing, is_delete FROM housings"), (Lines{"1|0", "2|0", "3|1"}));

    // No field is set, so both remaining housings come back, those of families 0 and 3.
    const Owned<IResult> all(housings.Select(journal.Db()));
    EXPECT_EQ(all->GetCount(), 2);
    // Setting 0 is not the same as leaving the field unset: it asks for the housings without a
    // family. Housing 3 is one of them but is marked deleted, which leaves housing 1.
    housings.record.id_family = 0;
    const Owned<IResult> free(housings.Select(journal.Db()));
    ASSERT_EQ(free->GetCount(), 1);
    EXPECT_EQ(RowAs<TContent<HousingsRow>>(*free, 0).id_housing, 1);
    EXPECT_TRUE(journal.Script().Boxes().empty());
}

// In a new journal the frame types start at 7 and the housing types at 8. Each table counts for
// itself, so two frames added first don't move the first housing type.
TEST(Tables, TypeKeysComeAfterTheBuiltInTypes) {
    JournalDatabase journal;
    CTypeFrameTable frames;
    frames.record.name = u"Dadant";
    frames.Insert(journal.Db());
    EXPECT_EQ(frames.record.id_type, 7);
    frames.record.name = u"Langstroth";
    frames.Insert(journal.Db());
    EXPECT_EQ(frames.record.id_type, 8);
    CTypeHousingsTable housingTypes;
    housingTypes.record.name = u"Alpine";
    housingTypes.Insert(journal.Db());
    EXPECT_EQ(housingTypes.record.id_type, 8);
    EXPECT_EQ(journal.Rows(u"SELECT * FROM type_frame"), (Lines{"7|Dadant", "8|Langstroth"}));
}

// A housing keeps the id of its type when the type goes, and a hive without a type holds 0: a new type
// never takes an id a housing refers to, or every such hive would silently have it.
TEST(Tables, ATypeKeyIsNoneAHousingRefersTo) {
    JournalDatabase journal;
    journal.Db().ExecRequest(u"INSERT INTO type_housing VALUES(0,''),(8,'Alpine');");
    // The highest housing type is 15, on a hive marked deleted, and it counts too: the new type
    // gets 16, not 13. For frames the highest reference is 9, so the new one gets 10 although the
    // type table itself is empty.
    journal.Db().ExecRequest(u"INSERT INTO housings(name,type_housing,type_frame,is_delete) VALUES "
                             u"('Hive 1',0,0,0),('Hive 2',12,9,0),('Old hive',15,0,1);");
    CTypeHousingsTable housingTypes;
    housingTypes.record.name = u"Layens";
    housingTypes.Insert(journal.Db());
    EXPECT_EQ(housingTypes.record.id_type, 16);
    CTypeFrameTable frames;
    frames.record.name = u"Layens";
    frames.Insert(journal.Db());
    EXPECT_EQ(frames.record.id_type, 10);
    EXPECT_TRUE(journal.Script().Boxes().empty());
}

// Ids are ints: past the largest one a new type takes the lowest id after the built-in ones that no type
// holds and no housing refers to.
TEST(Tables, PastTheLargestIntATypeKeyIsTheLowestFreeOne) {
    JournalDatabase journal;
    CTypeFrameTable frames;
    // 2147483647 leaves no number above it. Counting up from 7 instead, 7 and 8 are types, 9 is
    // used by the housing inserted next, and 10 is free.
    journal.Db().ExecRequest(u"INSERT INTO type_frame VALUES(2147483647, 'far'),(7,'a'),(8,'b');");
    journal.Db().ExecRequest(u"INSERT INTO housings(name,type_frame,is_delete) VALUES ('Hive',9,0);");
    frames.record.name = u"Dadant";
    frames.Insert(journal.Db());
    EXPECT_EQ(frames.record.id_type, 10);
    EXPECT_TRUE(journal.Script().Boxes().empty());
    EXPECT_EQ(journal.Rows(u"SELECT * FROM type_frame ORDER BY id_type"),
              (Lines{"7|a", "8|b", "10|Dadant", "2147483647|far"}));
}

// The queens get the ids 1 to 5. C and D name queen 2 as their parent and must end with 0 when she
// goes, while E keeps her parent 1.
TEST(Tables, DeletingAQueenBeeFreesHerDaughters) {
    JournalDatabase journal;
    journal.Db().ExecRequest(u"INSERT INTO queen_bee(name, id_family, id_parent_queen_bee, date) VALUES "
                             u"('A',0,0,''),('B',0,0,''),('C',0,2,''),('D',0,2,''),('E',0,1,'')");
    CQueenBeeTable queenBees;
    queenBees.record.id_queen_bee = 2;
    queenBees.Delete(journal.Db());
    EXPECT_EQ(journal.Rows(u"SELECT id_queen_bee, id_parent_queen_bee FROM queen_bee"),
              (Lines{"1|0", "3|0", "4|0", "5|1"}));
}

// id_housing is left unset, so the name has to pick the row. Both rows belong to inspection 1, and
// the one of housing 5 must keep its honey.
TEST(Tables, AnInspectUpdateWithoutHousingMatchesTheStoredName) {
    JournalDatabase journal;
    journal.Db().ExecRequest(u"INSERT INTO inspect VALUES (1,0,'Old hive',1,1,1,1,1),(1,5,'',1,1,1,1,1)");
    CInspectTable inspect;
    inspect.record.id_journal = 1;
    inspect.record.name_housing = u"Old hive";
    inspect.record.honey = 7;
    inspect.Update(journal.Db());
    EXPECT_EQ(journal.Rows(u"SELECT honey FROM inspect"), (Lines{"7", "1"}));
}

namespace {
// Writes text into the given text columns of a new row, reads the table back and compares.
template <class Table, class... Owners, class... Fields>
void ExpectTextsRoundTrip(IDatabase& database, const std::u16string& text, Fields Owners::*... fields) {
    // Owners is deduced from each pointer to member, so a field that the row type inherits from a
    // base can be passed as well.
    Table table;
    using Record = decltype(table.record);
    ((table.record.*fields = text), ...);
    table.Insert(database);
    // Empties the record, so the select runs without a filter and the texts compared below can't
    // be the ones still held in memory.
    table.record.Reset();
    const Owned<IResult> rows(table.Select(database));
    // ASSERT_EQ returns from this helper, not from the calling test, which goes on with the next
    // table. The table must have been empty before the insert for the count to be 1.
    ASSERT_EQ(rows->GetCount(), 1) << text::ToUtf8(table.GetName());
    const Record& row = RowAs<Record>(*rows, 0);
    // Compares as UTF-8 so that a failure prints readable text.
    const auto expectText = [&](const std::u16string& value) {
        EXPECT_EQ(text::ToUtf8(value), text::ToUtf8(text)) << text::ToUtf8(table.GetName());
    };
    (expectText(row.*fields), ...);
}
} // namespace

// Quotes, backslashes, question marks and non-Latin letters reach the file and come back as typed.
TEST(Tables, TextValuesRoundTripThroughEveryTable) {
    // Holds the characters that a request treats specially: quotes, a question mark, and \?
    // together, which in a template would be an escape but in a value must stay as it is.
    const std::u16string tricky = u"it's \\ a 'test'? Пасека «Липа» ąž \\? 蜂 ''";
    JournalDatabase journal;
    IDatabase& db = journal.Db();
    ExpectTextsRoundTrip<CFieldValuesTable>(db, tricky, &FieldValuesRow::name, &FieldValuesRow::value);
    ExpectTextsRoundTrip<CPointsTable>(db, tricky, &PointsRow::name, &PointsRow::note);
    ExpectTextsRoundTrip<CQueenBeeTable>(db, tricky, &QueenBeeRow::name, &QueenBeeRow::description,
                                         &QueenBeeRow::fert);
    ExpectTextsRoundTrip<CFamiliesTable>(db, tricky, &FamiliesRow::name, &FamiliesRow::note);
    ExpectTextsRoundTrip<CEvacuationTable>(db, tricky, &EvacuationRow::plant);
    ExpectTextsRoundTrip<CHousingsTable>(db, tricky, &HousingsRow::name);
    ExpectTextsRoundTrip<CInspectTable>(db, tricky, &InspectRow::name_housing);
    ExpectTextsRoundTrip<CJournalTable>(db, tricky, &JournalRow::note);
    ExpectTextsRoundTrip<CUserFieldsTable>(db, tricky, &UserFieldsRow::name);
    ExpectTextsRoundTrip<CTypeHousingsTable>(db, tricky, &TypeRow::name);
    ExpectTextsRoundTrip<CTypeFrameTable>(db, tricky, &TypeRow::name);
    EXPECT_TRUE(journal.Script().Boxes().empty());
}

// The record still holds key 1 from the first insert when the second one fails, so the insert has
// to clear the key and not just leave it unread.
TEST(Tables, AFailedInsertHandsBackNoKey) {
    JournalDatabase journal;
    CFamiliesTable families;
    families.record.name = u"First";
    families.Insert(journal.Db());
    ASSERT_EQ(families.record.id_family, 1);

    CRequestFault::FailRequest(1);
    families.record.name = u"Second";
    families.Insert(journal.Db());
    CRequestFault::FailRequest(0);
    EXPECT_EQ(families.record.id_family, 0); // not 1, the key of the row that was already there
    EXPECT_EQ(journal.Script().Boxes().size(), 1u);
}

// A housing insert takes several requests inside one transaction. When the key read fails, the row
// is already written, and undoing the transaction is what removes it.
TEST(Tables, AHousingInsertThatFailsLeavesNoRowBehind) {
    JournalDatabase journal;
    CHousingsTable housings;
    housings.record.name = u"Hive";
    CRequestFault::FailRequest(3); // BEGIN, INSERT, then the key read fails
    housings.Insert(journal.Db());
    CRequestFault::FailRequest(0);
    EXPECT_EQ(housings.record.id_housing, 0);
    EXPECT_TRUE(journal.Rows(u"SELECT * FROM housings").empty());
    EXPECT_EQ(journal.Script().Boxes().size(), 1u);
    // SQLite refuses a BEGIN inside an open transaction, and the refusal would bring up a second
    // box. The count staying at 1 below is therefore the real check.
    EXPECT_TRUE(journal.Rows(u"BEGIN;").empty()); // no transaction was left open
    EXPECT_EQ(journal.Script().Boxes().size(), 1u);
}
