// SPDX-License-Identifier: GPL-3.0-or-later
#include "visual/StartupWin.h"

#include "core/Text.h"
#include "language/TextIds.h"
#include "platform/Canvas.h"
#include "visual/LanguageText.h"
#include "visual/MainWin.h"
#include "visual/PictureButton.h"

#include <algorithm>

namespace {
// Paints a loading window from one stored whole percentage. SetProgress updates that number and
// asks for a repaint, and OnPaint rebuilds the whole picture from it: background, strip, title,
// loading text, then the bar. The strip bitmap is loaded when the window is created and reused by
// later paints.
constexpr int kStripBitmapWidth = 450;
constexpr int kStripHeight = 30;
constexpr platform::Rect kTextRect{20, 40, CStartupWin::kWidth - 20, 64};
constexpr platform::Rect kBarRect{20, 74, CStartupWin::kWidth - 20, 100};
constexpr platform::Color kBarFrame = platform::Rgb(150, 95, 20);
constexpr platform::Color kBarEmpty = platform::Rgb(255, 248, 228);
constexpr platform::Color kBarHoney = platform::Rgb(240, 178, 44);
constexpr platform::Color kText = platform::Rgb(40, 40, 40);
} // namespace

CStartupWin::CStartupWin()
    : m_titleFont(LauncherTitleFont()), m_textFont(u"Arial", 18),
      m_percentFont(u"Arial", 16, platform::FW_BOLD) {}

CStartupWin::~CStartupWin() {
    // Destroying the window here keeps this class's overrides and members alive while it goes; in
    // the base destructor they would already be gone.
    Destroy();
}

bool CStartupWin::Create() {
    using platform::CW_USEDEFAULT;
    // The rectangle holds edges, not sizes, so the right and bottom are the default-position
    // marker plus the size; their difference gives 420 by 120.
    return platform::Window::Create(
        {nullptr,
         LanguageText(text_id::kMainTitle),
         platform::WS_VISIBLE | platform::WS_POPUP,
         {CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT + kWidth, CW_USEDEFAULT + kHeight},
         0,
         128});
}

void CStartupWin::OnCreate() {
    m_topStrip = platform::Bitmap::Load(104);
}

void CStartupWin::SetProgress(double fraction) {
    // The cast cuts off the fraction: 0.429 becomes 42, and values outside 0 to 1 end at 0 or 100.
    const int percent = static_cast<int>(std::clamp(fraction, 0.0, 1.0) * 100.0);
    // Frequent reports within the same whole percent cost no repaint.
    if (percent == m_percent)
        return;
    m_percent = percent;
    Invalidate();
}

void CStartupWin::OnPaint(platform::Canvas& canvas) {
    const platform::Rect client = GetClientRect();
    canvas.FillRect(client, kLauncherBackground);
    canvas.StretchBitmap(m_topStrip, {0, 0, kStripBitmapWidth, kStripHeight},
                         {0, 0, client.right, kStripHeight});
    DrawLauncherTitle(canvas, m_titleFont);

    canvas.SetTextColor(kText);
    canvas.SetFont(m_textFont);
    canvas.DrawText(LanguageText(text_id::kStartupLoading), kTextRect,
                    platform::DT_LEFT | platform::DT_VCENTER | platform::DT_SINGLELINE);

    canvas.SetPen({kBarFrame});
    canvas.SetBrush({kBarEmpty});
    canvas.Rectangle(kBarRect);
    // The frame takes one pixel on each side, so 380 leaves 378 to fill. At 50 percent the fill is
    // 378 * 50 / 100 = 189 wide, from x 21 to 210. Multiplying first matters, because m_percent /
    // 100 alone would be 0 below 100.
    const int inner = kBarRect.Width() - 2;
    canvas.FillRect({kBarRect.left + 1, kBarRect.top + 1, kBarRect.left + 1 + inner * m_percent / 100,
                     kBarRect.bottom - 1},
                    kBarHoney);
    // The percentage comes last so that the fill does not cover it.
    canvas.SetFont(m_percentFont);
    canvas.DrawText(text::FromInt(m_percent) + u" %", kBarRect,
                    platform::DT_CENTER | platform::DT_VCENTER | platform::DT_SINGLELINE);
}
