// SPDX-License-Identifier: GPL-3.0-or-later
#include "grid/editor/HeaderItem.h"

#include "grid/editor/TextScan.h"
#include "platform/Canvas.h"

namespace {

// Serves as both font height and line height, so Measure and the drawn text stay in step.
constexpr int kLineHeight = 20;

} // namespace

CHeaderItem::CHeaderItem(std::u16string caption)
    : CEditorItem(std::move(caption), kHeaderId),
      m_font(u"Book Antiqua", kLineHeight, platform::FW_BOLD, true) {}

// The width plays no part, as only "\n" starts a line: a caption of two lines takes 2 * 20 + 5 =
// 45 pixels.
void CHeaderItem::Measure() {
    height = CountLines(caption) * kLineHeight + 5;
}

void CHeaderItem::Paint(DrawDevice& device) {
    device.SetFont(m_font);
    device.SetTextColor(platform::Rgb(0, 0, 0));
    device.SetBackTransparent(true);
    // DT_NOPREFIX shows an ampersand in the caption as it is.
    device.DrawText(caption, platform::Rect{x, y, x + width, y + height},
                    platform::DT_CENTER | platform::DT_NOPREFIX);
}
