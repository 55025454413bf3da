// SPDX-License-Identifier: GPL-3.0-or-later
#include "journal/command/JournalWrites.h"

namespace {
// Null until a listener is set, so CJournalCommand tests the pointer before each call.
IJournalWriteListener* g_listener = nullptr;
}

void SetJournalWriteListener(IJournalWriteListener* listener) {
    g_listener = listener;
}

IJournalWriteListener* JournalWriteListener() {
    return g_listener;
}
