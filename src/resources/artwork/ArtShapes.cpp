// SPDX-License-Identifier: GPL-3.0-or-later
#include "resources/artwork/ArtShapes.h"

#include <cmath>
#include <numbers>

namespace art {

using platform::Point;
using platform::Rect;

namespace {
// Rounds to the nearest pixel instead of cutting the fraction, which would pull shapes towards
// zero: 10.6 becomes 11, and -0.6 becomes -1.
Point P(double x, double y) {
    return {static_cast<int>(std::lround(x)), static_cast<int>(std::lround(y))};
}

// The part of an axis-aligned ellipse between two x positions, as a polygon.
std::vector<Point> EllipseSlice(double cx, double cy, double rx, double ry, double x1, double x2) {
    // Runs along the upper edge from x1 to x2 in 13 points, then back along the lower edge in 13
    // more, so the polygon closes without crossing itself. x1 may lie right of x2, as it does for
    // a bee facing left.
    std::vector<Point> points;
    const int steps = 12;
    for (int i = 0; i <= steps; ++i) {
        const double x = x1 + (x2 - x1) * i / steps;
        // Half the ellipse's height at x: the full ry at the centre, 0.8 * ry at 0.6 * rx from it.
        // The clamp keeps the root's argument from going negative at or past the tips, where
        // rounding alone could do it.
        const double dy = ry * std::sqrt(std::max(0.0, 1 - ((x - cx) / rx) * ((x - cx) / rx)));
        points.push_back(P(x, cy - dy));
    }
    for (int i = steps; i >= 0; --i) {
        const double x = x1 + (x2 - x1) * i / steps;
        const double dy = ry * std::sqrt(std::max(0.0, 1 - ((x - cx) / rx) * ((x - cx) / rx)));
        points.push_back(P(x, cy + dy));
    }
    return points;
}

Rect Around(double cx, double cy, double rx, double ry) {
    return {static_cast<int>(std::lround(cx - rx)), static_cast<int>(std::lround(cy - ry)),
            static_cast<int>(std::lround(cx + rx)), static_cast<int>(std::lround(cy + ry))};
}
} // namespace

// t runs from 0 for a to 1 for b and is not clamped here. A channel going from 100 to 200 gives
// 125 at t = 0.25.
Color Mix(Color a, Color b, double t) {
    const auto channel = [t](int x, int y) { return static_cast<int>(std::lround(x + (y - x) * t)); };
    return Rgb(channel(a.r, b.r), channel(a.g, b.g), channel(a.b, b.b));
}

// The pen and brush stay set on the canvas, so they hold for later shapes until something sets
// them again.
void Fill(Canvas& canvas, Color color) {
    canvas.SetPen({color, 1, platform::PenStyle::None});
    canvas.SetBrush({color});
}

void Outline(Canvas& canvas, Color color, int width) {
    canvas.SetPen({color, width});
    canvas.SetBrush({color, true});
}

void VerticalGradient(Canvas& canvas, const Rect& rect, Color top, Color bottom) {
    // Dividing by the height less one lets the last row reach the bottom colour exactly: of 101
    // rows, row 50 is the even mix. A single row takes the top colour, which avoids dividing by
    // zero.
    for (int y = rect.top; y < rect.bottom; ++y)
        canvas.FillRect({rect.left, y, rect.right, y + 1},
                        Mix(top, bottom, rect.Height() > 1 ? double(y - rect.top) / (rect.Height() - 1) : 0));
}

std::vector<Point> Hexagon(double cx, double cy, double radius) {
    std::vector<Point> points;
    for (int i = 0; i < 6; ++i) {
        // Starting at 30 degrees puts corners straight above and below the centre and leaves the
        // left and right sides upright, so cells in a row can stand side by side at radius *
        // sqrt(3).
        const double angle = std::numbers::pi / 3 * i + std::numbers::pi / 6;
        points.push_back(P(cx + radius * std::cos(angle), cy + radius * std::sin(angle)));
    }
    return points;
}

void HoneycombCell(Canvas& canvas, double cx, double cy, double radius, Color fill, Color edge) {
    // The edge grows with the cell but never drops below one pixel: radius 13 gives 2, radius 5
    // gives 1.
    canvas.SetPen({edge, std::max(1, static_cast<int>(radius / 6))});
    canvas.SetBrush({fill});
    canvas.Polygon(Hexagon(cx, cy, radius));
}

void Bee(Canvas& canvas, double cx, double cy, double size, bool facingRight) {
    // Every sideways offset is multiplied by dir, so one set of numbers draws both directions.
    // Parts drawn later cover earlier ones, which makes the order below matter.
    const double dir = facingRight ? 1 : -1;
    const Color body = Rgb(246, 192, 40);
    // Wings behind the body, pale and see-through looking.
    canvas.SetPen({Rgb(120, 150, 170), 1});
    canvas.SetBrush({Rgb(225, 240, 252)});
    canvas.Ellipse(Around(cx - dir * size * 0.5, cy - size * 1.3, size * 0.9, size * 0.7));
    canvas.Ellipse(Around(cx + dir * size * 0.3, cy - size * 1.2, size * 0.7, size * 0.55));
    // Abdomen and thorax with black stripes.
    const double rx = size * 1.5, ry = size;
    Fill(canvas, body);
    canvas.Ellipse(Around(cx, cy, rx, ry));
    Fill(canvas, kInk);
    // Each stripe is a fifth of rx wide and ends at its offset: for size 6, rx is 9, and the one
    // at 0.0 covers the 1.8 units behind the centre.
    for (const double offset : {-0.55, 0.0})
        canvas.Polygon(EllipseSlice(cx, cy, rx, ry, cx + dir * (offset - 0.2) * rx, cx + dir * offset * rx));
    // Blackens the tail end, the last tenth of the abdomen's length.
    canvas.Polygon(EllipseSlice(cx, cy, rx, ry, cx - dir * rx, cx - dir * rx * 0.8));
    // Sting, head and eye.
    canvas.Polygon({P(cx - dir * rx * 0.95, cy - size * 0.2), P(cx - dir * rx * 1.35, cy + size * 0.1),
                    P(cx - dir * rx * 0.95, cy + size * 0.3)});
    canvas.Ellipse(Around(cx + dir * rx * 1.15, cy - size * 0.1, size * 0.6, size * 0.6));
    // Fill switched the pen off, so the feeler needs one set again before its line is drawn.
    canvas.SetPen({kInk, std::max(1, static_cast<int>(size / 4))});
    canvas.Line(static_cast<int>(cx + dir * rx * 1.3), static_cast<int>(cy - size * 0.5),
                static_cast<int>(cx + dir * rx * 1.7), static_cast<int>(cy - size * 1.2));
}

void QueenBee(Canvas& canvas, const Rect& r) {
    // All parts are placed by fractions of the rectangle's width and height, so the figure
    // stretches with it.
    const double cx = (r.left + r.right) / 2.0;
    const double w = r.Width(), h = r.Height();
    // Wings, then the long abdomen with its stripes, thorax and head.
    canvas.SetPen({Rgb(120, 150, 170), 1});
    canvas.SetBrush({Rgb(225, 240, 252)});
    canvas.Ellipse(Around(cx - w * 0.25, r.top + h * 0.45, w * 0.22, h * 0.2));
    canvas.Ellipse(Around(cx + w * 0.25, r.top + h * 0.45, w * 0.22, h * 0.2));
    Fill(canvas, Rgb(214, 140, 30));
    canvas.Ellipse(Around(cx, r.top + h * 0.66, w * 0.2, h * 0.3));
    Fill(canvas, kInk);
    for (int i = 0; i < 3; ++i) {
        // The stripes start at 0.55, 0.67 and 0.79 of the height, within the abdomen, which spans
        // 0.36 to 0.96.
        const double y = r.top + h * (0.55 + 0.12 * i);
        canvas.FillRect({static_cast<int>(cx - w * 0.17), static_cast<int>(y),
                         static_cast<int>(cx + w * 0.17), static_cast<int>(y + h * 0.04)},
                        kInk);
    }
    Fill(canvas, Rgb(120, 70, 20));
    canvas.Ellipse(Around(cx, r.top + h * 0.34, w * 0.16, h * 0.1));
    Fill(canvas, kInk);
    canvas.Ellipse(Around(cx, r.top + h * 0.2, w * 0.12, h * 0.07));
    // The keeper's mark of a queen: a coloured dot on the thorax.
    Fill(canvas, Rgb(40, 120, 230));
    // Both radii come from the width, which keeps the dot round in a tall rectangle.
    canvas.Ellipse(Around(cx, r.top + h * 0.34, w * 0.07, w * 0.07));
    canvas.SetPen({kInk, 1});
    canvas.Line(static_cast<int>(cx - w * 0.05), static_cast<int>(r.top + h * 0.15),
                static_cast<int>(cx - w * 0.2), r.top + 1);
    canvas.Line(static_cast<int>(cx + w * 0.05), static_cast<int>(r.top + h * 0.15),
                static_cast<int>(cx + w * 0.2), r.top + 1);
}

void Hive(Canvas& canvas, const Rect& r, Color paint, int boxes) {
    const int roof = std::max(3, r.Height() / 6);
    const int legs = std::max(2, r.Height() / 12);
    // boxes must not be 0. A height of 120 with 3 boxes gives a roof of 20, legs of 10 and boxes
    // of 30. When the division leaves a remainder, the feet end that many pixels above the
    // rectangle's bottom.
    const int boxHeight = (r.Height() - roof - legs) / boxes;
    const Color edge = Mix(paint, kInk, 0.55);
    canvas.SetPen({edge, 1});
    for (int i = 0; i < boxes; ++i) {
        const int top = r.top + roof + i * boxHeight;
        // Boxes alternate between a slightly lightened paint and the plain one, starting with the
        // lighter at the top, so that neighbours stand apart.
        canvas.SetBrush({Mix(paint, kWhite, i % 2 ? 0.0 : 0.12)});
        // Reaches one pixel into the next box, which is drawn over it, so no gap opens between
        // them.
        canvas.Rectangle({r.left + 1, top, r.right - 1, top + boxHeight + 1});
        // The hand hold of each box.
        canvas.SetBrush({edge});
        canvas.Rectangle({(r.left + r.right) / 2 - r.Width() / 8, top + boxHeight / 3,
                          (r.left + r.right) / 2 + r.Width() / 8,
                          top + boxHeight / 3 + std::max(2, boxHeight / 8)});
    }
    // Roof, entrance and stand.
    canvas.SetBrush({Rgb(150, 95, 60)});
    canvas.Rectangle({r.left, r.top, r.right, r.top + roof + 1});
    // Summed from the box heights instead of taken from r.bottom, so the entrance and feet meet
    // the lowest box whatever the division dropped.
    const int bottom = r.top + roof + boxes * boxHeight;
    Fill(canvas, kInk);
    canvas.Rectangle(
        {r.left + r.Width() / 4, bottom - std::max(2, boxHeight / 6), r.right - r.Width() / 4, bottom});
    canvas.FillRect({r.left + 2, bottom, r.left + 2 + std::max(2, r.Width() / 10), bottom + legs},
                    Rgb(110, 70, 40));
    canvas.FillRect({r.right - 2 - std::max(2, r.Width() / 10), bottom, r.right - 2, bottom + legs},
                    Rgb(110, 70, 40));
}

void Flower(Canvas& canvas, int cx, int cy, int radius, Color petals) {
    Fill(canvas, petals);
    for (int i = 0; i < 5; ++i) {
        const double angle = 2 * std::numbers::pi * i / 5;
        // Petals sit 72 degrees apart and reach past the given radius: 0.7 + 0.55 makes 1.25 of
        // it, or 7.5 for a radius of 6.
        canvas.Ellipse(Around(cx + radius * 0.7 * std::cos(angle), cy + radius * 0.7 * std::sin(angle),
                              radius * 0.55, radius * 0.55));
    }
    Fill(canvas, Rgb(250, 200, 40));
    canvas.Ellipse(Around(cx, cy, radius * 0.45, radius * 0.45));
}

void Gear(Canvas& canvas, double cx, double cy, double radius, Color body) {
    std::vector<Point> outline;
    const int teeth = 8;
    for (int i = 0; i < teeth * 4; ++i) {
        const double angle = 2 * std::numbers::pi * i / (teeth * 4);
        // Four points make one tooth: two on the full radius, then two at 0.78 of it for the gap,
        // 32 points in all.
        const double r = (i % 4 == 0 || i % 4 == 1) ? radius : radius * 0.78;
        outline.push_back(P(cx + r * std::cos(angle), cy + r * std::sin(angle)));
    }
    canvas.SetPen({Mix(body, kInk, 0.5), 1});
    canvas.SetBrush({body});
    canvas.Polygon(outline);
    // The hub is painted white and does not let the background through; GreyOut later leaves that
    // white as it is.
    canvas.SetBrush({kWhite});
    canvas.Ellipse(Around(cx, cy, radius * 0.32, radius * 0.32));
}

void FadeRightEdge(platform::Bitmap& bitmap, int from, int to, Color color) {
    for (int y = 0; y < bitmap.Height(); ++y)
        for (int x = from; x < bitmap.Width(); ++x) {
            // to must lie right of from, or t turns negative. With 140 and 178, column 140 takes
            // 1/38 of the colour, column 177 all of it, and the clamp holds that for the columns
            // beyond.
            const double t = std::min(1.0, double(x - from + 1) / (to - from));
            const Color mixed = Mix(platform::ColorOf(bitmap.GetPixel(x, y)), color, t);
            bitmap.SetPixel(x, y, platform::PixelOf(mixed));
        }
}

// Works in place on the bitmap's own pixels, so a caller who still needs the coloured face has to
// make a separate copy first.
void GreyOut(platform::Bitmap& bitmap) {
    std::uint32_t* pixels = bitmap.Bits();
    for (int i = 0; i < bitmap.Width() * bitmap.Height(); ++i) {
        const Color c = platform::ColorOf(pixels[i]);
        if (c == kWhite)
            continue;
        const int grey = (c.r * 30 + c.g * 59 + c.b * 11) / 100;
        // Squeezes grey from 0..255 into 110..220, so dark lines turn pale and none becomes white.
        // kInk has grey 31 and ends at 123.
        const int light = 110 + grey * 110 / 255;
        pixels[i] = platform::PixelOf(Rgb(light, light, light));
    }
}

} // namespace art
