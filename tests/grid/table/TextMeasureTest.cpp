// SPDX-License-Identifier: GPL-3.0-or-later
#include "grid/table/TextMeasure.h"

#include "platform/Bitmap.h"
#include "platform/Canvas.h"

#include <gtest/gtest.h>
#include <string>

namespace {

// The header band is as tall as the captions measure; the captions are drawn word-wrapped by the
// drawing device. Both must break the lines at the same words, or a caption loses its last line under
// the rows or leaves an empty one.
TEST(TextMeasureTest, WrappedCaptionsMeasureAsManyLinesAsTheyAreDrawnWith) {
    const platform::Font font(u"Arial", 16, platform::FW_BOLD);
    platform::Bitmap scratch(10, 10);
    platform::Canvas canvas(scratch);
    canvas.SetFont(font);
    for (const std::u16string caption : {u"Family", u"Frames in the hive", u"Honey, kg", u"Queen marked",
                                         u"Last inspection", u"Date of birth"})
        for (int width = 40; width <= 200; ++width) {
            platform::Rect drawn{0, 0, width, 0};
            canvas.DrawText(caption, drawn, platform::DT_CALCRECT | platform::DT_WORDBREAK);
            EXPECT_EQ(MeasureText(caption, width, font).height, drawn.Height())
                << std::string(caption.begin(), caption.end()) << " at " << width;
        }
}

} // namespace
