// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/Messages.h"

// Messages the journal window's own parts post to themselves so that a burst of journal events (a
// point's delete fires one per family) costs one rebuild or refill.
inline constexpr unsigned UM_REBUILD_TREE = platform::WM_USER + 0x20;
inline constexpr unsigned UM_REFILL_VIEW = platform::WM_USER + 0x21;
