// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace platform {

class Window;

// A key combination of a top-level window: pressed anywhere in it, whichever child has the keyboard,
// it sends WM_COMMAND (command id, 0) to the window. It lives as long as the window's platform window.
void AddWindowShortcut(Window& window, int virtualKey, unsigned modifiers, int commandId);

} // namespace platform
