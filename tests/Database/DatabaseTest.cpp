// SPDX-License-Identifier: GPL-3.0-or-later
#include "Database/Database.h"

#include "Database/DatabaseError.h"
#include "Database/Result.h"
#include "TempWorkDir.h"
#include "core/Date.h"
#include "core/Text.h"
#include "platform/DialogScript.h"

#include <chrono>
#include <future>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <thread>

namespace {
// The name is relative to the current directory, so a test creates its TempWorkDir before calling
// this. Declared first, the directory is also destroyed last, after the connection has gone.
Owned<IDatabase> OpenDatabase(const std::u16string& name = u"Journal.db") {
    Owned<IDatabase> database(new CDatabase(name));
    database->Open();
    return database;
}
} // namespace

TEST(Database, ReturnsEveryValueAsTextWithNullAsEmpty) {
    TempWorkDir dir;
    auto database = OpenDatabase();
    database->ExecRequest(u"CREATE TABLE t(a INTEGER, b TEXT);");
    // The Cyrillic word shows that text outside ASCII survives the way into the file and back.
    database->ExecRequest(u"INSERT INTO t VALUES(1, 'пасека'), (2, NULL);");
    const RowSet rows = database->ExecRequest(u"SELECT a, b FROM t ORDER BY a;");
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0], (RowData{{u"a", u"1"}, {u"b", u"пасека"}}));
    // A NULL keeps its column name and gets an empty text, so a caller cannot tell it from a
    // stored empty string.
    EXPECT_EQ(rows[1], (RowData{{u"a", u"2"}, {u"b", u""}}));
    // A statement that yields no rows also returns an empty set. Only LastRequestFailed tells
    // success from failure.
    EXPECT_TRUE(database->ExecRequest(u"DELETE FROM t;").empty());
}

TEST(Database, FailedStatementIsShownOnceAndFlagged) {
    TempWorkDir dir;
    platform::DialogScript script;
    auto database = OpenDatabase();
    EXPECT_TRUE(database->ExecRequest(u"SELECT * FROM missing;").empty());
    EXPECT_TRUE(database->LastRequestFailed());
    ASSERT_EQ(script.Boxes().size(), 1u);
    EXPECT_EQ(script.Boxes()[0].text, u"Error: no such table: missing\nFile: Database\\Database\n"
                                      u"Function: CDatabase::ExecRequest\nLine:45");
    // The flag describes the latest request only, so a success clears it.
    database->ExecRequest(u"SELECT 1;");
    EXPECT_FALSE(database->LastRequestFailed());
}

TEST(Database, StepFailureReportsLine48) {
    TempWorkDir dir;
    platform::DialogScript script;
    auto database = OpenDatabase();
    database->ExecRequest(u"CREATE TABLE t(a INTEGER NOT NULL);");
    // This statement prepares without error; the NULL breaks the NOT NULL rule only when the row
    // is written.
    database->ExecRequest(u"INSERT INTO t VALUES(NULL);");
    EXPECT_TRUE(database->LastRequestFailed());
    ASSERT_EQ(script.Boxes().size(), 1u);
    EXPECT_NE(script.Boxes()[0].text.find(u"\nLine:48"), std::u16string::npos);
}

TEST(Database, TableExistsIsCaseSensitive) {
    TempWorkDir dir;
    auto database = OpenDatabase();
    EXPECT_FALSE(database->TableExists(u"Points"));
    database->ExecRequest(u"CREATE TABLE Points(a);");
    EXPECT_TRUE(database->TableExists(u"Points"));
    // SQL would accept "points" for this table, since SQLite ignores ASCII case in names.
    // TableExists wants the spelling used at creation.
    EXPECT_FALSE(database->TableExists(u"points"));
}

TEST(Database, NamedTransactionCommitsAndCannotNest) {
    TempWorkDir dir;
    platform::DialogScript script;
    auto database = OpenDatabase();
    database->ExecRequest(u"CREATE TABLE t(a);");
    database->BeginTransaction(u"Add Family");
    // The second begin is refused, but the first transaction stays open. The insert joins it and
    // the single end commits it, leaving one box in all.
    database->BeginTransaction(u"Add Family");
    EXPECT_TRUE(database->LastRequestFailed());
    database->ExecRequest(u"INSERT INTO t VALUES(1);");
    database->EndTransaction(u"Add Family");
    EXPECT_EQ(script.Boxes().size(), 1u);
    // A separate connection sees committed rows only, so finding the row here proves the commit.
    auto other = OpenDatabase();
    EXPECT_EQ(other->ExecRequest(u"SELECT a FROM t;").size(), 1u);
}

TEST(ParseDate, ReadsDayMonthYearAndRejectsOtherForms) {
    // The time of day is dropped: 13:45 still gives midnight of 7 May.
    EXPECT_EQ(ParseDate(u"07.05.2010 13:45:00"), text::LocalMidnight(7, 5, 2010));
    EXPECT_EQ(ParseDate(u"29.02.2012"), text::LocalMidnight(29, 2, 2012));
    // Day and month need two digits and the year four; a text in another form gives 0.
    for (const char16_t* bad : {u"2010-05-07", u"7.5.2010", u"", u"07.05.201"})
        EXPECT_EQ(ParseDate(bad), 0) << text::ToUtf8(bad);
}

TEST(Result, BuildsOneRecordPerRowAndAnEmptyResultForNoRows) {
    struct Pair {
        int number = 0;
        std::u16string name;
        void Assign(const std::u16string& column, const std::u16string& value) {
            if (column == u"number")
                number = text::LeadingInt(value);
            else if (column == u"name")
                name = value;
        }
    };
    struct Factory : CFillContent {
        i_content* NewContent() override { return new TContent<Pair>(); }
    } factory;
    // This is one row of three pairs, hence a count of 1. Assign receives "5x" for the number and
    // keeps its leading 5.
    Owned<IResult> result(BuildResult(factory, {{{u"number", u"5x"}, {u"name", u"a"}, {u"name", u"b"}}}));
    ASSERT_EQ(result->GetCount(), 1);
    EXPECT_EQ(RowAs<Pair>(*result, 0).number, 5);
    EXPECT_EQ(RowAs<Pair>(*result, 0).name, u"b"); // the later pair of a shared name wins
    Owned<IResult> empty(BuildResult(factory, {}));
    EXPECT_EQ(empty->GetCount(), 0);
}

// Another program reading the journal holds its lock for a moment: a save waits for it instead of
// failing at once.
TEST(Database, AWriteWaitsForAShortLockOfAnotherReader) {
    TempWorkDir dir;
    platform::DialogScript script;
    auto database = OpenDatabase();
    database->ExecRequest(u"CREATE TABLE t(a);");
    // The promise fixes the order: the write must not start before the reader holds its lock. It
    // is declared before the thread, so it outlives it.
    std::promise<void> locked;
    std::jthread reader([&] {
        sqlite3* other = nullptr;
        sqlite3_open("Journal.db", &other);
        // A read inside a transaction keeps its shared lock until the transaction ends.
        sqlite3_exec(other, "BEGIN; SELECT * FROM t;", nullptr, nullptr, nullptr);
        locked.set_value();
        // The lock the scenario is about: the write below starts while it is held.
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        sqlite3_exec(other, "COMMIT;", nullptr, nullptr, nullptr);
        sqlite3_close(other);
    });
    // The wait is bounded so that a stuck reader fails the test instead of hanging here.
    ASSERT_EQ(locked.get_future().wait_for(std::chrono::seconds(30)), std::future_status::ready);
    // Outside a transaction the insert commits at once, which the reader's shared lock prevents
    // for about 300 ms. The connection has to keep trying for longer than that.
    database->ExecRequest(u"INSERT INTO t VALUES(1);");
    reader.join();
    // The flag is checked before the select below, which would set it anew.
    EXPECT_FALSE(database->LastRequestFailed());
    EXPECT_TRUE(script.Boxes().empty());
    EXPECT_EQ(database->ExecRequest(u"SELECT a FROM t;").size(), 1u);
}
