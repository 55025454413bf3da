// SPDX-License-Identifier: GPL-3.0-or-later
#include "visual/Hls.h"

#include <algorithm>

namespace {
// Converts colours between RGB channels of 0 to 255 and the 0 to 240 HLS scale in whole numbers,
// and darkens a colour by way of HLS. Darken runs RgbToHls, lowers the lightness and goes back
// through HlsToRgb, which gets each channel from HueToRgb. Adding half the divisor before a
// division rounds to the nearest value instead of cutting off.
constexpr int kHlsMax = 240;
constexpr int kRgbMax = 255;
constexpr int kUndefinedHue = kHlsMax * 2 / 3;

// Follows one channel around the hue circle: it climbs from n1 to n2 over hues 0 to 40, stays at
// n2 up to 120, falls back to n1 by 160 and rests there. Channel's callers shift the hue by at
// most 80, so one wrap is enough.
int HueToRgb(int n1, int n2, int hue) {
    if (hue < 0)
        hue += kHlsMax;
    if (hue > kHlsMax)
        hue -= kHlsMax;
    if (hue < kHlsMax / 6)
        return n1 + ((n2 - n1) * hue + kHlsMax / 12) / (kHlsMax / 6);
    if (hue < kHlsMax / 2)
        return n2;
    if (hue < kHlsMax * 2 / 3)
        return n1 + ((n2 - n1) * (kHlsMax * 2 / 3 - hue) + kHlsMax / 12) / (kHlsMax / 6);
    return n1;
}

int Channel(int n1, int n2, int hue) {
    return std::clamp((HueToRgb(n1, n2, hue) * kRgbMax + kHlsMax / 2) / kHlsMax, 0, kRgbMax);
}
} // namespace

Hls RgbToHls(platform::Color color) {
    const int r = color.r, g = color.g, b = color.b;
    const int high = std::max({r, g, b});
    const int low = std::min({r, g, b});
    Hls hls;
    hls.lightness = ((high + low) * kHlsMax + kRgbMax) / (2 * kRgbMax);
    // Greys leave here with saturation 0, which also keeps span, a divisor below, from being zero.
    if (high == low) {
        hls.hue = kUndefinedHue;
        return hls;
    }
    const int span = high - low;
    if (hls.lightness <= kHlsMax / 2)
        hls.saturation = (span * kHlsMax + (high + low) / 2) / (high + low);
    else
        hls.saturation = (span * kHlsMax + (2 * kRgbMax - high - low) / 2) / (2 * kRgbMax - high - low);
    // Distance of a channel from the highest one, scaled to 0 to 40. Pure red gives 40 for both
    // green and blue, so its hue is 40 - 40 = 0.
    const auto delta = [&](int c) { return ((high - c) * (kHlsMax / 6) + span / 2) / span; };
    if (r == high)
        hls.hue = delta(b) - delta(g);
    else if (g == high)
        hls.hue = kHlsMax / 3 + delta(r) - delta(b);
    else
        hls.hue = kHlsMax * 2 / 3 + delta(g) - delta(r);
    if (hls.hue < 0)
        hls.hue += kHlsMax;
    if (hls.hue > kHlsMax)
        hls.hue -= kHlsMax;
    return hls;
}

platform::Color HlsToRgb(const Hls& hls) {
    if (hls.saturation == 0) {
        const int grey = hls.lightness * kRgbMax / kHlsMax;
        return platform::Rgb(grey, grey, grey);
    }
    const int l = hls.lightness, s = hls.saturation;
    // magic2 is the highest channel level and magic1 the lowest, with the lightness midway.
    // Lightness 120 and saturation 240 give 240 and 0.
    const int magic2 = l <= kHlsMax / 2 ? (l * (kHlsMax + s) + kHlsMax / 2) / kHlsMax
                                        : l + s - (l * s + kHlsMax / 2) / kHlsMax;
    const int magic1 = 2 * l - magic2;
    return platform::Rgb(Channel(magic1, magic2, hls.hue + kHlsMax / 3), Channel(magic1, magic2, hls.hue),
                         Channel(magic1, magic2, hls.hue - kHlsMax / 3));
}

platform::Color Darken(platform::Color color) {
    Hls hls = RgbToHls(color);
    // Returning the input itself avoids a lightness below zero and the rounding of a round trip.
    if (hls.lightness <= 50)
        return color;
    hls.lightness -= 50;
    return HlsToRgb(hls);
}
