// SPDX-License-Identifier: GPL-3.0-or-later
#include "Database/JournalCheck.h"

#include "Database/JournalIds.h"
#include "JournalDatabase.h"

#include <gtest/gtest.h>

namespace {

// No test here leaves a lock on the file between statements, so CheckJournal has nothing to wait
// for.
constexpr std::chrono::milliseconds kNoWait{0};

// A row of the table with the value in the column and the columns NOT NULL asks for.
std::u16string RowWith(const IdColumn& id, const std::u16string& value) {
    const std::u16string table(id.table);
    const std::u16string column(id.column);
    std::u16string columns = column;
    std::u16string values = value;
    // Skips the column under test, which is already listed with its value; naming it again would
    // replace or contradict that value. For families.id_point the columns become "id_point,name".
    const auto add = [&](const char16_t* name, const char16_t* filler) {
        if (column != name) {
            columns += u",";
            columns += name;
            values += u",";
            values += filler;
        }
    };
    if (table == u"points" || table == u"families" || table == u"housings" || table == u"queen_bee" ||
        table == u"type_housing" || table == u"type_frame" || table == u"field_values")
        add(u"name", u"'n'");
    if (table == u"families")
        add(u"id_point", u"1");
    if (table == u"journal") {
        // The fillers for id columns are 1, well within range, so only the value under test can
        // make the journal unacceptable.
        for (const char16_t* name : {u"id_family", u"frame", u"strength", u"is_queen_bee"})
            add(name, u"1");
    }
    if (table == u"journal" || table == u"queen_bee")
        add(u"date", u"''");
    if (table == u"inspect")
        add(u"id_journal", u"1");
    if (table == u"field_values") {
        add(u"id_record", u"1");
        add(u"value", u"'v'");
        add(u"type", u"1");
    }
    return u"INSERT INTO " + table + u"(" + columns + u") VALUES(" + values + u");";
}

// The keys SQLite keeps as the rowid take whole numbers only.
bool IsRowid(const IdColumn& id) {
    // Most names need their table as well: id_point is the key of points but an ordinary column in
    // families, where it may hold text or a fraction.
    return id.column == u"id_type" || (id.table == u"points" && id.column == u"id_point") ||
           (id.table == u"families" && id.column == u"id_family") ||
           (id.table == u"journal" && id.column == u"id_journal") ||
           (id.table == u"housings" && id.column == u"id_housing") ||
           (id.table == u"queen_bee" && id.column == u"id_queen_bee");
}

struct Value {
    const char16_t* sql;
    bool wholeNumber; // a rowid takes it
    // True when the value still fits an int once read as a number, so the check must accept it.
    bool kept;
};

// The limits are tried from both sides: 2147483647 is kept and 2147483648 refused. Text counts by
// its leading number, so '3000000001 hives' is refused while 'abc' is kept. 2147483647.5 is kept
// because its whole part is the largest int.
const Value kValues[] = {
    {u"2147483648", true, false},
    {u"-2147483649", true, false},
    {u"9223372036854775807", true, false},
    {u"3.5e9", true, false},
    {u"'3000000001 hives'", false, false},
    {u"2147483647", true, true},
    {u"-2147483648", true, true},
    {u"0", true, true},
    {u"-1", true, true},
    {u"2147483647.5", false, true},
    {u"'abc'", false, true},
};

} // namespace

// Read into an int, an id beyond the int range would become another one (the nearest limit).
TEST(JournalCheck, AnIdBeyondWhatTheProgramKeepsRefusesTheJournalInEveryIdColumn) {
    JournalDatabase journal;
    journal.Db().ExecRequest(u"PRAGMA synchronous=OFF;"); // hundreds of small writes
    for (const IdColumn& id : kIdColumns) {
        for (const Value& value : kValues) {
            // SQLite would refuse such a value as a rowid, leaving no row to check.
            if (IsRowid(id) && !value.wholeNumber)
                continue;
            SCOPED_TRACE(text::ToUtf8(id.table) + "." + text::ToUtf8(id.column) + " = " +
                         text::ToUtf8(value.sql));
            journal.Db().ExecRequest(RowWith(id, value.sql));
            // Had the insert failed, the table would be empty and a result of None would prove
            // nothing.
            ASSERT_FALSE(journal.Db().LastRequestFailed());
            EXPECT_EQ(CheckJournal("Journal.db", kNoWait).problem,
                      value.kept ? JournalProblem::None : JournalProblem::IdsBeyondRange);
            // One journal serves every pair, so a refused id left behind would spoil the cases
            // after it.
            journal.Db().ExecRequest(u"DELETE FROM " + std::u16string(id.table) + u";");
            // After 9223372036854775807 an insert that leaves the key to SQLite would find no
            // higher one.
            journal.Db().ExecRequest(u"DELETE FROM sqlite_sequence;"); // AUTOINCREMENT keeps the highest key
        }
    }
    EXPECT_TRUE(journal.Script().Boxes().empty());
}

TEST(JournalCheck, AJournalWithoutSomeTablesHasNoIdsToRefuse) {
    TempWorkDir dir;
    {
        // The inner scope lets go of the connection before the check opens the file.
        Owned<IDatabase> journal(new CDatabase(u"Journal.db"));
        journal->Open();
        journal->ExecRequest(u"CREATE TABLE families(id_family INTEGER PRIMARY KEY, name TEXT);");
        // The id 7 is in range, so a refusal could come only from the tables that are absent.
        journal->ExecRequest(u"INSERT INTO families VALUES(7, 'Linden');");
    }
    EXPECT_EQ(CheckJournal("Journal.db", kNoWait).problem, JournalProblem::None);
}
