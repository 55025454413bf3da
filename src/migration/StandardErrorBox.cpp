// SPDX-License-Identifier: GPL-3.0-or-later
#include "Database/ErrorBox.h"
#include "core/Text.h"

#include <iostream>

// A console program has no window to show a box in: failures go to standard error.
void ShowDatabaseError(const std::u16string& text) {
    std::cerr << text::ToUtf8(text) << std::endl;
}
