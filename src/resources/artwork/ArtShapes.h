// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/Canvas.h"

#include <vector>

// Shapes the artwork is drawn from: honeycomb cells, bees, hives, flowers, gradients.
namespace art {

using platform::Canvas;
using platform::Color;
using platform::Rgb;

inline constexpr Color kSky = Rgb(122, 210, 248);
inline constexpr Color kHoney = Rgb(221, 165, 54);
inline constexpr Color kDarkHoney = Rgb(160, 100, 20);
inline constexpr Color kLightHoney = Rgb(250, 215, 120);
inline constexpr Color kWax = Rgb(255, 238, 185);
inline constexpr Color kInk = Rgb(40, 30, 20);
inline constexpr Color kWhite = Rgb(255, 255, 255);

Color Mix(Color a, Color b, double t);
// Fills with the pen off.
void Fill(Canvas& canvas, Color color);
void Outline(Canvas& canvas, Color color, int width = 1);
void VerticalGradient(Canvas& canvas, const platform::Rect& rect, Color top, Color bottom);
std::vector<platform::Point> Hexagon(double cx, double cy, double radius);
void HoneycombCell(Canvas& canvas, double cx, double cy, double radius, Color fill, Color edge);
// A bee seen from the side, body length 4 * size, flying to the right (or left).
void Bee(Canvas& canvas, double cx, double cy, double size, bool facingRight = true);
// A queen bee seen from above, head up, inside the rectangle.
void QueenBee(Canvas& canvas, const platform::Rect& rect);
// A framed hive of stacked boxes under a roof, standing on its bottom edge.
void Hive(Canvas& canvas, const platform::Rect& rect, Color paint, int boxes);
void Flower(Canvas& canvas, int cx, int cy, int radius, Color petals);
void Gear(Canvas& canvas, double cx, double cy, double radius, Color body);
// Blends the columns from `from` on towards the colour, reaching it at `to` and keeping it to the edge.
void FadeRightEdge(platform::Bitmap& bitmap, int from, int to, Color color);
// Lighter grey copy for disabled toolbar faces; white and transparency stay.
void GreyOut(platform::Bitmap& bitmap);

} // namespace art
