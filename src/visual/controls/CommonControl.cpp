// SPDX-License-Identifier: GPL-3.0-or-later
#include "visual/controls/CommonControl.h"

#include "visual/controls/ControlMessages.h"

// Tells a parent window about a key press. Tab carries this part's address, the same number
// TabSenderOf gives; other keys carry no data.
void CCommonControl::ReportKey(platform::Window* parent, int virtualKey) {
    if (!parent)
        return;
    if (virtualKey == platform::VK_TAB)
        parent->SendMsg(UM_TAB_PRESSED, 0, reinterpret_cast<std::intptr_t>(this));
    else
        parent->PostMsg(UM_KEY_PRESSED, 0, 0);
}
