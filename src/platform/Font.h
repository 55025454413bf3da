// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/Geometry.h"

#include <memory>
#include <string>

namespace platform {

constexpr int FW_NORMAL = 400;
constexpr int FW_BOLD = 700;

// A font by face, pixel height, weight, italic and underline. A negative height is the character
// height, a positive one the cell height (ascent plus descent). Faces the machine lacks are replaced by
// metric-compatible stand-ins ("Arial", "MS Sans Serif" and "Microsoft Sans Serif" by Liberation Sans,
// "Book Antiqua" by P052). Copies share the font.
class Font {
public:
    Font(); // the default control font
    Font(const std::u16string& face, int height, int weight = FW_NORMAL, bool italic = false,
         bool underline = false);

    // Extent of one line of text (no line breaks interpreted).
    Size Measure(const std::u16string& text) const;
    int Height() const; // ascent plus descent
    int Ascent() const;
    // Average character width, as dialog units are measured.
    int AverageCharWidth() const;

    struct Impl;
    const Impl& Get() const { return *m_impl; }

private:
    std::shared_ptr<const Impl> m_impl;
};

} // namespace platform
