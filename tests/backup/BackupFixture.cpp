// SPDX-License-Identifier: GPL-3.0-or-later
#include "BackupFixture.h"

#include "Database/DatabaseManager.h"
#include "core/EventManager.h"
#include "core/Text.h"
#include "journal/JournalStores.h"
#include "journal/stores/PointFamilyModel.h"

#include <fstream>
#include <sqlite3.h>

namespace fs = std::filesystem;

namespace {

// The rows of a one-column query on a file opened read-only.
std::vector<std::string> Column(const fs::path& file, const char* sql) {
    // Stays null when the file cannot be opened or the SQL fails to compile. Both cases end in an
    // empty list, so callers tell a failure from a result by the number of rows.
    sqlite3* handle = nullptr;
    std::vector<std::string> values;
    // Without the create flag a missing file fails to open and is not made as an empty database.
    if (sqlite3_open_v2(file.c_str(), &handle, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(handle, sql, -1, &statement, nullptr) == SQLITE_OK) {
            // The loop ends on an error as on the last row, so a damaged file may give only the
            // rows read before the damage.
            while (sqlite3_step(statement) == SQLITE_ROW) {
                const auto* value = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
                values.emplace_back(value ? value : "");
            }
        }
        // Finalized before the close, because sqlite3_close refuses a connection that still has
        // statements. A null statement is a no-op here.
        sqlite3_finalize(statement);
    }
    // Outside the branch on purpose: SQLite usually hands out a handle even when the open fails,
    // and it must be closed too.
    sqlite3_close(handle);
    return values;
}

} // namespace

BackupTest::BackupTest() {
    GetDatabaseManager()->Init();
    LoadJournalStores();
    // The clock reads the fixture's field at each call, so a test moves time by assigning to it.
    Backups().SetClock([this] { return now; });
}

// Undoes the setup from the top down. The backups go first, as their clock points into this
// fixture.
BackupTest::~BackupTest() {
    DestroyJournalBackups();
    DestroyJournalStores();
    DestroyEventManager();
    DestroyDatabaseManager();
}

CJournalBackups& BackupTest::Backups() {
    return *GetJournalBackups();
}

void BackupTest::AddPoint(const std::u16string& name) {
    PointInfo point;
    point.name = name;
    ASSERT_TRUE(GetPointFamilyModel()->AddPoint({}, point));
}

std::vector<std::string> PointNames(const fs::path& file) {
    return Column(file, "SELECT name FROM points ORDER BY id_point;");
}

void BackupTest::FillJournal(int points) {
    JournalConnection database;
    // The recursion counts from 1 up to the given number and gives each row a note of 2000
    // characters. The rows bypass the loaded stores.
    database->ExecRequest(u"WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < " +
                          text::FromInt(points) +
                          u") INSERT INTO points(name, note, id_record) SELECT 'Point ' || i, "
                          u"printf('%.2000c', 'n'), 0 FROM n;");
    ASSERT_FALSE(database->LastRequestFailed());
}

std::vector<std::string> CopyNames(const fs::path& folder) {
    std::vector<std::string> names;
    for (const BackupCopy& copy : ListCopies(folder, "Journal"))
        names.push_back(copy.file.filename().string());
    return names;
}

std::string IntegrityCheck(const fs::path& file) {
    const std::vector<std::string> findings = Column(file, "PRAGMA integrity_check;");
    return findings.empty() ? "cannot be read" : findings.front();
}

void DamageTablePage(const fs::path& file, const std::string& table) {
    const std::vector<std::string> root =
        Column(file, ("SELECT rootpage FROM sqlite_master WHERE name = '" + table + "';").c_str());
    const std::vector<std::string> pageSize = Column(file, "PRAGMA page_size;");
    ASSERT_EQ(root.size(), 1u);
    ASSERT_EQ(pageSize.size(), 1u);
    // SQLite numbers pages from 1. With root page 5 and pages of 4096 bytes, the write starts at 4
    // * 4096 + 8 = 16392 and covers 2048 bytes.
    const long page = std::stol(pageSize.front());
    // Opened for reading and writing together, which keeps the content; output alone would empty
    // the file.
    std::fstream bytes(file, std::ios::in | std::ios::out | std::ios::binary);
    // Past the page's header: its cell pointers and cells become noise.
    bytes.seekp((std::stol(root.front()) - 1) * page + 8);
    const std::string noise(static_cast<std::size_t>(page / 2), '\xA5');
    bytes.write(noise.data(), static_cast<std::streamsize>(noise.size()));
    ASSERT_TRUE(bytes.good());
}
