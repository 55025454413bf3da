// SPDX-License-Identifier: GPL-3.0-or-later
#include "../ChildProcess.h"
#include "Database/DatabaseManager.h"
#include "StateFolder.h"
#include "core/Text.h"
#include "language/LanguageManager.h"
#include "language/TextIds.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sstream>

namespace fs = std::filesystem;

namespace {
// A journal large enough for the start-up window whose first point calls the SQL function fault() when
// it is read: the start-up faults while the window shows the load.
void WriteJournalThatFaultsWhileLoading() {
    GetDatabaseManager()->Init();
    DestroyDatabaseManager();
    sqlite3* database = nullptr;
    ASSERT_EQ(sqlite3_open("Journal.db", &database), SQLITE_OK);
    // Here fault() does nothing: only the program's own connections fault.
    sqlite3_create_function(
        database, "fault", 0, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr,
        [](sqlite3_context* context, int, sqlite3_value**) { sqlite3_result_null(context); }, nullptr,
        nullptr);
    for (const char* sql : {"INSERT INTO points(id_point,name,note,id_record) VALUES (1,'Linden','',0),"
                            "(30000,'Heath','',0);",
                            "ALTER TABLE points ADD COLUMN crash AS (fault()) VIRTUAL;"})
        EXPECT_EQ(sqlite3_exec(database, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sql;
    sqlite3_close(database);
}

std::string FileText(const fs::path& file) {
    std::ifstream in(file);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// A language text as the program lists its boxes: line breaks written as "\n".
std::string Listed(TextId id) {
    std::string text;
    for (char c : text::ToUtf8(GetText(id)))
        text += c == '\n' ? std::string("\\n") : std::string(1, c);
    return text;
}
} // namespace

// "Go on" after a fault during start-up would leave no window to work in (and the start-up window's
// object abandoned with its stack): the program says once that it cannot start and ends with exit code
// 1, the journal's claim given back, and nothing faults again afterwards.
TEST(StartupFault, AFaultWhileTheJournalLoadsEndsTheProgramAfterOneMessage) {
    const StateFolder state;
    WriteJournalThatFaultsWhileLoading();
    const fs::path program = fs::path(VELMOR_BINARY_DIR) / "tests/app/crash/velmor_faulting_start";
    ASSERT_TRUE(fs::exists(program));
    // The start-up the fault abandons never frees what its frames held, and the program ends right after:
    // a sanitizer build need not look for leaks there.
    ChildProcess velmor(
        program.string(), {},
        {"XDG_CONFIG_HOME=" + (state.Work() / "config").string(), "ASAN_OPTIONS=detect_leaks=0"});
    ASSERT_TRUE(velmor.Started());

    EXPECT_EQ(velmor.ExitCode(), 1) << "the program did not end by itself, or faulted";
    EXPECT_EQ(FileText("boxes.txt"), Listed(text_id::kCrashAtStart) + "\n");
    EXPECT_EQ(FileText("claim.txt"), "free");
    EXPECT_EQ(FileText("windows.txt"), "0");
    EXPECT_TRUE(fs::exists(state.Dump()));
}
