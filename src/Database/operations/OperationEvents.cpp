// SPDX-License-Identifier: GPL-3.0-or-later
#include "Database/operations/OperationEvents.h"

#include "core/EventManager.h"

namespace {
// Passes events to the current sink, or to the event manager while none is set. Redirections nest
// by saving the sink they replace, so they must end in reverse order.
OperationEventSink g_sink;
}

void RaiseOperationEvent(int eventId) {
    if (g_sink)
        g_sink(eventId);
    else
        GetEventManager()->Fire(eventId);
}

// The undo captures its own copy of m_previous, which works because that member is declared, and
// so initialised, first.
CRedirectOperationEvents::CRedirectOperationEvents(OperationEventSink sink)
    : m_previous(std::move(g_sink)), m_undo([previous = m_previous] { g_sink = previous; }) {
    g_sink = std::move(sink);
}

CRedirectOperationEvents::~CRedirectOperationEvents() {
    g_sink = std::move(m_previous);
}
