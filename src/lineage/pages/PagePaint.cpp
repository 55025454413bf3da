// SPDX-License-Identifier: GPL-3.0-or-later
#include "lineage/pages/PagePaint.h"

#include "lineage/pages/DialogWnd.h"
#include "platform/Canvas.h"
#include "platform/Dialog.h"

namespace page_paint {
// Each built on first use and kept for the process.
const platform::Font& TitleFont() {
    // Holds the fonts and text drawing the pages share. The drawing functions set font, colour and
    // transparent background themselves, so they need no state from the caller but leave theirs
    // behind on the canvas. The wrapping ones return the height used, which lets a page stack
    // texts of unknown length.
    static const platform::Font font(u"Arial", 20, platform::FW_BOLD, true);
    return font;
}
const platform::Font& NoticeFont() {
    static const platform::Font font(u"Arial", 20, platform::FW_BOLD);
    return font;
}
const platform::Font& StateFont() {
    static const platform::Font font(u"Arial", 18, platform::FW_BOLD);
    return font;
}
const platform::Font& LabelFont() {
    static const platform::Font font(u"Arial", 16, platform::FW_BOLD);
    return font;
}
const platform::Font& ValueFont() {
    static const platform::Font font(u"Arial", 16);
    return font;
}
const platform::Font& PickedFont() {
    static const platform::Font font(u"Arial", 16, platform::FW_NORMAL, true);
    return font;
}

int DrawWrapped(platform::Canvas& canvas, const std::u16string& text, const platform::Font& font,
                const platform::Rect& rect, unsigned align, platform::Color colour) {
    // Has to precede the measuring, which uses the canvas's current font.
    canvas.SetFont(font);
    canvas.SetTextColor(colour);
    canvas.SetBackTransparent(true);
    platform::Rect measured{rect.left, rect.top, rect.right, rect.top};
    // DT_CALCRECT draws nothing and only fits the rectangle to the text, hence the copy that
    // starts with no height.
    canvas.DrawText(text, measured, platform::DT_CALCRECT | platform::DT_WORDBREAK | platform::DT_NOPREFIX);
    // The full width is kept so that centring works across it, while the caller's bottom is not
    // used: a rect from 40 to 60 with text 46 high is drawn from 40 to 86, and 46 is returned.
    const platform::Rect target{rect.left, rect.top, rect.right, rect.top + measured.Height()};
    canvas.DrawText(text, target, align | platform::DT_WORDBREAK | platform::DT_NOPREFIX);
    return measured.Height();
}

void DrawCentredLine(platform::Canvas& canvas, const std::u16string& text, const platform::Font& font,
                     const platform::Rect& rect) {
    canvas.SetFont(font);
    canvas.SetTextColor(platform::Rgb(0, 0, 0));
    canvas.SetBackTransparent(true);
    // DT_VCENTER works only together with DT_SINGLELINE, and DT_NOPREFIX keeps an ampersand in a
    // name from becoming an underline.
    canvas.DrawText(text, rect,
                    platform::DT_CENTER | platform::DT_VCENTER | platform::DT_SINGLELINE |
                        platform::DT_NOPREFIX);
}
int DrawHint(platform::Canvas& canvas, const std::u16string& text, const platform::Rect& rect) {
    return DrawWrapped(canvas, text, platform::Dialog::DialogFont(), rect, platform::DT_LEFT,
                       platform::Rgb(96, 96, 96));
}

int DrawRefusal(platform::Canvas& canvas, const std::u16string& text, const platform::Rect& rect) {
    return DrawWrapped(canvas, text, platform::Dialog::DialogFont(), rect, platform::DT_LEFT,
                       platform::Rgb(170, 0, 0));
}
} // namespace page_paint

void PaintNothingChosen(platform::Canvas& canvas, const platform::Rect& area) {
    // Text is drawn with a transparent background, so the area is cleared first.
    canvas.FillRect(area, platform::Rgb(255, 255, 255));
    page_paint::DrawCentredLine(canvas, PageText(9231), page_paint::NoticeFont(), area);
}
