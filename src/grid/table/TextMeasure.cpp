// SPDX-License-Identifier: GPL-3.0-or-later
#include "grid/table/TextMeasure.h"

#include <algorithm>

namespace {

// Visits empty parts too: "a  b" split at spaces gives "a", "" and "b", and an empty text gives
// one empty part. An empty line therefore still adds its height.
template <class Visit> void ForEachPart(std::u16string_view text, char16_t separator, Visit visit) {
    for (std::size_t start = 0;;) {
        const std::size_t end = text.find(separator, start);
        visit(text.substr(start, end == std::u16string_view::npos ? std::u16string_view::npos : end - start));
        if (end == std::u16string_view::npos)
            return;
        start = end + 1;
    }
}

int WrappedLineHeight(std::u16string_view line, int widthLimit, int lineHeight, const platform::Font& font) {
    int height = 0;
    int running = 0;
    ForEachPart(line, u' ', [&](std::u16string_view word) {
        // A word continuing a line brings its space; one starting a line does not, as drawn.
        const int spaced = font.Measure(u" " + std::u16string(word)).width;
        // With a limit of 100, a 60 wide word followed by one measuring 64 with its space gives
        // 124, so the second starts a new line at its bare width. The running > 0 test keeps an
        // overlong first word from adding a blank line above itself; such a word is not split.
        if (running > 0 && running + spaced > widthLimit) {
            height += lineHeight;
            running = 0;
        }
        running += running > 0 ? spaced : font.Measure(std::u16string(word)).width;
    });
    // The loop counts a line only when it breaks, so the last one is added here.
    return height + lineHeight;
}

} // namespace

platform::Size MeasureText(std::u16string_view text, int widthLimit, const platform::Font& font) {
    platform::Size size{widthLimit > 0 ? widthLimit : 0, 0};
    ForEachPart(text, u'\n', [&](std::u16string_view line) {
        if (widthLimit > 0) {
            size.height += WrappedLineHeight(line, widthLimit, font.Height(), font);
        } else {
            const platform::Size extent = font.Measure(std::u16string(line));
            size.width = std::max(size.width, extent.width);
            size.height += extent.height;
        }
    });
    return size;
}
