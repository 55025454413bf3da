// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/JournalGate.h"

#include "Database/JournalCheck.h"
#include "backup/BackupTexts.h"
#include "backup/JournalRescue.h"
#include "language/TextIds.h"
#include "platform/MessageBox.h"

namespace {

// Long enough for another program's save to end; a lock kept longer is reported.
constexpr std::chrono::milliseconds kLockWait{2000};

// None and Other share the general text after the switch. Without a default label, a compiler can
// warn when a new problem is added here without a text.
TextId ReasonText(JournalProblem problem) {
    switch (problem) {
    case JournalProblem::NotAFile:
        return text_id::kJournalNotAFile;
    case JournalProblem::Unreadable:
        return text_id::kJournalUnreadable;
    case JournalProblem::NotADatabase:
        return text_id::kJournalNotADatabase;
    case JournalProblem::ReadOnly:
        return text_id::kJournalReadOnly;
    case JournalProblem::FolderNotWritable:
        return text_id::kJournalFolderNotWritable;
    case JournalProblem::Locked:
        return text_id::kJournalLocked;
    case JournalProblem::IdsBeyondRange:
        return text_id::kJournalIdsBeyondRange;
    case JournalProblem::None:
    case JournalProblem::Other:
        break;
    }
    return text_id::kJournalOtherFault;
}

void Tell(const std::u16string& message, unsigned icon) {
    platform::MessageBox(nullptr, message, GetText(text_id::kMainTitle), platform::MB_OK | icon);
}

// Four paragraphs separated by blank lines: the heading, the path, the reason and the statement
// that the file was left unchanged. Use it only where nothing has altered the file.
std::u16string UnusableMessage(const std::filesystem::path& file, const JournalCheck& check) {
    return GetText(text_id::kJournalCannotBeUsed) + u"\n\n" + ShownPath(file) + u"\n\n" +
           JournalProblemReason(check) + u"\n\n" + GetText(text_id::kJournalLeftUnchanged);
}

} // namespace

// Only Other carries the check's own detail after its text, because the general sentence can't say
// what went wrong.
std::u16string JournalProblemReason(const JournalCheck& check) {
    std::u16string reason = GetText(ReasonText(check.problem));
    if (check.problem == JournalProblem::Other)
        reason += u" " + check.detail;
    return reason;
}

// The claim is taken before the check and held in a local pointer, so every return of nullptr also
// gives it up.
std::unique_ptr<platform::InstanceLock> ClaimJournal(const std::filesystem::path& file) {
    auto claim = std::make_unique<platform::InstanceLock>(file);
    if (claim->GetState() == platform::InstanceLock::State::HeldElsewhere) {
        // Asked before the message, because Tell returns only when the user has closed the box.
        claim->AskHolderToComeForward();
        Tell(GetText(text_id::kJournalAlreadyOpen) + u"\n\n" + ShownPath(file) + u"\n\n" +
                 GetText(text_id::kSwitchToOpenJournal),
             platform::MB_ICONINFORMATION);
        return nullptr;
    }
    if (const JournalCheck check = CheckJournal(file, kLockWait); check.problem != JournalProblem::None) {
        // A file SQLite cannot even open as a database may still have a sound copy to come back to.
        const RescueOutcome rescue = check.problem == JournalProblem::NotADatabase
                                         ? RescueDamagedJournal(file, false)
                                         : RescueOutcome::NoSoundCopy;
        // The claim taken above covers the restored file too; the check is not run a second time.
        if (rescue == RescueOutcome::Restored)
            return claim;
        // A locked journal, for example, skips the rescue, counts as NoSoundCopy and gets the
        // message with the locked reason. Outcomes other than these two end the start with no
        // message from here.
        if (rescue == RescueOutcome::NoSoundCopy)
            Tell(UnusableMessage(file, check), platform::MB_ICONERROR);
        return nullptr;
    }
    return claim;
}
