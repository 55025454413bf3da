// SPDX-License-Identifier: GPL-3.0-or-later
#include "grid/editor/ComboBoxDraw.h"
#include "platform/Canvas.h"
#include "platform/SystemColors.h"

namespace {

// Paints the in-place list: background, visible lines, then the scroll column if there is one.
// Focused and plain painting differ only in the background colour and share PaintLines. Line
// height and thumb position come from the same functions the mouse handling uses, so what is drawn
// matches what can be clicked.
const platform::Color kBlack = platform::Rgb(0, 0, 0);
const platform::Color kHighlight = platform::Rgb(0, 0, 255);

} // namespace

void CComboBoxDraw::PaintFocused(DrawDevice& device) {
    device.FillRect({m_left, m_top, m_right, m_bottom}, platform::GetSysColor(platform::COLOR_WINDOW));
    PaintLines(device);
}

void CComboBoxDraw::PaintPlain(DrawDevice& device) {
    device.FillRect({m_left, m_top, m_right, m_bottom}, platform::GetSysColor(platform::COLOR_BTNFACE));
    PaintLines(device);
}

void CComboBoxDraw::PaintLines(DrawDevice& device) {
    const int lines = ShownLines();
    const int h = LineHeight();
    device.SetFont(platform::Font());
    device.SetBackTransparent(true);
    for (int k = 0; k < lines; ++k) {
        // Stays within m_choices because scrolling and selecting keep m_topIndex at or below the
        // choice count less the lines shown: with 10 choices the top is at most 4 and the last
        // index drawn is 9.
        const int index = m_topIndex + k;
        const platform::Rect line{m_left, m_top + k * h, m_right, m_top + (k + 1) * h};
        const bool selected = index == m_selected;
        if (selected)
            device.FillRect(line, kHighlight);
        device.SetTextColor(selected ? platform::GetSysColor(platform::COLOR_WINDOW) : kBlack);
        device.DrawText(m_choices[static_cast<std::size_t>(index)].text, line,
                        platform::DT_LEFT | platform::DT_VCENTER | platform::DT_SINGLELINE |
                            platform::DT_NOPREFIX);
    }
    // Must come after the lines, which run the full width; the column covers their right end.
    if (HasScrollColumn())
        PaintScrollColumn(device);
}

void CComboBoxDraw::PaintScrollColumn(DrawDevice& device) {
    const int h = LineHeight();
    // The column is as wide as a line is high, which makes the arrow boxes square. OnMouse uses
    // the same left edge.
    const int left = m_right - h;
    device.FillRect({left, m_top, m_right, m_bottom}, platform::GetSysColor(platform::COLOR_BTNFACE));
    device.FrameControl({left, m_top, m_right, m_top + h}, platform::FrameKind::ScrollUp,
                        platform::FRAME_NORMAL);
    device.FrameControl({left, m_bottom - h, m_right, m_bottom}, platform::FrameKind::ScrollDown,
                        platform::FRAME_NORMAL);
    const Span thumb = ThumbSpan();
    device.FrameControl({left, thumb.top, m_right, thumb.top + thumb.height}, platform::FrameKind::PushButton,
                        platform::FRAME_NORMAL);
}
