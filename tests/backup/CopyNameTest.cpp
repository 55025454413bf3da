// SPDX-License-Identifier: GPL-3.0-or-later
#include "backup/CopyName.h"

#include "TempWorkDir.h"
#include "backup/CopyFolder.h"

#include <gtest/gtest.h>

namespace fs = std::filesystem;

// Checks how the moment a copy was made travels through its file name and back, and how a folder
// is read by those names. The first two tests work on names alone: good ones must survive a round
// trip, near misses must be refused. The last one puts real files in a temporary folder and
// follows them through listing, choosing a free name and clearing leftovers.
TEST(CopyNameTest, NamesSortByTheMomentTheyWereMadeAndReadBack) {
    const CopyName early{{2026, 2, 3, 4, 5, 6}, 1};
    const CopyName later{{2026, 12, 15, 9, 30, 12}, 1};
    const CopyName sameSecond{{2026, 12, 15, 9, 30, 12}, 2};
    // Each part is padded with zeros to a fixed width, so February's "02" sorts before December's
    // "12". Serial 1 is left out of the name.
    EXPECT_EQ(early.FileName("Journal"), "Journal-2026-02-03-040506.db");
    EXPECT_EQ(later.FileName("Journal"), "Journal-2026-12-15-093012.db");
    EXPECT_EQ(sameSecond.FileName("Journal"), "Journal-2026-12-15-093012-2.db");
    EXPECT_LT(early.FileName("Journal"), later.FileName("Journal"));
    for (const CopyName& name : {early, later, sameSecond})
        EXPECT_EQ(CopyName::Parse("Journal", name.FileName("Journal")), name);
    // Compared as values, not as text: in the file names "-2.db" sorts before ".db", since '-'
    // comes before '.', which would put the second copy first.
    EXPECT_LT(later, sameSecond);
}

TEST(CopyNameTest, OtherFilesAreNoCopies) {
    // Among the near misses are month 13, hour 25 and a time without seconds. Serials "-1" and
    // "-02" are refused because FileName never writes them, so each copy has one spelling.
    for (const char* name :
         {"Journal.db", "Journal-2026-12-15-093012.db.partial", "Journal-damaged-2026-12-15-093012.db",
          "Journal-2026-13-15-093012.db", "Journal-2026-12-15-253012.db", "Journal-2026-12-15-0930.db",
          "Journal-2026-12-15-093012-1.db", "Journal-2026-12-15-093012-02.db",
          "Journal-2026-12-15-093012-x.db", "Other-2026-12-15-093012.db", "Journal-2026-12-15-093012.sqlite"})
        EXPECT_FALSE(CopyName::Parse("Journal", name)) << name;
}

TEST(CopyNameTest, TheListHoldsCopiesOnlyNewestFirstAndANewNameNeverTakesAnOldOne) {
    TempWorkDir dir;
    fs::create_directory("backups");
    for (const char* name :
         {"Journal-2026-12-14-180000.db", "Journal-2026-12-15-093012.db", "Journal-2025-01-01-000000.db",
          "Journal-2026-12-15-093012.db.partial", "notes.txt", "Journal.db"})
        WriteFileBytes(fs::path("backups") / name, "x");
    std::vector<std::string> listed;
    for (const BackupCopy& copy : ListCopies("backups", "Journal"))
        listed.push_back(copy.file.filename().string());
    EXPECT_EQ(listed,
              (std::vector<std::string>{"Journal-2026-12-15-093012.db", "Journal-2026-12-14-180000.db",
                                        "Journal-2025-01-01-000000.db"}));
    // Second 12 is taken, so the name gets serial 2; second 13 is free and needs none.
    EXPECT_EQ(NewCopyPath("backups", "Journal", {2026, 12, 15, 9, 30, 12}).filename(),
              "Journal-2026-12-15-093012-2.db");
    EXPECT_EQ(NewCopyPath("backups", "Journal", {2026, 12, 15, 9, 30, 13}).filename(),
              "Journal-2026-12-15-093013.db");

    // What an interrupted copy left goes; nothing else does.
    RemoveTemporaries("backups", "Journal");
    EXPECT_FALSE(fs::exists("backups/Journal-2026-12-15-093012.db.partial"));
    EXPECT_TRUE(fs::exists("backups/notes.txt"));
    // Still three: asking for a new path created no file.
    EXPECT_EQ(ListCopies("backups", "Journal").size(), 3u);
    // A folder that does not exist counts as one without copies, not as an error.
    EXPECT_TRUE(ListCopies("missing", "Journal").empty());
}
