// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

// Whether a text can be an entry of a list state: the state's separators cannot be held in a text.
inline bool FitsListState(const std::u16string& text) {
    return text.find_first_of(u",|\n") == std::u16string::npos;
}
