// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Canvas.h"
#include "visual/LanguageText.h"
#include "visual/MainWin.h"

namespace {
// Paints the launcher from back to front: the background, the strip across the top, the picture
// down the left side, then the icon and the title. The order matters, as each step draws over the
// one before. The source sizes here are the parts of the pictures that get stretched.
constexpr int kStripWidth = 450;
constexpr int kStripHeight = 30;
constexpr int kSideWidth = 205;
constexpr int kSideHeight = 475;
constexpr std::uint32_t kCaptionTextId = 257;
} // namespace

void CMainWin::OnPaint(platform::Canvas& canvas) {
    const platform::Rect client = GetClientRect();
    const int cw = client.Width(), ch = client.Height();
    canvas.FillRect(client, kLauncherBackground);

    // Straight from the pictures: a composed copy per paint cost a fresh megabyte each time.
    canvas.StretchBitmap(m_topStrip, {0, 0, kStripWidth, kStripHeight}, {0, 0, cw, kStripHeight});
    // The side picture fills the height under the strip and keeps its proportions: a client height
    // of 545 leaves 515, and 515 * 205 / 475 gives a width of 222. Multiplying first matters,
    // since 205 / 475 alone is 0 in whole numbers.
    const int sideHeight = ch - kStripHeight;
    canvas.StretchBitmap(
        m_sidePicture, {0, 0, kSideWidth, kSideHeight},
        platform::RectOfSize(0, kStripHeight, sideHeight * kSideWidth / kSideHeight, sideHeight));
    DrawLauncherTitle(canvas, m_font);
}

platform::Font LauncherTitleFont() {
    return platform::Font(u"Book Antiqua", 22, platform::FW_BOLD, true);
}

void DrawLauncherTitle(platform::Canvas& canvas, const platform::Font& font) {
    canvas.DrawIcon(128, 0, 0);
    canvas.SetFont(font);
    // The strip's picture stays visible between the letters.
    canvas.SetBackTransparent(true);
    canvas.DrawText(LauncherTitle(LanguageText(kCaptionTextId)), platform::Rect{35, 0, 100, 30},
                    platform::DT_CENTER | platform::DT_VCENTER | platform::DT_SINGLELINE);
}
