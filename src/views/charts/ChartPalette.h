// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/Canvas.h"

#include <cstddef>

// How a series looks. The colours are Okabe and Ito's set for colour-blind eyes (without its yellow,
// which white paper swallows); each line also has a dash and a dot shape of its own and each bar series a
// fill of its own, so series stay apart in grey print and for any colour vision.
enum class Marker { Circle, Square, Triangle, Diamond };

struct SeriesLook {
    platform::Color color;
    platform::PenStyle dash;
    Marker marker;
    bool lightFill; // bars: a pale fill inside an outline of the colour
};

SeriesLook LookOfSeries(std::size_t index);

// Draws the marker centred on the point, filled with the colour.
void DrawMarker(platform::Canvas& canvas, Marker marker, platform::Point centre, int radius,
                platform::Color color);
