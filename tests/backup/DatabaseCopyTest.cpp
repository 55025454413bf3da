// SPDX-License-Identifier: GPL-3.0-or-later
#include "backup/DatabaseCopy.h"

#include "BackupFixture.h"
#include "core/Text.h"

#include <sqlite3.h>

namespace fs = std::filesystem;

namespace {

// A connection of another program to the journal.
class OtherConnection {
public:
    // The path is relative, so this must be built after the fixture has set up its working
    // directory.
    OtherConnection() { sqlite3_open("Journal.db", &m_handle); }
    ~OtherConnection() { sqlite3_close(m_handle); }
    OtherConnection(const OtherConnection&) = delete;
    OtherConnection& operator=(const OtherConnection&) = delete;
    // Gives back SQLite's result code. No busy timeout is set, so a locked journal shows at once
    // as a failed call instead of a wait.
    int Run(const char* sql) { return sqlite3_exec(m_handle, sql, nullptr, nullptr, nullptr); }

private:
    sqlite3* m_handle = nullptr;
};

} // namespace

TEST_F(BackupTest, ACopyWhileAnotherProgramHoldsAWriteOpenHasTheCommittedJournalOnly) {
    AddPoint(u"Linden Grove");
    OtherConnection writer;
    // IMMEDIATE takes the write lock at the start, and the row stays uncommitted while the copy
    // runs.
    ASSERT_EQ(writer.Run(
                  "BEGIN IMMEDIATE; INSERT INTO points(name, note, id_record) VALUES ('Half saved', '', 0);"),
              SQLITE_OK);

    const CopyOutcome outcome = CopyDatabase("Journal.db", "copy.db", CopyTarget::NewFile);
    ASSERT_TRUE(outcome.done) << text::ToUtf8(outcome.detail);
    EXPECT_EQ(IntegrityCheck("copy.db"), "ok");
    EXPECT_EQ(PointNames("copy.db"), std::vector<std::string>{"Linden Grove"});
    // The copy kept no lock: the write goes on to its end.
    EXPECT_EQ(writer.Run("COMMIT;"), SQLITE_OK);
    // The half-saved row reaches the journal only with the commit, which shows that the copy was
    // made while it was pending.
    EXPECT_EQ(PointNames(), (std::vector<std::string>{"Linden Grove", "Half saved"}));
}

TEST_F(BackupTest, AWriteCommittedInTheMiddleOfACopyIsInTheCopyWhole) {
    FillJournal(5000); // about 10 MB: several batches of pages
    OtherConnection writer;
    int steps = 0;
    // Runs during the copy. Only the first call writes, so exactly one row is added after the copy
    // has begun, however many steps follow.
    const ScopedCopyStepHook hook([&](CopyTarget) {
        if (steps++ == 0) {
            ASSERT_EQ(
                writer.Run("INSERT INTO points(name, note, id_record) VALUES ('Written meanwhile', '', 0);"),
                SQLITE_OK);
        }
    });

    const CopyOutcome outcome = CopyDatabase("Journal.db", "copy.db", CopyTarget::NewFile);
    ASSERT_TRUE(outcome.done) << text::ToUtf8(outcome.detail);
    // Without a call of the hook nothing would have been written meanwhile, and the test would
    // prove nothing.
    EXPECT_GT(steps, 0);
    EXPECT_EQ(IntegrityCheck("copy.db"), "ok");
    const std::vector<std::string> names = PointNames("copy.db");
    // The 5000 filled rows and the one written during the copy. A copy mixing pages from before
    // and after the write would fail here or in the integrity check.
    ASSERT_EQ(names.size(), 5001u);
    // Names come in key order, so the row inserted last stands at the end.
    EXPECT_EQ(names.back(), "Written meanwhile");
    EXPECT_EQ(names, PointNames());
}

TEST_F(BackupTest, ACopyIntoTheJournalReplacesItsWholeContentAndACopyOfNothingFails) {
    AddPoint(u"Linden Grove");
    ASSERT_TRUE(CopyDatabase("Journal.db", "copy.db", CopyTarget::NewFile).done);
    AddPoint(u"Heath");
    // Makes the journal far larger than the copy, so that the copy back has to shrink it and leave
    // none of the 3000 rows behind.
    FillJournal(3000);

    const CopyOutcome outcome = CopyDatabase("copy.db", "Journal.db", CopyTarget::Journal);
    ASSERT_TRUE(outcome.done) << text::ToUtf8(outcome.detail);
    EXPECT_EQ(IntegrityCheck("Journal.db"), "ok");
    EXPECT_EQ(PointNames(), std::vector<std::string>{"Linden Grove"});
    // No rollback journal stays behind; SQLite could take a leftover one for an unfinished write
    // and play it back.
    EXPECT_FALSE(fs::exists("Journal.db-journal"));

    const CopyOutcome missing = CopyDatabase("missing.db", "other.db", CopyTarget::NewFile);
    EXPECT_FALSE(missing.done);
    EXPECT_FALSE(missing.detail.empty());
    // The failed attempt must not leave an empty database under the name of the source.
    EXPECT_FALSE(fs::exists("missing.db"));
}
