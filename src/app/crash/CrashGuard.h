#pragma once

#include "app/crash/StackDump.h"
#include "platform/FaultGuard.h"

// Guards the program's run: a processor fault or an uncaught exception writes the stack dump, puts the
// journal back as the file has it (the failed code's unfinished work undone, the stores read again)
// and asks the user whether to go on working (the message loop goes on, or runs again) or to stop.
class CrashGuard final : private platform::FaultHandler {
public:
    explicit CrashGuard(StackDump dump = StackDump(StackDump::DefaultPath())) : m_dump(std::move(dump)) {}

    // Runs start (start-up and the message loop) under the guard, then messageLoop each time the user
    // goes on after a failure that abandoned the running code. Returns start's result, or 0 once a
    // failure happened.
    int Run(platform::CallRef<int> start, platform::CallRef<int> messageLoop);

private:
    void Filter(std::uintptr_t stackAddress) override;
    std::uintptr_t Mark() override;
    void Recover(std::uintptr_t mark) override;
    bool GoOn() override;

    StackDump m_dump;
    std::uintptr_t m_stackTop = 0;
    bool m_failed = false;
};
