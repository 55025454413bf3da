// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "backup/BackupClock.h"
#include "backup/BackupPolicy.h"
#include "backup/CopyFolder.h"
#include "backup/Rotation.h"
#include "journal/command/JournalWrites.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

// A copy as the Backups page lists it: why it is kept.
struct ListedCopy {
    BackupCopy copy;
    CopyRole role = CopyRole::Daily;
};

// What a copy or a restore came to.
struct CopyMade {
    std::filesystem::path file; // empty when it failed
    std::u16string failure;     // why, in SQLite's or the system's words
};
struct RestoreDone {
    bool restored = false;
    std::filesystem::path keptJournal; // the copy the journal became before it was replaced
    std::u16string failure;
};

// The copies of one journal, in the folder "backups" beside it: consistent copies through SQLite's
// online backup, named by the local date and time, written under a temporary name, synced and
// renamed. It makes one before the first write of each calendar day and one at exit after any change
// (unless the user turned automatic copies off), keeps the newest copy of each of the newest days and
// months the user chose, also sends each copy to the other folder the user chose when it is there, and
// restores a copy into the journal. While it lives it listens to the journal's writes.
class CJournalBackups final : public IJournalWriteListener {
public:
    explicit CJournalBackups(std::filesystem::path journal, BackupClock clock = LocalNow);
    ~CJournalBackups();
    CJournalBackups(const CJournalBackups&) = delete;
    CJournalBackups& operator=(const CJournalBackups&) = delete;

    const std::filesystem::path& Journal() const { return m_journal; }
    const std::filesystem::path& Folder() const { return m_folder; }
    // The copies beside the journal, newest first, with the role the user's counts give them.
    std::vector<ListedCopy> Copies() const;

    // A copy now, whether or not automatic copies are on; failures are the caller's to tell.
    CopyMade BackUpNow();
    // Makes the journal the copy's content again: checks the copy, keeps the journal as it is as a copy
    // of its own, replaces the journal's content in one transaction, and loads the stores again, so every
    // open window shows it. The journal is unchanged when anything fails.
    RestoreDone Restore(const std::filesystem::path& copy);
    // At exit: a copy when the journal changed since the last copy (and automatic copies are on).
    void AtExit();

    // The journal's writes.
    void BeforeWrite() override;
    void AfterCommit() override { m_changed = true; }

    bool ChangedSinceCopy() const { return m_changed; }
    // Test hook: the clock copies are named and kept by.
    void SetClock(BackupClock clock) { m_clock = std::move(clock); }

private:
    // A copy of the journal, then the rotation, which keeps the copy and the spared ones.
    CopyMade MakeCopy(const BackupPolicy& policy, const std::vector<std::filesystem::path>& spared = {});
    // Automatic copies tell a failure once a run: never a box per write.
    void MakeAutomaticCopy(const BackupPolicy& policy);
    void SendToOtherFolder(const std::filesystem::path& copy, const BackupPolicy& policy);

    std::filesystem::path m_journal;
    std::filesystem::path m_folder;
    std::string m_stem;
    BackupClock m_clock;
    std::optional<LocalStamp> m_dayCopied; // the day whose first write found a copy of that day
    bool m_changed = false;
    bool m_failureTold = false;
    bool m_otherFolderTold = false;
};

// The copies of "Journal.db" in the working directory, created on first use; it listens to the writes
// from then on.
CJournalBackups* GetJournalBackups();
// The copy at exit (CJournalBackups::AtExit); nothing when the backups never started.
void BackUpJournalAtExit();
// Safe when never created.
void DestroyJournalBackups();
