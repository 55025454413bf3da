// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <functional>

// Work a processor fault can abandon half done: the fault jumps out of the code that holds it, so its
// destructors never run. Each holder of journal state (a statement, a connection holder, a
// redirection of events) registers how to undo itself for as long as it holds, and the crash guard
// undoes what abandoned code still held before the user goes on.
class CUndoIfAbandoned {
public:
    explicit CUndoIfAbandoned(std::function<void()> undo);
    // The holder ended normally: nothing to undo.
    ~CUndoIfAbandoned();
    CUndoIfAbandoned(const CUndoIfAbandoned&) = delete;
    CUndoIfAbandoned& operator=(const CUndoIfAbandoned&) = delete;

private:
    std::uint64_t m_serial;
};

// A mark of the work registered so far: what is registered later was begun after it.
std::uint64_t AbandonedWorkMark();

// Undoes, newest first, the work registered after mark that is still held; true when there was any.
bool UndoAbandonedWork(std::uint64_t mark);
