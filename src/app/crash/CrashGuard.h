// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/crash/StackDump.h"
#include "platform/FaultGuard.h"

// Guards the program's run: a processor fault or an uncaught exception writes the stack dump, puts the
// journal back as the file has it (the failed code's unfinished work undone, the stores read again)
// and asks the user whether to go on working (the message loop goes on, or runs again) or to stop.
// A failure during start-up cannot be gone on from: the user is told once and the program ends.
class CrashGuard final : private platform::FaultHandler {
public:
    // The stack top is known before any failure: the filter runs inside a signal handler, where it
    // can't be asked for.
    explicit CrashGuard(StackDump dump = StackDump(StackDump::DefaultPath()))
        : m_dump(std::move(dump)), m_stackTop(platform::CurrentStackTop()) {}

    // Runs start-up under the guard; true when it returned true. A failure there (also in an event
    // delivered meanwhile) leaves nothing to work in: the journal work it began is undone, the user is
    // told so in one message, and the answer is false.
    bool StartUp(platform::CallRef<bool> startUp);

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
    std::uintptr_t m_stackTop;
    bool m_failed = false;
    bool m_starting = false;
};
