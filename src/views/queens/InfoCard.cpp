// SPDX-License-Identifier: GPL-3.0-or-later
#include "views/queens/InfoCard.h"

#include "platform/Canvas.h"
#include "platform/Messages.h"

#include <algorithm>

namespace {

// Lays out and paints one card and hands mouse events to its button. Layout measures the lines,
// derives the height from them and calls Place, which moves the button along. Draw uses the stored
// extents, so Layout has to run before it and again after lines are added.
constexpr platform::Color kWhite = platform::Rgb(255, 255, 255);
constexpr platform::Color kSelectedFill = platform::Rgb(200, 200, 200);
constexpr platform::Color kBlack = platform::Rgb(0, 0, 0);

} // namespace

InfoCard::InfoCard(int id, const std::u16string& buttonCaption, IWnd* buttonTarget)
    : button(buttonCaption, 0, buttonTarget), dataId(id) {}

int InfoCard::LinesHeight() const {
    int sum = 0;
    for (const InfoLine& line : lines)
        sum += line.measuredHeight;
    return sum;
}

void InfoCard::Layout(int cardWidth, const LineMeasure& measure) {
    // Set before measuring because TextWidth() reads it: a width of 240 leaves 240 - 36 - 100 =
    // 104 for the text.
    width = cardWidth;
    for (InfoLine& line : lines) {
        const platform::Size extent = measure(line, TextWidth());
        line.measuredWidth = extent.width;
        line.measuredHeight = extent.height;
    }
    // Lines of 60 in all give 65; lines of 20 give 46 + 5 = 51, so the picture still fits.
    height = std::max(LinesHeight(), kPictureHeight) + kBottomMargin;
    // Same position, but the button hangs on the right edge and has to follow the new width and
    // line heights.
    Place(x, y);
}

void InfoCard::Place(int left, int top) {
    x = left;
    y = top;
    button.MoveTo(x + width - buttonWidth, y);
    button.SetWidth(buttonWidth);
    button.SetHeight(LinesHeight());
}

void InfoCard::Select(bool on) {
    selected = on;
    button.SetActive(on);
}

void InfoCard::Draw(platform::Canvas& canvas, const platform::Bitmap& picture) {
    canvas.FillRect({x + kPictureWidth, y, x + width, y + height}, selected ? kSelectedFill : kWhite);
    // The strip under the picture stays white on a selected card too.
    canvas.FillRect({x, y + kPictureHeight, x + kPictureWidth, y + height}, kWhite);
    if (!picture.IsNull())
        canvas.DrawBitmap(picture, x, y);
    canvas.SetPen({kBlack});
    canvas.MoveTo(x, y);
    canvas.LineTo(x + width - 1, y);
    canvas.LineTo(x + width - 1, y + height);
    canvas.LineTo(x, y + height);
    canvas.LineTo(x, y);

    canvas.SetTextColor(kBlack);
    canvas.SetBackTransparent(true);
    int top = y + kTextTop;
    for (const InfoLine& line : lines) {
        canvas.SetFont(line.font);
        canvas.DrawText(
            line.text,
            platform::Rect{x + kTextLeft, top, x + kTextLeft + TextWidth(), top + line.measuredHeight},
            platform::DT_LEFT | platform::DT_TOP | platform::DT_WORDBREAK | platform::DT_NOPREFIX);
        top += line.measuredHeight;
    }
    if (showButton)
        button.Paint(canvas);
}

bool InfoCard::OnMouse(int event, int px, int py) {
    if (!showButton)
        return false;
    bool handled = false;
    // The pointer can leave the button while still over the card, so the button is told of it
    // here.
    if (event == static_cast<int>(platform::WM_MOUSEMOVE) && !button.Contains(px, py))
        handled = button.OnMouse(static_cast<int>(platform::WM_MOUSELEAVE), px, py, 0);
    // The button's call comes first in the expression, so it gets the event even after a handled
    // leave.
    return button.OnMouse(event, px, py, 0) || handled;
}
