#include "app/crash/CrashGuard.h"

#include "platform/MessageBox.h"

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

bool CrashGuard::GoOn() {
    m_failed = true;
    return platform::MessageBox(nullptr, u"Unhanded Exception. Do you want to go on work?", u"Error",
                                platform::MB_OKCANCEL | platform::MB_ICONERROR) == platform::IDOK;
}
