// SPDX-License-Identifier: GPL-3.0-or-later
#include "print/PageFlow.h"

#include "platform/Bitmap.h"

#include <cmath>

namespace {
// Faces with Latin and Cyrillic letters that the set-up installs (fonts-liberation).
constexpr char16_t kFace[] = u"Liberation Sans";
} // namespace

// The fonts are sized through Px, which reads m_dpi, so m_dpi must stay the first member declared:
// members are set in the order of their declaration, not of this list.
CPrintStyle::CPrintStyle(int dpi)
    : m_dpi(dpi), m_body(kFace, -Px(9.5)), m_bold(kFace, -Px(9.5), platform::FW_BOLD), m_small(kFace, -Px(8)),
      m_heading(kFace, -Px(12), platform::FW_BOLD), m_title(kFace, -Px(17), platform::FW_BOLD) {}

int CPrintStyle::Px(double points) const {
    // A point is 1/72 inch: 9.5 points at 300 dpi give 39.58, rounded to 40 pixels.
    return static_cast<int>(std::lround(points * m_dpi / 72.0));
}

int CPrintStyle::TextHeight(const platform::Font& font, const std::u16string& text, int width) const {
    // Empty text still takes one line, so an empty table cell or value keeps its row open.
    if (text.empty())
        return font.Height();
    platform::Bitmap scratch(1, 1);
    platform::Canvas canvas(scratch);
    canvas.SetFont(font);
    platform::Rect rect{0, 0, width, 0};
    canvas.DrawText(text, rect, platform::DT_CALCRECT | platform::DT_WORDBREAK | platform::DT_NOPREFIX);
    return rect.Height();
}

int CPrintStyle::TextWidth(const platform::Font& font, const std::u16string& text) const {
    return font.Measure(text).width;
}

platform::Pen CPrintStyle::Line() const {
    return {platform::Rgb(0, 0, 0), std::max(1, m_dpi / 150)};
}

CPageFlow::CPageFlow(platform::Size area, int footerHeight)
    : m_area(area), m_bottom(area.height - footerHeight) {}

void CPageFlow::NewPage() {
    m_pages.emplace_back();
    m_y = 0;
}

void CPageFlow::Place(int height, Draw draw) {
    // The second test keeps a piece taller than a page from leaving a blank page before it; it
    // stays on the empty page and the next piece moves on.
    if (!Fits(height) && !PageEmpty())
        NewPage();
    m_pages.back().push_back({{0, m_y, m_area.width, m_y + height}, std::move(draw)});
    m_y += height;
}

void CPageFlow::Gap(int height) {
    if (!PageEmpty())
        m_y = std::min(m_bottom, m_y + height);
}
