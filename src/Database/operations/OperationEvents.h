// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Database/AbandonedWork.h"

#include <functional>

// The journal events operations raise go to the event manager, or, while a store command runs,
// to that command, which fires them only once its transaction has committed.
using OperationEventSink = std::function<void(int eventId)>;

void RaiseOperationEvent(int eventId);

// Sends the events raised during its lifetime to sink instead.
class CRedirectOperationEvents {
public:
    explicit CRedirectOperationEvents(OperationEventSink sink);
    ~CRedirectOperationEvents();
    CRedirectOperationEvents(const CRedirectOperationEvents&) = delete;
    CRedirectOperationEvents& operator=(const CRedirectOperationEvents&) = delete;

private:
    OperationEventSink m_previous;
    CUndoIfAbandoned m_undo; // puts the previous sink back when a fault abandons the redirection
};
