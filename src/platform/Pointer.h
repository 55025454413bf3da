// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/Geometry.h"

namespace platform {

enum class Pointer {
    Arrow,
    Hand,
    IBeam,
    Wait,
    SplitColumns, // split bar with left and right arrows: resizing a column
    SplitRows,    // split bar with up and down arrows: resizing a row
};

// Shows the shape over the window the pointer is in; called while handling the pointer-shape request.
void SetPointer(Pointer pointer);
// Position in screen coordinates.
Point GetPointerPosition();
void SetPointerPosition(Point position);
bool IsLeftButtonDown();

} // namespace platform
