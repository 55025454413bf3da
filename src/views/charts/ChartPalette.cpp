// SPDX-License-Identifier: GPL-3.0-or-later
#include "views/charts/ChartPalette.h"

#include <array>

namespace {

using platform::Rgb;

constexpr std::array kColours = {Rgb(0, 114, 178), Rgb(213, 94, 0),   Rgb(0, 158, 115), Rgb(204, 121, 167),
                                 Rgb(230, 159, 0), Rgb(86, 180, 233), Rgb(0, 0, 0)};
constexpr std::array kDashes = {platform::PenStyle::Solid, platform::PenStyle::Dash,
                                platform::PenStyle::DashDot, platform::PenStyle::Dot};
constexpr std::array kMarkers = {Marker::Circle, Marker::Square, Marker::Triangle, Marker::Diamond};

} // namespace

// Colours repeat after seven series, dashes and markers after four. Index 8 gets the second
// colour, the first dash and the first marker. The pale fill alternates with each round of
// colours: off for 0 to 6, on for 7 to 13, off again from 14.
SeriesLook LookOfSeries(std::size_t index) {
    return {kColours[index % kColours.size()], kDashes[index % kDashes.size()],
            kMarkers[index % kMarkers.size()], (index / kColours.size()) % 2 == 1};
}

void DrawMarker(platform::Canvas& canvas, Marker marker, platform::Point centre, int radius,
                platform::Color color) {
    // Pen and brush share the colour, so outline and filling form one solid shape.
    canvas.SetPen({color, 1});
    canvas.SetBrush({color});
    const int x = centre.x;
    const int y = centre.y;
    switch (marker) {
    case Marker::Circle:
        canvas.Ellipse({x - radius, y - radius, x + radius + 1, y + radius + 1});
        break;
    case Marker::Square:
        // The square's bounds are drawn in by a pixel on each side compared with the circle's: for
        // radius 4 they span 7 pixels against 9.
        canvas.Rectangle({x - radius + 1, y - radius + 1, x + radius, y + radius});
        break;
    case Marker::Triangle:
        canvas.Polygon({{x, y - radius - 1}, {x + radius + 1, y + radius}, {x - radius - 1, y + radius}});
        break;
    case Marker::Diamond:
        canvas.Polygon({{x, y - radius - 1}, {x + radius + 1, y}, {x, y + radius + 1}, {x - radius - 1, y}});
        break;
    }
}
