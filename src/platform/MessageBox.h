// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

namespace platform {

class Window;

// Button sets and icons, as the program's own style flags spell them.
enum MessageBoxStyle : unsigned {
    MB_OK = 0x0,
    MB_OKCANCEL = 0x1,
    MB_YESNO = 0x4,
    MB_ICONERROR = 0x10,
    MB_ICONQUESTION = 0x20,
    MB_ICONWARNING = 0x30,
    MB_ICONINFORMATION = 0x40,
};

enum MessageBoxAnswer : int { IDOK = 1, IDCANCEL = 2, IDYES = 6, IDNO = 7 };

// Shows a modal message box and returns the button chosen. Under a DialogScript nothing is shown:
// the box is recorded and answered by the script.
int MessageBox(Window* owner, const std::u16string& text, const std::u16string& caption, unsigned style);

// For work with nobody to answer (the command line's exports): while on, a box is written to standard
// error as one line, caption and text, and takes its first button; no modal loop waits for a user.
void SetBoxesToStandardError(bool on);

} // namespace platform
