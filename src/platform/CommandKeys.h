// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/Window.h"

namespace platform {

// A key that sends a command (WM_COMMAND, the id and code 0) to a top-level window wherever in the window
// the keyboard is, unless the focused control keeps the key for its own editing: a native text field its
// own undo and redo, a window that edits text itself by Window::KeepsEditingKeys. Lives as long as the
// window's widget; add it again after each Create.
void AddCommandKey(Window& window, int virtualKey, unsigned modifiers, int commandId);

} // namespace platform
