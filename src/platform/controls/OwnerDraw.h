// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/Geometry.h"

#include <cstdint>

namespace platform {

// What an owner-drawn control or item asks its owner to draw.
struct DrawItem {
    Rect rect;              // in the control's client coordinates
    int index = -1;         // the item of a list; -1 for the control itself
    std::intptr_t data = 0; // the item's data
    bool selected = false;  // pushed button, selected item
    bool focused = false;   // the control has the keyboard focus
    bool disabled = false;
};

} // namespace platform
