// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/Messages.h"

// Messages the journal window's own parts post to themselves so that a burst of journal events (a
// point's delete fires one per family) costs one rebuild or refill, and one they post to it.
inline constexpr unsigned UM_REBUILD_TREE = platform::WM_USER + 0x20;
inline constexpr unsigned UM_REFILL_VIEW = platform::WM_USER + 0x21;

// A table asks the journal window to select a tree item (first parameter its kind, second its id),
// opening its point, and to show the item's view with the keyboard focus. Posted.
// (WM_USER + 0x22 is UM_QUEEN_BEE_MANAGER, JournalDialogs.h.)
inline constexpr unsigned UM_SHOW_IN_TREE = platform::WM_USER + 0x30;
// The tree hands the keyboard to the right-hand view (Tab, Enter). Sent to the journal window.
inline constexpr unsigned UM_FOCUS_VIEW = platform::WM_USER + 0x31;
