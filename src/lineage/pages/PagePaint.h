// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/Font.h"
#include "platform/Geometry.h"

#include <string>

namespace platform {
class Canvas;
}

// The fonts and text placements the lineage pages share.
namespace page_paint {
// Arial in the sizes and styles the pages use.
const platform::Font& TitleFont();  // bold italic 20
const platform::Font& NoticeFont(); // bold 20
const platform::Font& StateFont();  // bold 18
const platform::Font& LabelFont();  // bold 16
const platform::Font& ValueFont();  // 16
const platform::Font& PickedFont(); // italic 16

// Draws word-wrapped text from the top of the rectangle; returns the height it took.
int DrawWrapped(platform::Canvas& canvas, const std::u16string& text, const platform::Font& font,
                const platform::Rect& rect, unsigned align, platform::Color colour = platform::Rgb(0, 0, 0));
// One line centred in the rectangle both ways.
void DrawCentredLine(platform::Canvas& canvas, const std::u16string& text, const platform::Font& font,
                     const platform::Rect& rect);
// A hint on how to use the page, in grey, and why the page's change cannot be made, in dark red: in
// the dialog's font, left-aligned and wrapped from the top; each returns the height it took.
int DrawHint(platform::Canvas& canvas, const std::u16string& text, const platform::Rect& rect);
int DrawRefusal(platform::Canvas& canvas, const std::u16string& text, const platform::Rect& rect);
} // namespace page_paint

// What an empty page shows: the request to choose a queen bee, centred.
void PaintNothingChosen(platform::Canvas& canvas, const platform::Rect& area);
