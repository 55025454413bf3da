// SPDX-License-Identifier: GPL-3.0-or-later
#include "backup/JournalRescue.h"

#include "backup/BackupTexts.h"
#include "backup/CopyFolder.h"
#include "backup/DatabaseCopy.h"
#include "backup/DurableFile.h"
#include "backup/QuickCheck.h"
#include "core/Text.h"
#include "language/TextIds.h"
#include "platform/MessageBox.h"

#include <cstdio>
#include <optional>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// The files SQLite keeps beside a database while it writes; they belong to the damaged file.
constexpr const char* kCompanions[] = {"-journal", "-wal", "-shm"};

fs::path WithSuffix(fs::path file, const char* suffix) {
    file += suffix;
    return file;
}

std::optional<BackupCopy> NewestSoundCopy(const fs::path& journal) {
    for (const BackupCopy& copy : ListCopies(BackupFolderOf(journal), journal.stem().string()))
        if (QuickCheckFile(copy.file).healthy)
            return copy;
    return std::nullopt;
}

// The name the damaged file keeps beside the journal; never a copy's name.
fs::path DamagedName(const fs::path& journal) {
    const LocalStamp now = LocalNow();
    char stamp[48];
    std::snprintf(stamp, sizeof stamp, "-damaged-%04d-%02d-%02d-%02d%02d%02d", now.year, now.month, now.day,
                  now.hour, now.minute, now.second);
    return journal.parent_path() / (journal.stem().string() + stamp + journal.extension().string());
}

// Writes the copy beside the journal, keeps the damaged file under keptAs (a second name, or a copy of
// its bytes where the disk has no second names) with its companions, then gives the copy the journal's
// name in one step. Whatever happens on the way, the damaged file stays whole under one of its names.
bool PutCopyInPlace(const fs::path& copy, const fs::path& journal, const fs::path& keptAs,
                    std::u16string& failure) {
    const fs::path temporary = WithSuffix(journal, ".partial");
    std::error_code error;
    fs::remove(temporary, error);
    const CopyOutcome outcome = CopyDatabase(copy, temporary, CopyTarget::NewFile);
    bool placed = outcome.done && SyncFile(temporary) &&
                  (link(journal.c_str(), keptAs.c_str()) == 0 || CopyFileDurably(journal, keptAs));
    for (const char* companion : kCompanions) {
        if (placed && fs::exists(WithSuffix(journal, companion), error))
            placed = std::rename(WithSuffix(journal, companion).c_str(),
                                 WithSuffix(keptAs, companion).c_str()) == 0;
    }
    placed = placed && RenameDurably(temporary, journal);
    if (!placed) {
        failure = outcome.done ? text::FromUtf8(std::error_code(errno, std::generic_category()).message())
                               : outcome.detail;
        fs::remove(temporary, error);
    }
    return placed;
}

} // namespace

bool CheckJournalAtStart(const fs::path& journal, const std::function<void()>& meanwhile) {
    std::error_code error;
    if (!fs::exists(journal, error) || QuickCheckFile(journal, meanwhile).healthy)
        return true;
    const RescueOutcome outcome = RescueDamagedJournal(journal, true);
    return outcome == RescueOutcome::Restored || outcome == RescueOutcome::OpenAsIs;
}

RescueOutcome RescueDamagedJournal(const fs::path& journal, bool canOpenAsIs) {
    const std::u16string damaged = FormatText(text_id::kJournalDamaged, {ShownPath(journal)});
    const std::optional<BackupCopy> sound = NewestSoundCopy(journal);
    if (!sound) {
        if (!canOpenAsIs)
            return RescueOutcome::NoSoundCopy;
        const int answer = TellUser(damaged + u"\n\n" + GetText(text_id::kNoSoundCopy),
                                    platform::MB_YESNO | platform::MB_ICONERROR);
        return answer == platform::IDYES ? RescueOutcome::OpenAsIs : RescueOutcome::Quit;
    }
    const fs::path keptAs = DamagedName(journal);
    const std::u16string question =
        FormatText(text_id::kRestoreFromSoundCopy,
                   {FormatStamp(sound->name.made), text::FromUtf8(keptAs.filename().string())});
    if (TellUser(damaged + u"\n\n" + question, platform::MB_YESNO | platform::MB_ICONERROR) !=
        platform::IDYES)
        return RescueOutcome::Quit;
    std::u16string failure;
    if (PutCopyInPlace(sound->file, journal, keptAs, failure))
        return RescueOutcome::Restored;
    TellUser(FormatText(text_id::kDamagedRestoreFailed, {failure}), platform::MB_OK | platform::MB_ICONERROR);
    return RescueOutcome::Quit;
}
