// SPDX-License-Identifier: GPL-3.0-or-later
#include "JournalProbe.h"
#include "LegacyJournal.h"
#include "TempWorkDir.h"
#include "migration/DorvaneRun.h"

#include <gtest/gtest.h>
#include <sstream>

namespace {

// The families rebuild writes far more than SQLite's page cache holds, so pages reach the file before
// the last statement fails; the rollback must still leave the file exactly as it was.
TEST(FailedRun, FailureAfterALargeRewriteLeavesTheFileByteForByte) {
    TempWorkDir dir;
    {
        Owned<IDatabase> journal = OpenJournal();
        legacy::CreateCurrentTables(*journal);
        journal->ExecRequest(u"CREATE TABLE version_db(version TEXT NOT NULL);");
        journal->ExecRequest(u"INSERT INTO version_db VALUES('0.1.1');");
        journal->ExecRequest(
            u"WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 60000) "
            u"INSERT INTO families(id_family, name, id_point, type, note) "
            u"SELECT i, 'Family ' || i, i % 40, i % 3, printf('%.120c', 'x') FROM n;");
    }
    const PathSnapshot before = Snapshot("Journal.db");

    std::ostringstream out;
    std::ostringstream err;
    const int exitCode = migration::UpgradeJournalFile("Journal.db", out, err);

    EXPECT_EQ(exitCode, 1);
    EXPECT_EQ(out.str(), "modify database to 0.2.0\nmodify database to 0.3.0\n");
    EXPECT_EQ(err.str(), (dir.Path() / "Journal.db").string() +
                             ": not upgraded: the journal's tables do not match its version (SQLite said: "
                             "duplicate column name: name_housing); the journal was left unchanged\n");
    EXPECT_TRUE(Snapshot("Journal.db") == before);
    EXPECT_EQ(DirectoryEntries(dir.Path()), std::vector<std::string>{"Journal.db"});
}

} // namespace
