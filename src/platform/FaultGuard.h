// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <type_traits>

namespace platform {

// A non-owning reference to a callable taking nothing, so guarded code is passed without allocating
// (the stack dump runs its reads under a guard from inside a signal handler).
template <class Result> class CallRef {
public:
    template <class Callable>
    requires(!std::is_same_v<std::remove_cvref_t<Callable>, CallRef>)
        CallRef(Callable&& callable) // NOLINT(google-explicit-constructor): passed as a plain lambda
        : m_object(const_cast<void*>(static_cast<const void*>(&callable))),
          m_call([](void* object) -> Result {
              return (*static_cast<std::remove_reference_t<Callable>*>(object))();
          }) {}

    Result operator()() const { return m_call(m_object); }

private:
    void* m_object;
    Result (*m_call)(void*);
};

// What a guard does with a failure of the code it runs: a processor fault (invalid memory access, bus
// error, arithmetic fault, illegal instruction) or a C++ exception that nobody caught.
class FaultHandler {
public:
    // Called while the failed code's stack is still as it was, with the stack address at the failure.
    // For a processor fault it runs inside the signal handler, on a stack of its own: it must not rely on
    // the heap or on locks the failed code may hold.
    virtual void Filter(std::uintptr_t stackAddress) = 0;
    // Called before each stretch of guarded code (the guarded body, each event delivered under the
    // guard): a mark of the program's unfinished work, given back to Recover if that stretch fails.
    virtual std::uintptr_t Mark() = 0;
    // Called once the failed code has been abandoned, before GoOn: its destructors never ran, so what
    // it began after mark and left half done is put right here.
    virtual void Recover(std::uintptr_t mark) = 0;
    // Called after Recover: true lets the program go on, false stops it.
    virtual bool GoOn() = 0;

protected:
    ~FaultHandler() = default;
};

enum class GuardResult {
    Returned,  // the guarded code returned; failures in event handlers, if any, were gone on from
    Abandoned, // a failure outside any event handler abandoned the guarded code, and the user goes on
    Stopped,   // after a failure the user chose to stop
};

// Runs body under the guard. A failure inside an event handler abandons that handler only: when
// handler.GoOn() the message loop goes on with the next event; otherwise every message loop running
// under the guard ends, no further event is delivered, and the guard returns Stopped once body returns.
// A failure outside any event handler abandons body itself. Failures while Recover or GoOn run are
// not guarded.
GuardResult RunGuarded(CallRef<void> body, FaultHandler& handler);

// Runs body and answers false when a processor fault or an exception ended it; reading memory that may
// be unmapped is its use. Safe to call from a FaultHandler's Filter.
bool TryRun(CallRef<void> body);

// The highest address of the calling thread's stack, which grows down from there.
std::uintptr_t CurrentStackTop();

// Used by the platform's application object: delivers one event under the innermost guard of the
// calling thread, or directly when none is running.
bool DispatchGuarded(CallRef<bool> deliver);

} // namespace platform
