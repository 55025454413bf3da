#include "app/crash/CrashGuard.h"

#include "Database/AbandonedWork.h"
#include "journal/JournalStores.h"
#include "platform/MessageBox.h"
#include "language/TextIds.h"

namespace {
// The box must say something even when no language file can be read.
std::u16string CrashText(TextId id) {
    std::u16string text = GetText(id);
    if (!text.empty())
        return text;
    return id == text_id::kCrashCaption
               ? u"Velmor: unexpected error"
               : u"Velmor ran into an unexpected error and broke off what it was doing.\n"
                 u"Your journal is safe.\n\nGo on working? (If not, Velmor closes.)";
}
} // namespace

int CrashGuard::Run(platform::CallRef<int> start, platform::CallRef<int> messageLoop) {
    // Known before any failure: the filter runs inside a signal handler, where it can't be asked for.
    m_stackTop = platform::CurrentStackTop();
    int result = 0;
    bool started = false;
    platform::GuardResult outcome = platform::GuardResult::Abandoned;
    while (outcome == platform::GuardResult::Abandoned) {
        outcome = platform::RunGuarded(
            [&] {
                if (!started) {
                    started = true;
                    result = start();
                } else {
                    result = messageLoop();
                }
            },
            *this);
    }
    return m_failed ? 0 : result;
}

void CrashGuard::Filter(std::uintptr_t stackAddress) {
    m_dump.Write(stackAddress, m_stackTop);
}

std::uintptr_t CrashGuard::Mark() {
    return static_cast<std::uintptr_t>(AbandonedWorkMark());
}

void CrashGuard::Recover(std::uintptr_t mark) {
    // Guarded as well: should reading the journal fail again, what that began is undone too and the
    // stores keep what could be read.
    if (!platform::TryRun([mark] { RecoverJournal(mark); }))
        platform::TryRun([mark] { UndoAbandonedWork(mark); });
}

bool CrashGuard::GoOn() {
    m_failed = true;
    return platform::MessageBox(nullptr, CrashText(text_id::kCrashQuestion),
                                CrashText(text_id::kCrashCaption),
                                platform::MB_OKCANCEL | platform::MB_ICONERROR) == platform::IDOK;
}
