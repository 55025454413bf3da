// SPDX-License-Identifier: GPL-3.0-or-later
#include "grid/editor/EditorServices.h"

#include "platform/Font.h"

// The font is held by the returned function, so it is not created anew for each character.
CharMeasure SystemCharMeasure() {
    return [font = platform::Font()](char16_t c) {
        const platform::Size size = font.Measure(std::u16string(1, c));
        return GlyphExtent{size.width, size.height};
    };
}

// A space will do, since only the height is used.
int SystemLineHeight() {
    return platform::Font().Measure(u" ").height;
}
