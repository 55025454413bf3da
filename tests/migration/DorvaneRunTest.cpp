// SPDX-License-Identifier: GPL-3.0-or-later
#include "JournalProbe.h"
#include "LegacyJournal.h"
#include "ProcessRun.h"
#include "TempWorkDir.h"
#include "core/Text.h"
#include "core/Version.h"
#include "migration/Migration.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <sstream>

namespace {

// Runs the built dorvane program as a separate process and checks its exit code, both output
// streams and the files it leaves behind. Each table-driven case gets a fresh TempWorkDir,
// prepares journals in it, runs the program and compares the result with texts in which InPlace
// has filled in the directory. Exit code 0 stands for a journal that is now current, 1 for one
// that is missing or was refused, and 2 for a wrong command line. The remaining tests cover an
// unusable file name and the options that only print.
constexpr char kBothSteps[] = "modify database to 0.2.0\nmodify database to 0.3.0\n";
// A step is announced before its work is done, so this line is also expected from runs that fail
// during the step.
constexpr char kSecondStep[] = "modify database to 0.3.0\n";

// Dorvane names a journal by its full path; expected texts write "<here>" for the working directory.
std::string InPlace(std::string text) {
    // The directory is looked up at each call, so this must run while the case's TempWorkDir
    // exists; the tables of cases are built before that and keep the marker.
    const std::string here = std::filesystem::current_path().string();
    for (std::size_t at; (at = text.find("<here>")) != std::string::npos;)
        text.replace(at, 6, here);
    return text;
}

std::string Upgraded(const std::string& file, const std::string& from) {
    return "<here>/" + file + ": upgraded from " + from + " to 0.3.0\n";
}

const std::string kAlreadyCurrent = "<here>/Journal.db: already current (0.3.0)\n";

// The closing words are a promise to the user, which the run test verifies by comparing the file's
// bytes before and after.
std::string NotUpgraded(const std::string& reason) {
    return "<here>/Journal.db: not upgraded: " + reason + "; the journal was left unchanged\n";
}

constexpr char kInUse[] =
    "another program is using the journal; close Velmor and any other program that has it "
    "open, then run dorvane again";

// The loop calls prepare for every case without a null check, so a case with nothing to prepare
// still needs a function.
void NoFile() {}

void Journal011() {
    Owned<IDatabase> journal = OpenJournal();
    legacy::CreateTables011(*journal);
    journal->ExecRequest(u"INSERT INTO families VALUES(1,'a',1,0,NULL,NULL),(2,'b',1,0,NULL,NULL);");
}

// SQLite creates a missing file but no missing folder, so a folder in the name has to exist before
// the call.
void Journal020At(const std::u16string& file) {
    Owned<IDatabase> journal = OpenJournal(file);
    legacy::CreateTables020(*journal);
    legacy::AddHousingTypes(*journal, 10);
    journal->ExecRequest(u"INSERT INTO housings VALUES(1,'h',1,8,0,0);");
}

void Journal020() {
    Journal020At(u"Journal.db");
}

// Upgrades within the test process, so the case starts from a file the migration itself wrote; the
// progress lines are thrown away.
void Journal030() {
    Journal020();
    Owned<IDatabase> journal = OpenJournal();
    std::ostringstream ignored;
    migration::MigrateJournal(*journal, ignored);
}

// These tables come without version_db, which FailedRunTest has to add by itself. Dorvane must
// still call the file current, and version 0.3.0 must be readable from it afterwards.
void CurrentVelmorJournal() {
    Owned<IDatabase> journal = OpenJournal();
    legacy::CreateCurrentTables(*journal);
}

// SQLite opens such a file without complaint and reports the wrong format at the first read.
void NotADatabase() {
    WriteFileBytes("Journal.db", "Hive 3: queen seen, two frames of brood, add a super.\n");
}

void DirectoryInTheWay() {
    std::filesystem::create_directory("Journal.db");
}

// To SQLite a file of zero bytes is a valid database without tables, so the expected message
// differs from the one for a missing file.
void EmptyFile() {
    WriteFileBytes("Journal.db", "");
}

// Only the recorded version changes; the tables stay those of 0.2.0, so the refusal has to come
// from the version text.
void UnknownVersion() {
    Journal020();
    Owned<IDatabase> journal = OpenJournal();
    journal->ExecRequest(u"UPDATE version_db SET version='0.4.0';");
}

// The upgrade moves types from 7 upwards by one to free number 7. 9223372036854775807 is the
// largest signed 64-bit integer, so it has no next number.
void HiveTypeAtTheLimit() {
    Owned<IDatabase> journal = OpenJournal();
    legacy::CreateTables020(*journal);
    journal->ExecRequest(u"INSERT INTO type_housing VALUES(0,'Dadant'),(9223372036854775807,'far');");
}

// Another process's hold on the file while Dorvane runs; no busy time-out is set, so Dorvane fails at
// once where it needs the lock.
enum class Lock { None, Exclusive, Writer, Reader };

// The lock lasts as long as the transaction left open here, so the caller must keep the returned
// handle until Dorvane has ended.
Owned<IDatabase> HoldLock(Lock lock) {
    if (lock == Lock::None)
        return nullptr;
    Owned<IDatabase> holder = OpenJournal();
    switch (lock) {
    case Lock::Exclusive:
        // Shuts out readers as well: Dorvane cannot even read the version, so no step is
        // announced.
        holder->ExecRequest(u"BEGIN EXCLUSIVE;");
        break;
    case Lock::Writer:
        // Readers may still enter, so Dorvane reads 0.2.0 and announces its step, then fails when
        // it needs to write.
        holder->ExecRequest(u"BEGIN IMMEDIATE;");
        break;
    default:
        holder->ExecRequest(u"BEGIN;");
        // BEGIN alone takes no lock in SQLite. The read takes a shared one and the open
        // transaction keeps it, which stops another connection from committing its changes.
        holder->ExecRequest(u"SELECT COUNT(*) FROM sqlite_master;");
        break;
    }
    return holder;
}

struct RunCase {
    const char* name;
    void (*prepare)();
    Lock lock;
    int exitCode;
    std::string out;
    std::string err;
};

TEST(DorvaneRun, EachKindOfFileEndsUpgradedOrUntouchedWithALineSayingWhich) {
    // A refusal can leave text in both streams: the step already announced goes to out, the reason
    // to err.
    const std::vector<RunCase> cases = {
        {"missing file", NoFile, Lock::None, 1, "", "no journal at <here>/Journal.db\n"},
        {"empty file", EmptyFile, Lock::None, 1, "",
         "no journal at <here>/Journal.db (the file holds no tables)\n"},
        {"directory in the way", DirectoryInTheWay, Lock::None, 1, "",
         "no journal at <here>/Journal.db (a folder has that name)\n"},
        {"0.1.1", Journal011, Lock::None, 0, kBothSteps + Upgraded("Journal.db", "0.1.1"), ""},
        {"0.2.0", Journal020, Lock::None, 0, kSecondStep + Upgraded("Journal.db", "0.2.0"), ""},
        {"0.3.0", Journal030, Lock::None, 0, kAlreadyCurrent, ""},
        {"current Velmor", CurrentVelmorJournal, Lock::None, 0, kAlreadyCurrent, ""},
        {"not a database", NotADatabase, Lock::None, 1, "",
         NotUpgraded("the file is not a journal (it is not an SQLite database)")},
        {"unknown version", UnknownVersion, Lock::None, 1, "",
         NotUpgraded(
             "it records version \"0.4.0\", which dorvane does not know (it upgrades 0.1.1 and 0.2.0 to "
             "0.3.0)")},
        {"hive type at the limit", HiveTypeAtTheLimit, Lock::None, 1, kSecondStep,
         NotUpgraded(
             "hive type 9223372036854775807 has the largest number a journal can hold, so it cannot move "
             "up one place to make room for the new hive type 7")},
        {"locked exclusively", Journal020, Lock::Exclusive, 1, "", NotUpgraded(kInUse)},
        {"locked by a writer", Journal020, Lock::Writer, 1, kSecondStep, NotUpgraded(kInUse)},
        {"locked by a reader", Journal020, Lock::Reader, 1, kSecondStep, NotUpgraded(kInUse)},
    };
    for (const RunCase& c : cases) {
        SCOPED_TRACE(c.name);
        TempWorkDir caseDir;
        c.prepare();
        // Taken after prepare and before the run, so any difference found later comes from the
        // run.
        const PathSnapshot before = Snapshot("Journal.db");
        const std::vector<std::string> entries = DirectoryEntries(caseDir.Path());

        ProcessResult result;
        {
            // The inner block releases the lock once the program has ended, before the journal is
            // examined or opened again.
            Owned<IDatabase> holder = HoldLock(c.lock);
            result = RunProgram(DORVANE_EXECUTABLE);
        }

        EXPECT_EQ(result.exitCode, c.exitCode);
        EXPECT_EQ(result.out, InPlace(c.out));
        EXPECT_EQ(result.err, InPlace(c.err));
        // Holds for upgraded files too: no backup, temporary file or SQLite rollback journal may
        // stay behind.
        EXPECT_EQ(DirectoryEntries(caseDir.Path()), entries);
        if (c.exitCode != 0) {
            EXPECT_TRUE(Snapshot("Journal.db") == before);
        } else {
            Owned<IDatabase> journal = OpenJournal();
            EXPECT_EQ(Rows(*journal, u"SELECT version FROM version_db;"),
                      std::vector<std::u16string>{u"0.3.0"});
        }
    }
}

// Both the arguments and the expected texts may contain "<here>"; the test replaces it in all of
// them.
struct CommandLineCase {
    const char* name;
    std::vector<std::string> arguments;
    int exitCode;
    std::string out;
    std::string err;
};

const char* const kJournalFiles[] = {"Journal.db", "apiary/Journal.db", "apiary/2009 journal.db"};

// The versions come in the order of kJournalFiles. Each file must hold a version row, since
// front() on an empty result is undefined.
std::vector<std::u16string> RecordedVersions() {
    std::vector<std::u16string> versions;
    for (const char* file : kJournalFiles)
        versions.push_back(
            Rows(*OpenJournal(text::FromUtf8(file)), u"SELECT version FROM version_db;").front());
    return versions;
}

// Three journals at 0.2.0, in the working directory and in a folder under two names: exactly the one
// the command line names is upgraded.
TEST(DorvaneRun, TheCommandLineNamesTheJournal) {
    const std::string usage = "usage: dorvane [FOLDER or FILE]   (dorvane --help tells more)\n";
    const std::vector<CommandLineCase> cases = {
        {"a folder", {"apiary"}, 0, kSecondStep + Upgraded("apiary/Journal.db", "0.2.0"), ""},
        {"a folder with a slash", {"apiary/"}, 0, kSecondStep + Upgraded("apiary/Journal.db", "0.2.0"), ""},
        {"a file",
         {"apiary/2009 journal.db"},
         0,
         kSecondStep + Upgraded("apiary/2009 journal.db", "0.2.0"),
         ""},
        {"a file by its full path",
         {"<here>/apiary/../Journal.db"},
         0,
         kSecondStep + Upgraded("Journal.db", "0.2.0"),
         ""},
        {"the working directory", {}, 0, kSecondStep + Upgraded("Journal.db", "0.2.0"), ""},
        {"a folder without a journal", {"empty"}, 1, "", "no journal at <here>/empty/Journal.db\n"},
        {"a file that is not there",
         {"apiary/Journal.bak"},
         1,
         "",
         "no journal at <here>/apiary/Journal.bak\n"},
        {"two journals",
         {"apiary", "Journal.db"},
         2,
         "",
         "dorvane: give one folder or file, not 2\n" + usage},
        {"an unknown option",
         {"--force"},
         2,
         "",
         "dorvane: unknown option --force (to name a file that starts with -, write ./--force)\n" + usage},
    };
    for (const CommandLineCase& c : cases) {
        SCOPED_TRACE(c.name);
        TempWorkDir dir;
        std::filesystem::create_directory("apiary");
        // A folder that stays empty shows that naming it does not make Dorvane create a journal
        // there, as opening a missing file with SQLite's defaults would.
        std::filesystem::create_directory("empty");
        for (const char* file : kJournalFiles)
            Journal020At(text::FromUtf8(file));
        const std::vector<std::u16string> before = RecordedVersions();
        std::vector<std::string> arguments;
        for (const std::string& argument : c.arguments)
            arguments.push_back(InPlace(argument));

        const ProcessResult result = RunProgram(DORVANE_EXECUTABLE, arguments);

        EXPECT_EQ(result.exitCode, c.exitCode);
        EXPECT_EQ(result.out, InPlace(c.out));
        EXPECT_EQ(result.err, InPlace(c.err));
        const std::vector<std::u16string> after = RecordedVersions();
        // The count shows that one journal changed and the others did not; which one it was
        // follows from the path in the expected output.
        EXPECT_EQ(std::ranges::count(after, u"0.3.0"), c.exitCode == 0 ? 1 : 0);
        // Without this check, a journal already at 0.3.0 from the setup could pass for the
        // upgraded one.
        EXPECT_EQ(std::ranges::count(before, u"0.3.0"), 0);
        EXPECT_TRUE(std::filesystem::is_empty("empty"));
    }
}

TEST(DorvaneRun, ANameThatIsNotUtf8IsRefusedUntouched) {
    TempWorkDir dir;
    Journal020();
    // The byte 0xFF occurs nowhere in valid UTF-8. The escape ends before the n, which is not a
    // hexadecimal digit.
    const std::string name = "bad\xffname.db";
    // The journal is made under a plain name and renamed, because OpenJournal takes UTF-16 text,
    // which cannot express that byte.
    std::filesystem::rename("Journal.db", name);
    const PathSnapshot before = Snapshot(name);

    const ProcessResult result = RunProgram(DORVANE_EXECUTABLE, {name});

    EXPECT_EQ(result.exitCode, 1);
    EXPECT_EQ(result.out, "");
    EXPECT_EQ(result.err, InPlace("<here>/" + name +
                                  ": not upgraded: its name is not UTF-8 text, which the journal's database "
                                  "needs; rename it; the journal was left unchanged\n"));
    EXPECT_TRUE(Snapshot(name) == before);
    EXPECT_EQ(DirectoryEntries(dir.Path()), std::vector<std::string>{name});
}

TEST(DorvaneRun, HelpDescribesTheCommandAndTouchesNothing) {
    TempWorkDir dir;
    for (const char* option : {"--help", "-h"}) {
        const ProcessResult result = RunProgram(DORVANE_EXECUTABLE, {option});
        EXPECT_EQ(result.exitCode, 0);
        EXPECT_TRUE(result.out.starts_with("usage: dorvane [FOLDER or FILE]\n")) << result.out;
        EXPECT_NE(result.out.find("Journal.db"), std::string::npos);
        EXPECT_EQ(result.err, "");
        // Checked after each option, in a directory that had no journal to begin with, so help
        // must neither need one nor create one.
        EXPECT_TRUE(std::filesystem::is_empty(dir.Path()));
    }
}

TEST(DorvaneRun, VersionIsTheProjectVersionWithTheLicence) {
    TempWorkDir dir;
    const ProcessResult result = RunProgram(DORVANE_EXECUTABLE, {"--version"});
    EXPECT_EQ(result.exitCode, 0);
    // The newline is part of the comparison, so nothing may follow the version number on the first
    // line.
    EXPECT_TRUE(result.out.starts_with("dorvane (Velmor) " + std::string(kProgramVersion) + "\n"))
        << result.out;
    EXPECT_NE(result.out.find("GPL-3.0-or-later"), std::string::npos);
    EXPECT_EQ(result.err, "");
    EXPECT_TRUE(std::filesystem::is_empty(dir.Path()));
}

} // namespace
