// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/Messages.h"

namespace platform {

// The character a key event produces with the current layout and Shift and Caps Lock; 0 for none.
char16_t TranslateKey(const KeyEvent& event);
// Whether a modifier key (VK_SHIFT, VK_CONTROL, VK_MENU) is held now.
bool IsKeyDown(int virtualKey);

} // namespace platform
