// SPDX-License-Identifier: GPL-3.0-or-later
#include "grid/ScrollRequest.h"

#include "platform/controls/ScrollBar.h"

// Up requests lower the position and down requests raise it. The result may lie outside the bar's
// range: at position 5 a line up with the default step gives -5, so the caller must not use it as
// a valid offset.
int RequestedPosition(const platform::ScrollBar& bar, int code, ScrollSteps steps) {
    const int position = bar.GetPos();
    switch (code) {
    case platform::SB_LINEUP:
        return position - steps.line;
    case platform::SB_LINEDOWN:
        return position + steps.line;
    case platform::SB_PAGEUP:
        return position - bar.GetPage();
    case platform::SB_PAGEDOWN:
        return position + bar.GetPage();
    case platform::SB_THUMBTRACK:
        return bar.GetTrackPos();
    case platform::SB_WHEELUP:
        return position - steps.wheel;
    case platform::SB_WHEELDOWN:
        return position + steps.wheel;
    default:
        return position;
    }
}
