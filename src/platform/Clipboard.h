// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

namespace platform {

// Plain Unicode text on the clipboard; empty when the clipboard holds no text.
std::u16string GetClipboardText();
void SetClipboardText(const std::u16string& text);

} // namespace platform
