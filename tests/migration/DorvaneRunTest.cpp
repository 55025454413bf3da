#include "JournalProbe.h"
#include "LegacyJournal.h"
#include "ProcessRun.h"
#include "TempWorkDir.h"
#include "migration/Migration.h"

#include <gtest/gtest.h>
#include <sstream>

namespace {

constexpr char kBothSteps[] = "modify database to 0.2.0\nmodify database to 0.3.0\n";
constexpr char kSecondStep[] = "modify database to 0.3.0\n";

std::string ErrorText(const std::string& message, int line) {
    return "Error: " + message +
           "\nFile: Database\\Database\nFunction: CDatabase::ExecRequest\nLine:" + std::to_string(line) +
           "\n";
}

void NoFile() {}

void Journal011() {
    Owned<IDatabase> journal = OpenJournal();
    legacy::CreateTables011(*journal);
    journal->ExecRequest(u"INSERT INTO families VALUES(1,'a',1,0,NULL,NULL),(2,'b',1,0,NULL,NULL);");
}

void Journal020() {
    Owned<IDatabase> journal = OpenJournal();
    legacy::CreateTables020(*journal);
    legacy::AddHousingTypes(*journal, 10);
    journal->ExecRequest(u"INSERT INTO housings VALUES(1,'h',1,8,0,0);");
}

void Journal030() {
    Journal020();
    Owned<IDatabase> journal = OpenJournal();
    std::ostringstream ignored;
    migration::MigrateJournal(*journal, ignored);
}

void CurrentVelmorJournal() {
    Owned<IDatabase> journal = OpenJournal();
    legacy::CreateCurrentTables(*journal);
}

void NotADatabase() {
    WriteFileBytes("Journal.db", "Hive 3: queen seen, two frames of brood, add a super.\n");
}

void DirectoryInTheWay() {
    std::filesystem::create_directory("Journal.db");
}

// Another process's hold on the file while Dorvane runs; no busy time-out is set, so Dorvane fails at
// once where it needs the lock.
enum class Lock { None, Exclusive, Writer, Reader };

Owned<IDatabase> HoldLock(Lock lock) {
    if (lock == Lock::None)
        return nullptr;
    Owned<IDatabase> holder = OpenJournal();
    switch (lock) {
    case Lock::Exclusive:
        holder->ExecRequest(u"BEGIN EXCLUSIVE;");
        break;
    case Lock::Writer:
        holder->ExecRequest(u"BEGIN IMMEDIATE;");
        break;
    default:
        holder->ExecRequest(u"BEGIN;");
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

TEST(DorvaneRun, EachKindOfFileEndsUpgradedOrUntouched) {
    const std::vector<RunCase> cases = {
        {"missing file", NoFile, Lock::None, 0, kBothSteps, ""},
        {"0.1.1", Journal011, Lock::None, 0, kBothSteps, ""},
        {"0.2.0", Journal020, Lock::None, 0, kSecondStep, ""},
        {"0.3.0", Journal030, Lock::None, 0, "", ""},
        {"current Velmor", CurrentVelmorJournal, Lock::None, 0, "", ""},
        {"not a database", NotADatabase, Lock::None, 1, "", ErrorText("file is not a database", 45)},
        {"directory in the way", DirectoryInTheWay, Lock::None, 1, "",
         "unable to open database file\n" + ErrorText("unable to open database file", 45)},
        {"locked exclusively", Journal020, Lock::Exclusive, 1, "", ErrorText("database is locked", 45)},
        {"locked by a writer", Journal020, Lock::Writer, 1, kSecondStep, ErrorText("database is locked", 48)},
        {"locked by a reader", Journal020, Lock::Reader, 1, kSecondStep, ErrorText("database is locked", 48)},
    };
    for (const RunCase& c : cases) {
        SCOPED_TRACE(c.name);
        TempWorkDir dir;
        c.prepare();
        const PathSnapshot before = Snapshot("Journal.db");

        ProcessResult result;
        {
            Owned<IDatabase> holder = HoldLock(c.lock);
            result = RunProgram(DORVANE_EXECUTABLE);
        }

        EXPECT_EQ(result.exitCode, c.exitCode);
        EXPECT_EQ(result.out, c.out);
        EXPECT_EQ(result.err, c.err);
        EXPECT_EQ(DirectoryEntries(dir.Path()), std::vector<std::string>{"Journal.db"});
        if (c.exitCode != 0) {
            EXPECT_TRUE(Snapshot("Journal.db") == before);
        } else {
            Owned<IDatabase> journal = OpenJournal();
            EXPECT_EQ(Rows(*journal, u"SELECT version FROM version_db;"),
                      std::vector<std::u16string>{u"0.3.0"});
        }
    }
}

TEST(DorvaneRun, ArgumentsAreIgnored) {
    TempWorkDir dir;
    Journal020();
    EXPECT_EQ(RunProgram(DORVANE_EXECUTABLE, {"--help", "other.db"}).out, kSecondStep);
    EXPECT_FALSE(std::filesystem::exists("other.db"));
}

} // namespace
