// SPDX-License-Identifier: GPL-3.0-or-later
#include "Database/DatabaseManager.h"

#include "Database/Schema.h"
#include "TempWorkDir.h"
#include "core/Text.h"
#include "platform/DialogScript.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
// The catalogue's (name, sql) pairs of the journal tables, read straight from the file.
std::vector<std::pair<std::string, std::string>> Catalogue() {
    sqlite3* handle = nullptr;
    // Opened read-only, so looking at the catalogue can neither create the file nor change it.
    sqlite3_open_v2("Journal.db", &handle, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(handle, "SELECT name, sql FROM sqlite_master WHERE type='table' ORDER BY rowid;", -1,
                       &statement, nullptr);
    std::vector<std::pair<std::string, std::string>> tables;
    while (sqlite3_step(statement) == SQLITE_ROW) {
        // SQLite's text pointers last only until the next step or the finalize, so both strings
        // are copied here.
        tables.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)),
                            reinterpret_cast<const char*>(sqlite3_column_text(statement, 1)));
    }
    sqlite3_finalize(statement);
    sqlite3_close(handle);
    return tables;
}
} // namespace

TEST(DatabaseManager, InitCreatesTheElevenTablesWithTheirExactDefinitionsOnce) {
    TempWorkDir dir;
    platform::DialogScript script;
    CDatabaseManager manager;
    manager.Init();
    auto tables = Catalogue();
    // SQLite adds sqlite_sequence itself for AUTOINCREMENT keys. It is not in the schema list and
    // would shift the pairs compared below.
    std::erase_if(tables, [](const auto& t) { return t.first == "sqlite_sequence"; });
    // The loop indexes both lists with one counter, so unequal sizes must end the test here.
    ASSERT_EQ(tables.size(), schema::kTables.size());
    for (std::size_t i = 0; i < tables.size(); ++i) {
        const auto& expected = schema::kTables[i];
        EXPECT_EQ(tables[i].first, text::ToUtf8(expected.name));
        std::string definition = text::ToUtf8(expected.definition);
        definition.pop_back(); // SQLite keeps the text without its closing semicolon
        // SQLite stores "CREATE TABLE " followed by the source text from the table's name on, so
        // name plus definition rebuilds the stored text exactly.
        EXPECT_EQ(tables[i].second, "CREATE TABLE " + text::ToUtf8(expected.name) + definition);
    }
    // The tab inside the second table's constraint must survive, since the stored text keeps the
    // white space of the definition.
    EXPECT_NE(tables[1].second.find("fkPoints\tFOREIGN KEY"), std::string::npos);

    // The second Init meets a file that already has its tables. Comparing bytes catches any write,
    // even one that leaves the definitions alike.
    const std::string before = ReadFileBytes("Journal.db");
    CDatabaseManager again;
    again.Init();
    EXPECT_EQ(ReadFileBytes("Journal.db"), before);
    EXPECT_TRUE(script.Boxes().empty());
}

TEST(DatabaseManager, ConnectionsAreCountedAndClosedOnTheBalancingRelease) {
    TempWorkDir dir;
    CDatabaseManager manager;
    // Both requests name the same file and get the same object, so it is now held twice and needs
    // two releases.
    IDatabase* first = manager.GetDatabase(kJournalFileName);
    IDatabase* second = manager.GetDatabase(kJournalFileName);
    EXPECT_EQ(first, second);
    EXPECT_TRUE(first->IsOpen());
    manager.ReleaseDatabase(second);
    EXPECT_TRUE(first->IsOpen()); // still held once
    manager.ReleaseDatabase(first);
    // The old pointer is not used after its last release; the file is asked for again instead.
    IDatabase* reopened = manager.GetDatabase(kJournalFileName);
    EXPECT_TRUE(reopened->IsOpen());
    manager.ReleaseDatabase(reopened);

    Owned<IDatabase> stranger(new CDatabase(u"other.db"));
    manager.ReleaseDatabase(stranger.get()); // not in the map: nothing happens
}

TEST(DatabaseManager, UnusableFilesAreReportedAndLeftByteForByte) {
    struct Case {
        const char* name;
        std::string bytes;
        bool readOnly;
    };
    // The first file has content without an SQLite header. The second would be a valid empty
    // database, so only its mode makes it unusable.
    const Case cases[] = {
        {"not a database", std::string(4096, 'x'), false},
        {"read-only empty", std::string(), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempWorkDir dir;
        // The bytes go in before the mode changes, because a read-only file would refuse them.
        WriteFileBytes("Journal.db", c.bytes);
        if (c.readOnly)
            chmod("Journal.db", 0444);
        if (c.readOnly && access("Journal.db", W_OK) == 0)
            continue; // root writes through read-only modes
        platform::DialogScript script;
        CDatabaseManager manager;
        manager.Init();
        EXPECT_FALSE(script.Boxes().empty());
        EXPECT_EQ(ReadFileBytes("Journal.db"), c.bytes);
    }
}

TEST(DatabaseManager, LockedFileIsReportedAndLeftUnchanged) {
    TempWorkDir dir;
    {
        // This manager builds a complete journal and is gone before the lock is taken, so the
        // second one has tables to find.
        CDatabaseManager manager;
        manager.Init();
    }
    const std::string before = ReadFileBytes("Journal.db");
    sqlite3* holder = nullptr;
    sqlite3_open("Journal.db", &holder);
    sqlite3_exec(holder, "BEGIN EXCLUSIVE;", nullptr, nullptr, nullptr);
    platform::DialogScript script;
    // With no busy wait a locked statement fails at once. The object has to outlive the Init
    // below.
    const CBusyTimeout lockedForGood(0);
    CDatabaseManager manager;
    manager.Init();
    sqlite3_exec(holder, "ROLLBACK;", nullptr, nullptr, nullptr);
    sqlite3_close(holder);
    // The lock is reported once for each table of the schema, so the expected count follows the
    // table list.
    EXPECT_EQ(script.Boxes().size(), schema::kTables.size());
    EXPECT_EQ(ReadFileBytes("Journal.db"), before);
}
