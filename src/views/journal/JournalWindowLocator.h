// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace platform {
class Window;
}

// The open journal window, for the right-hand views (their parent) and the tables (the receiver of
// their navigation). The journal window registers itself while its platform window exists: a lookup
// by its display name would miss it once the interface language differs from the one it was
// registered under.
platform::Window* FindJournalWindow();
void SetOpenJournalWindow(platform::Window* window);
