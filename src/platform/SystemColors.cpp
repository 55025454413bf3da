// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/SystemColors.h"

namespace platform {

// Maps each index to a constant, whatever the desktop theme. Window and button text leave the
// switch for the black at the end, as does a value outside the enum.
Color GetSysColor(SystemColor which) {
    switch (which) {
    case COLOR_WINDOW:
    case COLOR_BTNHIGHLIGHT:
    case COLOR_HIGHLIGHTTEXT:
        return Rgb(255, 255, 255);
    case COLOR_HIGHLIGHT:
        return Rgb(0, 120, 215);
    case COLOR_BTNFACE:
        return Rgb(240, 240, 240);
    case COLOR_BTNSHADOW:
        return Rgb(160, 160, 160);
    case COLOR_GRAYTEXT:
        return Rgb(109, 109, 109);
    case COLOR_WINDOWTEXT:
    case COLOR_BTNTEXT:
        break;
    }
    return Rgb(0, 0, 0);
}

} // namespace platform
