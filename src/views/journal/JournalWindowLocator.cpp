// SPDX-License-Identifier: GPL-3.0-or-later
#include "views/journal/JournalWindowLocator.h"

#include "platform/Window.h"

namespace {
// Keeps the window registered last, without owning it, and hands it out only while its platform
// window exists.
platform::Window* g_openJournal = nullptr;
} // namespace

platform::Window* FindJournalWindow() {
    return g_openJournal && g_openJournal->Exists() ? g_openJournal : nullptr;
}

void SetOpenJournalWindow(platform::Window* window) {
    g_openJournal = window;
}
