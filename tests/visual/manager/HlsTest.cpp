// SPDX-License-Identifier: GPL-3.0-or-later
#include "visual/Hls.h"

#include <cstdlib>
#include <gtest/gtest.h>

using platform::Rgb;

// Checks the conversion between RGB and hue, lightness and saturation, and the darkening built on
// that scale. Greys have saturation 0 and the fixed hue 160, which is also the hue of pure blue,
// so hue alone does not tell them apart.
TEST(HlsTest, ConvertsOnTheZeroTo240ScaleWithGreysAtHue160) {
    struct Case {
        platform::Color color;
        Hls hls;
    };
    for (const Case& c : {Case{Rgb(255, 255, 255), {160, 240, 0}}, Case{Rgb(0, 0, 0), {160, 0, 0}},
                          Case{Rgb(255, 0, 0), {0, 120, 240}}, Case{Rgb(0, 255, 0), {80, 120, 240}},
                          Case{Rgb(0, 0, 255), {160, 120, 240}}, Case{Rgb(128, 128, 128), {160, 120, 0}}}) {
        const Hls hls = RgbToHls(c.color);
        EXPECT_EQ(hls.hue, c.hls.hue);
        EXPECT_EQ(hls.lightness, c.hls.lightness);
        EXPECT_EQ(hls.saturation, c.hls.saturation);
    }
}

TEST(HlsTest, ColoursSurviveTheRoundTrip) {
    for (const platform::Color c :
         {Rgb(122, 210, 248), Rgb(221, 165, 54), Rgb(10, 200, 30), Rgb(200, 200, 200)}) {
        const platform::Color back = HlsToRgb(RgbToHls(c));
        // Whole steps from 0 to 240 are coarser than the 256 levels of a channel, so a small
        // rounding loss is allowed.
        EXPECT_LE(std::abs(back.r - c.r), 2);
        EXPECT_LE(std::abs(back.g - c.g), 2);
        EXPECT_LE(std::abs(back.b - c.b), 2);
    }
}

TEST(HlsTest, DarkeningTakes50FromTheLightnessAboveFifty) {
    const platform::Color sky = Rgb(122, 210, 248);
    const Hls before = RgbToHls(sky);
    const Hls after = RgbToHls(Darken(sky));
    EXPECT_NEAR(after.lightness, before.lightness - 50, 1);
    EXPECT_NEAR(after.hue, before.hue, 2);
    EXPECT_EQ(Darken(Rgb(40, 20, 10)), Rgb(40, 20, 10)) << "lightness 50 or less is left alone";
    // White has lightness 240, so taking off 50 leaves 190.
    EXPECT_EQ(Darken(Rgb(255, 255, 255)), HlsToRgb({160, 190, 0}));
}
