// SPDX-License-Identifier: GPL-3.0-or-later
#include "Database/Database.h"
#include "TempWorkDir.h"
#include "platform/DialogScript.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <string>
#include <vector>

namespace {
using Values = std::vector<std::vector<std::u16string>>;

// Any other connection: everything passed on, ReadRows left to its default.
class CPassThroughDatabase final : public IDatabase {
public:
    // Keeps a plain reference and has an empty Release, so it owns nothing: the wrapped connection
    // must outlive it.
    explicit CPassThroughDatabase(IDatabase& target) : m_target(target) {}
    void Release() override {}
    // m_target is private, so the inherited ReadRows can reach the real connection only through
    // the overrides here.
    RowSet ExecRequest(const std::u16string& sql) override { return m_target.ExecRequest(sql); }
    bool TableExists(const std::u16string& name) override { return m_target.TableExists(name); }
    void BeginTransaction(const std::u16string& name) override { m_target.BeginTransaction(name); }
    void EndTransaction(const std::u16string& name) override { m_target.EndTransaction(name); }
    bool IsOpen() const override { return m_target.IsOpen(); }
    void Open() override { m_target.Open(); }
    std::u16string GetPath() const override { return m_target.GetPath(); }
    bool LastRequestFailed() const override { return m_target.LastRequestFailed(); }
    bool InTransaction() const override { return m_target.InTransaction(); }
    void Refuse(Refusal why) override { m_target.Refuse(why); }

private:
    IDatabase& m_target;
};

// The path is relative, so a TempWorkDir must already exist when this is called. The UTF-8 test
// below also relies on the name: it first writes its own Journal.db and then opens that file
// through here.
Owned<IDatabase> OpenDatabase() {
    Owned<IDatabase> database(new CDatabase(u"Journal.db"));
    database->Open();
    return database;
}

// Copies the values while the callback runs, so nothing here depends on a RowView staying usable
// after the callback returns.
Values Read(IDatabase& database, const std::u16string& sql) {
    Values rows;
    database.ReadRows(sql, [&](RowView row) { rows.emplace_back(row.begin(), row.end()); });
    return rows;
}

// Drops the column names and keeps the values in column order, which gives the same shape as Read
// and lets the two results be compared with ==.
Values Exec(IDatabase& database, const std::u16string& sql) {
    Values rows;
    for (const RowData& row : database.ExecRequest(sql)) {
        rows.emplace_back();
        for (const auto& [name, value] : row)
            rows.back().push_back(value);
    }
    return rows;
}
} // namespace

// ExecRequest is checked against the written values first, then ReadRows is held to the same
// values on CDatabase itself and on the pass-through connection.
TEST(ReadRows, GivesEveryValueAsExecRequestDoes) {
    TempWorkDir dir;
    auto database = OpenDatabase();
    // Column x has no declared type, so SQLite keeps the integers, the text and the NULL put into
    // it as they are.
    database->ExecRequest(u"CREATE TABLE t(n INTEGER, s TEXT, r REAL, x);");
    // The integers include both ends of the signed 64-bit range, where a narrower conversion on
    // the way to text would show.
    database->ExecRequest(u"INSERT INTO t VALUES(0, 'пасека №3', 2.5, NULL), (-1, '', -0.125, -42), "
                          u"(9223372036854775807, '12', 1e300, 7), (-9223372036854775808, NULL, NULL, "
                          u"'Bienenstock 🐝 ülkü');");
    // n * 2 leaves the 64-bit range in the last two rows. SQLite then computes the product as a
    // real, so 9223372036854775807 gives 1.84467440737096e+19 while -1 still gives the integer -2.
    const std::u16string select = u"SELECT n, s, r, x, n * 2 FROM t ORDER BY rowid;";
    // NULL and '' both come back as an empty text: x in the first row is NULL and s in the second
    // is '', and the two can't be told apart here.
    const Values expected = {
        {u"0", u"пасека №3", u"2.5", u"", u"0"},
        {u"-1", u"", u"-0.125", u"-42", u"-2"},
        {u"9223372036854775807", u"12", u"1.0e+300", u"7", u"1.84467440737096e+19"},
        {u"-9223372036854775808", u"", u"", u"Bienenstock 🐝 ülkü", u"-1.84467440737096e+19"},
    };
    ASSERT_EQ(Exec(*database, select), expected);
    CPassThroughDatabase other(*database);
    // The casts give both pointers one type, which the braced list needs in order to be deduced.
    for (IDatabase* connection : {static_cast<IDatabase*>(database.get()), static_cast<IDatabase*>(&other)}) {
        EXPECT_EQ(Read(*connection, select), expected);
        EXPECT_FALSE(connection->LastRequestFailed());
        // No number is both above 9223372036854775806 and below 0, so the select succeeds without
        // rows and the callback isn't called.
        EXPECT_TRUE(Read(*connection, u"SELECT n FROM t WHERE n > 9223372036854775806 AND n < 0;").empty());
    }
}

// Each failing statement runs once through ExecRequest and once through ReadRows. The second box
// must repeat the first word for word, so a ReadRows failure also names CDatabase::ExecRequest and
// the same line number.
TEST(ReadRows, FailureIsReportedOnceExactlyAsExecRequestReportsIt) {
    TempWorkDir dir;
    platform::DialogScript script;
    auto database = OpenDatabase();
    database->ExecRequest(u"CREATE TABLE t(a INTEGER NOT NULL);");
    struct Case {
        std::u16string sql;
        int failAt; // the CRequestFault to arm, 0 for none
        std::u16string line;
    };
    // The endings are matched literally, number included, so a change in the reported line has to
    // be repeated here.
    const std::vector<Case> cases = {
        {u"SELECT * FROM missing;", 0, u"\nLine:45"},      // refused at prepare
        {u"INSERT INTO t VALUES(NULL);", 0, u"\nLine:48"}, // fails at the first step
        {u"SELECT 1;", 1, u"\nLine:45"},                   // the armed test fault
    };
    for (const Case& c : cases) {
        // The counts below start from no boxes in each case: one after ExecRequest, two after
        // ReadRows.
        script.ClearBoxes();
        // Both requests start from the same state: no failure flagged, no SQLite error pending.
        database->ExecRequest(u"SELECT 1;");
        // Arming has to follow the harmless SELECT 1. With failAt 1 the next request is the one
        // that fails, and SELECT 1 would use the fault up.
        CRequestFault::FailRequest(c.failAt);
        database->ExecRequest(c.sql);
        ASSERT_TRUE(database->LastRequestFailed());
        ASSERT_EQ(script.Boxes().size(), 1u);
        const std::u16string execBox = script.Boxes()[0].text;
        EXPECT_TRUE(execBox.ends_with(u"\nFunction: CDatabase::ExecRequest" + c.line));

        // Without this successful request, the flag left by ExecRequest could satisfy the
        // LastRequestFailed check after ReadRows.
        database->ExecRequest(u"SELECT 1;");
        CRequestFault::FailRequest(c.failAt);
        int visits = 0;
        database->ReadRows(c.sql, [&](RowView) { ++visits; });
        EXPECT_EQ(visits, 0);
        EXPECT_TRUE(database->LastRequestFailed());
        ASSERT_EQ(script.Boxes().size(), 2u);
        EXPECT_EQ(script.Boxes()[1].text, execBox);
        // FailRequest restarts the count even with 0, so 1 means that ReadRows made a single
        // request and did not run the statement again after the failure.
        EXPECT_EQ(CRequestFault::RequestsSinceArmed(), 1);
    }
    // Disarms the fault, then shows that a successful ReadRows clears the failure flag left by the
    // last case.
    CRequestFault::FailRequest(0);
    database->ReadRows(u"SELECT 1;", [](RowView) {});
    EXPECT_FALSE(database->LastRequestFailed());
}

// A file that keeps its texts in UTF-8 (as files written by other programs do) is read through buffers of
// the connection's own; every value, malformed bytes included, must read as SQLite's own translation.
TEST(ReadRows, ReadsAUtf8FileAsSqliteTranslatesIt) {
    TempWorkDir dir;
    sqlite3* writer = nullptr;
    ASSERT_EQ(sqlite3_open("Journal.db", &writer), SQLITE_OK); // UTF-8, unlike the files Velmor creates
    // The last entries are placed around a run of eight ASCII bytes: in one the stray byte is the
    // ninth, in the other the letter's two bytes are the eighth and ninth.
    const char* texts[] = {"plain",
                           "",
                           "пасека №3",
                           "Bienenstock 🐝 ülkü",
                           "\x80\xC3",
                           "\xC3\x28",
                           "\xED\xA0\x80 surrogate",
                           "\xEF\xBF\xBE",
                           "\xF8\x88\x80\x80\x80 five",
                           "\xF4\x90\x80\x80 beyond",
                           "\xC0\xAF overlong",
                           "\xFF\xFE",
                           "tail \xE2\x82",
                           "runs of more than eight ASCII bytes around ü and again after it",
                           "12345678\x80 a stray byte at a run's end",
                           "1234567\xC3\xA9 a letter across eight bytes"};
    ASSERT_EQ(sqlite3_exec(writer, "CREATE TABLE t(s TEXT, n INTEGER);", nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_stmt* insert = nullptr;
    sqlite3_prepare_v2(writer, "INSERT INTO t VALUES(?, 7);", -1, &insert, nullptr);
    for (const char* text : texts) {
        // SQLITE_STATIC makes SQLite use the bytes without copying them, which holds because
        // string literals live as long as the program. Length -1 reads up to the ending zero, so
        // no entry may contain a zero byte.
        sqlite3_bind_text(insert, 1, text, -1, SQLITE_STATIC);
        ASSERT_EQ(sqlite3_step(insert), SQLITE_DONE);
        // A statement that has been stepped must be reset before a new value can be bound to it.
        sqlite3_reset(insert);
    }
    // The statement goes first: sqlite3_close refuses to close a connection that still has
    // unfinalized statements.
    sqlite3_finalize(insert);
    sqlite3_close(writer);

    auto database = OpenDatabase();
    // Beside the stored text, s || 'x' returns one that SQLite computes, with an integer column
    // between the two.
    const std::u16string select = u"SELECT s, n, s || 'x' FROM t ORDER BY rowid;";
    const Values read = Read(*database, select);
    // Checked apart from the comparison below, which two equally short or empty results would also
    // pass.
    ASSERT_EQ(read.size(), std::size(texts));
    EXPECT_EQ(read, Exec(*database, select));
}

// Velmor's own journals keep their texts in UTF-16; a file of another program keeps its own encoding.
TEST(ReadRows, ANewJournalKeepsItsTextsInUtf16AndAnOldFileItsOwnEncoding) {
    TempWorkDir dir;
    const auto encodingOf = [](IDatabase& database) {
        return Exec(database, u"PRAGMA encoding;").at(0).at(0);
    };
    {
        // The block ends this connection's lifetime before the second file is written and opened.
        auto created = OpenDatabase();
        created->ExecRequest(u"CREATE TABLE t(s TEXT);");
        EXPECT_EQ(encodingOf(*created), u"UTF-16le");
    }
    sqlite3* writer = nullptr;
    ASSERT_EQ(sqlite3_open("Other.db", &writer), SQLITE_OK);
    // SQLite writes a new file's header, encoding included, with its first content. Without the
    // table, Other.db would have no encoding of its own to keep.
    ASSERT_EQ(sqlite3_exec(writer, "CREATE TABLE t(s TEXT);", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(writer);
    Owned<IDatabase> other(new CDatabase(u"Other.db"));
    other->Open();
    EXPECT_EQ(encodingOf(*other), u"UTF-8");
}
