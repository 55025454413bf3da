// SPDX-License-Identifier: GPL-3.0-or-later
#include "backup/JournalBackups.h"

#include "Database/DatabaseManager.h"
#include "backup/BackupTexts.h"
#include "backup/DatabaseCopy.h"
#include "backup/DurableFile.h"
#include "backup/QuickCheck.h"
#include "core/Text.h"
#include "journal/JournalStores.h"
#include "journal/history/JournalHistory.h"
#include "language/TextIds.h"
#include "platform/MessageBox.h"

#include <system_error>
#include <utility>

namespace fs = std::filesystem;

// Makes, rotates and restores the copies of one journal, driven by the journal's writes.
// BeforeWrite makes the day's first copy, AfterCommit marks the journal as changed, and AtExit
// copies it again if that mark is still set. Automatic, manual and pre-restore copies all go
// through MakeCopy, which clears the mark once the copy has its final name. The functions at the
// end hold the program's single instance; the copy at exit has to be asked for before that
// instance is destroyed.
CJournalBackups::CJournalBackups(fs::path journal, BackupClock clock)
    : m_journal(std::move(journal)), m_folder(BackupFolderOf(m_journal)), m_stem(m_journal.stem().string()),
      m_clock(std::move(clock)) {
    SetJournalWriteListener(this);
}

CJournalBackups::~CJournalBackups() {
    // Another instance may have registered itself since; clearing the listener then would cut that
    // one off from the writes.
    if (JournalWriteListener() == this)
        SetJournalWriteListener(nullptr);
}

std::vector<ListedCopy> CJournalBackups::Copies() const {
    const std::vector<BackupCopy> copies = ListCopies(m_folder, m_stem);
    // The roles stand in the order of the copies, so the two lists are joined by index below.
    const std::vector<CopyRole> roles = RolesOf(copies, ReadBackupPolicy().keep);
    std::vector<ListedCopy> listed;
    for (std::size_t i = 0; i < copies.size(); ++i)
        listed.push_back({copies[i], roles[i]});
    return listed;
}

CopyMade CJournalBackups::BackUpNow() {
    return MakeCopy(ReadBackupPolicy());
}

CopyMade CJournalBackups::MakeCopy(const BackupPolicy& policy, const std::vector<fs::path>& spared) {
    std::error_code error;
    fs::create_directories(m_folder, error);
    if (error)
        return {{}, text::FromUtf8(error.message())};
    // Leftovers go before the new name is chosen, because NewCopyPath also avoids names whose
    // temporary file exists.
    RemoveTemporaries(m_folder, m_stem);
    const fs::path copy = NewCopyPath(m_folder, m_stem, m_clock());
    const fs::path temporary = TemporaryPathFor(copy);
    const CopyOutcome outcome = CopyDatabase(m_journal, temporary, CopyTarget::NewFile);
    // The order matters: the data is synced before the rename, so a file with a copy's name is a
    // whole copy.
    if (!outcome.done || !SyncFile(temporary) || !RenameDurably(temporary, copy)) {
        // The text is made before the remove below, which could overwrite errno.
        const std::u16string failure =
            outcome.done ? text::FromUtf8(std::error_code(errno, std::generic_category()).message())
                         : outcome.detail;
        fs::remove(temporary, error);
        return {{}, failure};
    }
    // Reached only on success: after a failed copy a set flag stays set, and AtExit tries again.
    m_changed = false;
    std::vector<fs::path> kept = spared;
    kept.push_back(copy);
    RemoveExpiredCopies(m_folder, m_stem, policy.keep, kept);
    SendToOtherFolder(copy, policy);
    return {copy, {}};
}

void CJournalBackups::SendToOtherFolder(const fs::path& copy, const BackupPolicy& policy) {
    if (policy.otherFolder.empty())
        return;
    std::error_code error;
    // Old copies in the other folder expire only after the new one has arrived there, so a failed
    // transfer removes none of them.
    if (fs::is_directory(policy.otherFolder, error) &&
        CopyFileDurably(copy, policy.otherFolder / copy.filename())) {
        RemoveExpiredCopies(policy.otherFolder, m_stem, policy.keep, {copy});
        return;
    }
    // A stick that is not plugged in is the usual case: said once a run, never a box per copy.
    if (!std::exchange(m_otherFolderTold, true))
        TellUser(FormatText(text_id::kOtherFolderMissing, {ShownPath(policy.otherFolder)}),
                 platform::MB_OK | platform::MB_ICONWARNING);
}

void CJournalBackups::MakeAutomaticCopy(const BackupPolicy& policy) {
    const CopyMade made = MakeCopy(policy);
    // The flag is touched only on failure, so successful copies do not use up the one message.
    if (made.file.empty() && !std::exchange(m_failureTold, true))
        TellUser(FormatText(text_id::kAutomaticBackupFailed, {made.failure}),
                 platform::MB_OK | platform::MB_ICONWARNING);
}

void CJournalBackups::BeforeWrite() {
    const LocalStamp today = m_clock();
    // The quick way out for later writes: after one at 09:30, one at 14:00 the same day reads
    // neither the settings nor the folder.
    if (m_dayCopied && m_dayCopied->SameDay(today))
        return;
    const BackupPolicy policy = ReadBackupPolicy();
    // The day is not noted while copies are off, so turning them on takes effect at the next
    // write.
    if (!policy.automatic)
        return;
    // Noted before the copy is tried, so a failure is not repeated at each write of the day.
    m_dayCopied = today;
    const std::vector<BackupCopy> copies = ListCopies(m_folder, m_stem);
    // Any copy of today holds the journal as this day's work found it: the exit copy of an earlier run
    // today, or one made by hand.
    for (const BackupCopy& copy : copies)
        if (copy.name.made.SameDay(today))
            return;
    MakeAutomaticCopy(policy);
}

void CJournalBackups::AtExit() {
    if (!m_changed)
        return;
    if (const BackupPolicy policy = ReadBackupPolicy(); policy.automatic)
        MakeAutomaticCopy(policy);
}

RestoreDone CJournalBackups::Restore(const fs::path& copy) {
    // A damaged copy is refused before anything is written.
    if (const QuickCheck check = QuickCheckFile(copy); !check.healthy)
        return {false, {}, check.finding};
    // The copy being restored stays too, whatever the rotation says of it.
    const CopyMade kept = MakeCopy(ReadBackupPolicy(), {copy});
    // Without a copy of the present journal there is no way back, so the restore stops here.
    if (kept.file.empty())
        return {false, {}, kept.failure};
    const CopyOutcome outcome = CopyDatabase(copy, m_journal, CopyTarget::Journal);
    // The kept copy is named on failure too, since it exists by now.
    if (!outcome.done)
        return {false, kept.file, outcome.detail};
    GetJournalHistory()->Forget(); // its changes were made to a journal that is gone
    ReloadJournalStores();
    // The journal now holds what the restored copy holds, so AtExit has nothing new to save.
    m_changed = false;
    return {true, kept.file, {}};
}

namespace {
CJournalBackups* g_backups = nullptr;
}

CJournalBackups* GetJournalBackups() {
    if (!g_backups)
        g_backups = new CJournalBackups(fs::path(text::ToUtf8(kJournalFileName)));
    return g_backups;
}

void BackUpJournalAtExit() {
    // Asks the pointer, not GetJournalBackups, which would create the instance just to exit.
    if (g_backups)
        g_backups->AtExit();
}

void DestroyJournalBackups() {
    delete g_backups;
    // Without the reset, GetJournalBackups would hand out the deleted object.
    g_backups = nullptr;
}
