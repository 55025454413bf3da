// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/crash/CrashGuard.h"

#include "Database/AbandonedWork.h"
#include "journal/JournalStores.h"
#include "language/TextIds.h"
#include "platform/MessageBox.h"

namespace {
// The box must say something even when no language file can be read.
std::u16string CrashText(TextId id) {
    std::u16string text = GetText(id);
    if (!text.empty())
        return text;
    switch (id) {
    case text_id::kCrashCaption:
        return u"Velmor: unexpected error";
    case text_id::kCrashAtStart:
        return u"Velmor ran into an unexpected error while opening the journal and cannot start.\n"
               u"Your journal is safe.";
    default:
        return u"Velmor ran into an unexpected error and broke off what it was doing.\n"
               u"Your journal is safe.\n\nGo on working? (If not, Velmor closes.)";
    }
}
} // namespace

bool CrashGuard::StartUp(platform::CallRef<bool> startUp) {
    m_starting = true;
    bool started = false;
    const platform::GuardResult outcome = platform::RunGuarded([&] { started = startUp(); }, *this);
    m_starting = false;
    return outcome == platform::GuardResult::Returned && started;
}

int CrashGuard::Run(platform::CallRef<int> start, platform::CallRef<int> messageLoop) {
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
    // A start-up that failed ends the program: its journal work is undone, the stores are not read again.
    if (m_starting) {
        platform::TryRun([mark] { UndoAbandonedWork(mark); });
        return;
    }
    // Guarded as well: should reading the journal fail again, what that began is undone too and the
    // stores keep what could be read.
    if (!platform::TryRun([mark] { RecoverJournal(mark); }))
        platform::TryRun([mark] { UndoAbandonedWork(mark); });
}

bool CrashGuard::GoOn() {
    m_failed = true;
    if (m_starting) {
        platform::MessageBox(nullptr, CrashText(text_id::kCrashAtStart), CrashText(text_id::kCrashCaption),
                             platform::MB_OK | platform::MB_ICONERROR);
        return false;
    }
    return platform::MessageBox(nullptr, CrashText(text_id::kCrashQuestion),
                                CrashText(text_id::kCrashCaption),
                                platform::MB_OKCANCEL | platform::MB_ICONERROR) == platform::IDOK;
}
