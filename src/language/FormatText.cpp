// SPDX-License-Identifier: GPL-3.0-or-later
#include "language/FormatText.h"

// Fills placeholders left to right, resuming after each inserted value, so a "%s" inside a value
// stays as text; surplus values are ignored.
std::u16string FormatText(TextId id, std::initializer_list<std::u16string> values) {
    std::u16string text = GetText(id);
    std::size_t from = 0;
    for (const std::u16string& value : values) {
        const std::size_t at = text.find(u"%s", from);
        if (at == std::u16string::npos)
            break;
        text.replace(at, 2, value);
        from = at + value.size();
    }
    return text;
}
