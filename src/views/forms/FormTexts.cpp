// SPDX-License-Identifier: GPL-3.0-or-later
#include "views/forms/FormTexts.h"

#include "core/Text.h"
#include "language/TextIds.h"
#include "visual/LanguageText.h"

namespace {
// Replaces the first marker at or after from; returns where the search goes on.
std::size_t ReplaceNext(std::u16string& text, std::u16string_view marker, const std::u16string& by,
                        std::size_t from) {
    const std::size_t at = text.find(marker, from);
    if (at == std::u16string::npos)
        return from;
    text.replace(at, marker.size(), by);
    return at + by.size();
}
} // namespace

std::u16string FormatFormText(TextId id, const std::u16string& caption,
                              std::initializer_list<std::int64_t> numbers) {
    std::u16string text = LanguageText(id);
    // The caption may hold "%d" itself: the numbers go only where the language text put them.
    std::size_t from = 0;
    for (std::int64_t number : numbers)
        from = ReplaceNext(text, u"%d", text::FromInt(number), from);
    ReplaceNext(text, u"%s", caption, 0);
    return text;
}

std::u16string UnlistedChoiceText(int key) {
    std::u16string text = LanguageText(text_id::kUnlistedChoice);
    ReplaceNext(text, u"%d", text::FromInt(key), 0);
    return text;
}
