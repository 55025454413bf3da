// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/FaultGuard.h"

#include <QCoreApplication>
#include <QThread>
#include <array>
#include <csetjmp>
#include <csignal>
#include <pthread.h>
#include <sys/mman.h>
#include <ucontext.h>

namespace platform {
namespace {

constexpr std::array kFaultSignals{SIGSEGV, SIGBUS, SIGFPE, SIGILL};
// Room for a FaultHandler's Filter, which runs on this stack while the faulting stack is kept intact.
constexpr std::size_t kAlternateStackSize = 256 * 1024;

// One guarded stretch of code in the calling thread's chain of guards, innermost first.
struct GuardFrame {
    sigjmp_buf jump;
    GuardFrame* outer = nullptr;
    // The RunGuarded frame this frame belongs to (itself for that frame); nullptr for TryRun.
    GuardFrame* owner = nullptr;
    FaultHandler* handler = nullptr;
    int loopLevel = 0;      // the message loops that were already running when the guard began
    bool filtering = false; // inside handler->Filter: a failure there is not filtered again
    bool stopping = false;  // the user chose to stop: no further event is delivered
};

thread_local GuardFrame* t_innermost = nullptr;
std::array<struct sigaction, NSIG> g_previousActions{};

class FrameScope {
public:
    explicit FrameScope(GuardFrame& frame) : m_frame(frame) {
        frame.outer = t_innermost;
        t_innermost = &frame;
    }
    ~FrameScope() { t_innermost = m_frame.outer; }
    FrameScope(const FrameScope&) = delete;
    FrameScope& operator=(const FrameScope&) = delete;

private:
    GuardFrame& m_frame;
};

// Unguarded stretches inside a guard: the chain outside the given frame's guard is the one in force.
class UnguardedScope {
public:
    explicit UnguardedScope(GuardFrame& owner) : m_saved(t_innermost) { t_innermost = owner.outer; }
    ~UnguardedScope() { t_innermost = m_saved; }
    UnguardedScope(const UnguardedScope&) = delete;
    UnguardedScope& operator=(const UnguardedScope&) = delete;

private:
    GuardFrame* m_saved;
};

// The signal stack of one thread, so a fault is handled even when it came from running out of stack.
class AlternateStack {
public:
    AlternateStack()
        : m_memory(mmap(nullptr, kAlternateStackSize, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1,
                        0)) {
        if (m_memory == MAP_FAILED)
            return;
        stack_t stack{};
        stack.ss_sp = m_memory;
        stack.ss_size = kAlternateStackSize;
        m_installed = sigaltstack(&stack, &m_previous) == 0;
    }
    ~AlternateStack() {
        if (m_installed)
            sigaltstack(&m_previous, nullptr);
        if (m_memory != MAP_FAILED)
            munmap(m_memory, kAlternateStackSize);
    }
    AlternateStack(const AlternateStack&) = delete;
    AlternateStack& operator=(const AlternateStack&) = delete;

private:
    void* m_memory;
    stack_t m_previous{};
    bool m_installed = false;
};

std::uintptr_t StackPointerOf(void* signalContext) {
    const auto& machine = static_cast<ucontext_t*>(signalContext)->uc_mcontext;
#if defined(__x86_64__)
    return static_cast<std::uintptr_t>(machine.gregs[REG_RSP]);
#elif defined(__aarch64__)
    return static_cast<std::uintptr_t>(machine.sp);
#else
#error "The stack pointer of a signal context is not known for this processor"
#endif
}

void FilterFailure(GuardFrame& frame, std::uintptr_t stackAddress) {
    GuardFrame* owner = frame.owner;
    if (!owner || owner->filtering)
        return;
    owner->filtering = true;
    owner->handler->Filter(stackAddress);
    owner->filtering = false;
}

void OnFaultSignal(int signal, siginfo_t* info, void* context) {
    GuardFrame* frame = t_innermost;
    if (!frame) {
        // Not guarded: the former handling takes over when the faulting instruction runs again.
        sigaction(signal, &g_previousActions[static_cast<std::size_t>(signal)], nullptr);
        if (info->si_code <= 0) // sent, not raised by an instruction: nothing runs again
            raise(signal);
        return;
    }
    FilterFailure(*frame, StackPointerOf(context));
    t_innermost = frame;
    siglongjmp(frame->jump, 1);
}

void InstallFaultHandling() {
    static const bool installed = [] {
        struct sigaction action {};
        action.sa_sigaction = OnFaultSignal;
        // SA_NODEFER: the stack dump reads under a guard of its own from inside the handler.
        action.sa_flags = SA_SIGINFO | SA_ONSTACK | SA_NODEFER;
        sigemptyset(&action.sa_mask);
        for (int signal : kFaultSignals)
            sigaction(signal, &action, &g_previousActions[static_cast<std::size_t>(signal)]);
        return true;
    }();
    thread_local const AlternateStack stack;
    static_cast<void>(installed);
    static_cast<void>(stack);
}

// Runs body in frame; false when a fault or an exception ended it, after the guard's Filter saw it.
// Nothing of this function is used after the jump back, so nothing can be clobbered by it. The signal
// mask is not saved: the fault handler blocks nothing (SA_NODEFER, empty sa_mask), so jumping out of it
// leaves the mask as it was, and a guarded event costs no system call.
[[gnu::noinline]] bool RunFrame(GuardFrame& frame, CallRef<void> body) {
    if (sigsetjmp(frame.jump, 0) != 0)
        return false;
    try {
        body();
        return true;
    } catch (...) {
        t_innermost = &frame;
        FilterFailure(frame, reinterpret_cast<std::uintptr_t>(__builtin_frame_address(0)));
        return false;
    }
}

int RunningLoops() {
    return QThread::currentThread()->loopLevel();
}

} // namespace

GuardResult RunGuarded(CallRef<void> body, FaultHandler& handler) {
    InstallFaultHandling();
    GuardFrame frame;
    frame.owner = &frame;
    frame.handler = &handler;
    frame.loopLevel = RunningLoops();
    const std::uintptr_t mark = handler.Mark();
    bool returned = false;
    {
        const FrameScope scope(frame);
        returned = RunFrame(frame, body);
    }
    if (frame.stopping)
        return GuardResult::Stopped;
    if (returned)
        return GuardResult::Returned;
    handler.Recover(mark);
    return handler.GoOn() ? GuardResult::Abandoned : GuardResult::Stopped;
}

bool TryRun(CallRef<void> body) {
    InstallFaultHandling();
    GuardFrame frame;
    const FrameScope scope(frame);
    return RunFrame(frame, body);
}

bool DispatchGuarded(CallRef<bool> deliver) {
    GuardFrame* owner = t_innermost ? t_innermost->owner : nullptr;
    if (!owner)
        return deliver();
    if (owner->stopping)
        return false;

    GuardFrame frame;
    frame.owner = owner;
    const std::uintptr_t mark = owner->handler->Mark();
    bool handled = false;
    bool delivered = false;
    {
        const FrameScope scope(frame);
        delivered = RunFrame(frame, [&] { handled = deliver(); });
    }
    if (delivered)
        return handled;

    if (RunningLoops() <= owner->loopLevel) {
        // No message loop of the guard is running: the failure abandons the guarded code itself.
        t_innermost = owner;
        siglongjmp(owner->jump, 1);
    }
    // Inside the guard's message loop the failed handler alone is abandoned.
    bool goOn = false;
    {
        const UnguardedScope unguarded(*owner);
        owner->handler->Recover(mark);
        goOn = owner->handler->GoOn();
    }
    if (!goOn) {
        owner->stopping = true;
        QCoreApplication::exit(0);
    }
    return false;
}

std::uintptr_t CurrentStackTop() {
    pthread_attr_t attributes;
    if (pthread_getattr_np(pthread_self(), &attributes) != 0)
        return 0;
    void* base = nullptr;
    std::size_t size = 0;
    const bool known = pthread_attr_getstack(&attributes, &base, &size) == 0;
    pthread_attr_destroy(&attributes);
    return known ? reinterpret_cast<std::uintptr_t>(base) + size : 0;
}

} // namespace platform
