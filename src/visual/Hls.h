// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/Geometry.h"

// Hue, lightness and saturation on the 0 to 240 scale, the conventional model in which greys have hue
// 160.
struct Hls {
    int hue = 0;
    int lightness = 0;
    int saturation = 0;
};

Hls RgbToHls(platform::Color color);
platform::Color HlsToRgb(const Hls& hls);
// The colour 50 lightness steps darker; a lightness of 50 or less stays as it is.
platform::Color Darken(platform::Color color);
