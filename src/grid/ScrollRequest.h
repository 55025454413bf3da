// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace platform {
class ScrollBar;
} // namespace platform

// How far the scroll requests of a drawn surface's bars move it, in pixels.
struct ScrollSteps {
    int line = 10;
    int wheel = 30;
};

// The position a scroll request asks of the bar, before the bar clamps it: a line or a wheel step, a
// page, or the thumb being dragged. Other requests ask for the current position.
int RequestedPosition(const platform::ScrollBar& bar, int code, ScrollSteps steps);
