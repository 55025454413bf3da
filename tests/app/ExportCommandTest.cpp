// SPDX-License-Identifier: GPL-3.0-or-later
#include "CsvReadBack.h"
#include "Database/DatabaseManager.h"
#include "TempWorkDir.h"
#include "core/Text.h"
#include "language/LanguageManager.h"
#include "language/TextIds.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <sys/wait.h>

namespace fs = std::filesystem;

namespace {

struct ProgramRun {
    int exitCode;
    std::string out;
    std::string err;
};

std::string Contents(const fs::path& file) {
    std::ostringstream text;
    text << std::ifstream(file).rdbuf();
    return text.str();
}

// Runs the built program in the working directory as a beekeeper's script would, with no display at all
// (no X, no Wayland, no toolkit platform named) and its own settings store.
ProgramRun Velmor(const std::string& arguments) {
    const fs::path velmor = fs::path(VELMOR_BINARY_DIR) / "src/app/velmor";
    const std::string command = "env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM XDG_CONFIG_HOME='" +
                                (fs::current_path() / "config").string() + "' '" + velmor.string() + "' " +
                                arguments + " >stdout.txt 2>stderr.txt";
    const int status = std::system(command.c_str());
    ProgramRun run{WIFEXITED(status) ? WEXITSTATUS(status) : -1, Contents("stdout.txt"),
                   Contents("stderr.txt")};
    fs::remove("stdout.txt");
    fs::remove("stderr.txt");
    return run;
}

// The start of a text, before its first "%s".
std::string Lead(TextId id) {
    const std::string text = text::ToUtf8(GetText(id));
    return text.substr(0, text.find("%s"));
}

void WriteJournal() {
    GetDatabaseManager()->Init();
    {
        JournalConnection database;
        database->ExecRequest(u"INSERT INTO points(name, note) VALUES('Home apiary', 'by the lime trees');");
        database->ExecRequest(u"INSERT INTO families(name, id_point, type) VALUES('Colony 1', 1, 0);");
        database->ExecRequest(u"INSERT INTO journal(id_family, date, frame, strength, is_queen_bee, note) "
                              u"VALUES(1, '01.05.2025 00:00:00', 8, 7, 1, 'first, \"calm\"');");
    }
    DestroyDatabaseManager();
}

} // namespace

// The export runs without a display: every table into a folder, or the table a scope names into a file,
// each file named on standard output; the journal is only read.
TEST(VelmorExportCommand, WritesTheJournalWithoutADisplay) {
    TempWorkDir dir;
    WriteJournal();
    const auto journalBefore = fs::last_write_time("Journal.db");
    fs::create_directory("out");

    const ProgramRun folder = Velmor("export csv out");
    EXPECT_EQ(folder.exitCode, 0) << folder.err;
    EXPECT_EQ(folder.err, "");
    for (const char* name : {"points.csv", "families.csv", "inspections.csv", "queen-bees.csv"}) {
        EXPECT_TRUE(fs::is_regular_file(fs::path("out") / name)) << name;
        EXPECT_NE(folder.out.find(name), std::string::npos) << folder.out;
    }
    const ProgramRun file = Velmor("export csv --family 1 'inspections of 1.csv'");
    EXPECT_EQ(file.exitCode, 0) << file.err;
    const CsvReadBack back = ReadCsvBack("inspections of 1.csv");
    ASSERT_TRUE(back.read);
    ASSERT_EQ(back.rows.size(), 2u);
    EXPECT_EQ(back.rows[1][3], "2025-05-01");
    EXPECT_EQ(back.rows[1][12], "first, \"calm\"");
    EXPECT_EQ(fs::last_write_time("Journal.db"), journalBefore);
}

// A bad journal, number or path ends with exit code 1 and a plain reason; a wrong command line with 2
// and the usage. No file is left behind.
TEST(VelmorExportCommand, RefusesPlainlyWithExitCodes) {
    TempWorkDir dir;
    struct Case {
        const char* name;
        std::function<void()> prepare;
        std::string arguments;
        int exitCode;
        std::string says;
    };
    const Case cases[] = {
        {"no journal", [] {}, "export csv out.csv", 1, Lead(text_id::kNoJournal)},
        {"a text file for a journal", [] { std::ofstream("Journal.db") << "shopping list\n"; },
         "export csv out.csv", 1, Lead(text_id::kNotAJournal)},
        {"an unknown colony", WriteJournal, "export csv --family 42 out.csv", 1,
         Lead(text_id::kNoSuchFamily) + "42"},
        {"an unknown apiary", WriteJournal, "export csv --point 7 out.csv", 1,
         Lead(text_id::kNoSuchPoint) + "7"},
        {"a folder that is not there", WriteJournal, "export csv no/such/folder/out.csv", 1,
         Lead(text_id::kCannotWrite) + "no/such/folder/out.csv"},
        {"a number that is none", WriteJournal, "export csv --family x out.csv", 2,
         Lead(text_id::kWrongId) + "x"},
        {"both scopes", WriteJournal, "export csv --point 1 --family 1 out.csv", 2, "--family"},
        {"no path", WriteJournal, "export csv", 2, Lead(text_id::kExportUsage)},
        {"two paths", WriteJournal, "export csv a.csv b.csv", 2, "b.csv"},
        {"an unknown option", WriteJournal, "export csv --all out.csv", 2, "--all"},
        {"an unknown kind", WriteJournal, "export xls out.xls", 2, "xls"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove("Journal.db");
        c.prepare();
        const ProgramRun run = Velmor(c.arguments);
        EXPECT_EQ(run.exitCode, c.exitCode);
        EXPECT_EQ(run.out, "");
        EXPECT_TRUE(run.err.starts_with("velmor: ") || c.exitCode == 2) << run.err;
        EXPECT_NE(run.err.find(c.says), std::string::npos) << run.err;
        for (const auto& entry : fs::directory_iterator("."))
            EXPECT_EQ(entry.path().extension(), entry.is_directory() ? "" : ".db") << entry.path();
    }
}
