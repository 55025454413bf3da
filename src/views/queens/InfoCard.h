// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "grid/editor/ButtonDraw.h"
#include "platform/Font.h"
#include "platform/Geometry.h"

#include <functional>
#include <string>
#include <vector>

namespace platform {
class Bitmap;
class Canvas;
} // namespace platform

// One line of a card: its text in its own font, and its extent once laid out.
struct InfoLine {
    std::u16string text;
    int fontHeight = 14;
    bool bold = false;
    bool italic = false;
    std::u16string face = u"Arial";
    int measuredWidth = 0;
    int measuredHeight = 0;
    // The font the five fields above describe (the cards share one per description).
    platform::Font font;
};

// A card of the queen bee views: the picture on the left, the lines wrapped beside it and a push button
// at the right that opens the queen bee manager on the card's point, family or queen bee.
struct InfoCard {
    static constexpr int kPictureWidth = 31;
    static constexpr int kPictureHeight = 46;
    static constexpr int kTextLeft = 36;
    static constexpr int kTextTop = 2;
    static constexpr int kButtonWidth = 100;
    static constexpr int kBottomMargin = 5;

    // The button posts UM_BUTTON_PRESSED with command id 0 to the target.
    InfoCard(int dataId, const std::u16string& buttonCaption, IWnd* buttonTarget);

    // The extent of a line's text in its font, wrapped at the width limit.
    using LineMeasure = std::function<platform::Size(const InfoLine& line, int widthLimit)>;

    // Measures the lines wrapped at the text width that the card width leaves and sizes the card.
    void Layout(int cardWidth, const LineMeasure& measure);
    // Places the card with its top left at (x, y) and its button at its right edge.
    void Place(int x, int y);
    void Draw(platform::Canvas& canvas, const platform::Bitmap& picture);
    // A mouse event for the card's button; true when the button took it.
    bool OnMouse(int event, int x, int y);
    platform::Rect Bounds() const { return {x, y, x + width, y + height}; }
    void Select(bool on);

    std::vector<InfoLine> lines;
    bool showButton = true;
    bool selected = false;
    CButtonDraw button;
    int buttonWidth = kButtonWidth;
    int dataId = 0;
    int width = 0;
    int height = 0;
    int x = 0;
    int y = 0;

private:
    int TextWidth() const { return width - kTextLeft - buttonWidth; }
    int LinesHeight() const;
};
