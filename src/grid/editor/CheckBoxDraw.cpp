// SPDX-License-Identifier: GPL-3.0-or-later
#include "grid/editor/CheckBoxDraw.h"

#include "grid/editor/EditKeys.h"
#include "platform/Canvas.h"
#include "platform/Messages.h"
#include "platform/SystemColors.h"

namespace {

// Draws a 16-pixel check box in the middle of the control's area and flips it on a left press,
// wherever in the control that lands. The value text is read once, in the constructor, where
// anything but "+" means unticked. From then on m_ticked alone decides the painting and the
// reported value.
constexpr int kBoxSize = 16;

} // namespace

CCheckBoxDraw::CCheckBoxDraw(const std::u16string& value) : CDrawControl(value), m_ticked(value == u"+") {
    AddKeyHandlers<CSpace>();
}

std::u16string CCheckBoxDraw::GetValue() const {
    return m_ticked ? u"+" : u"-";
}

void CCheckBoxDraw::PaintPlain(DrawDevice& device) {
    // With m_left 0 and m_right 100 the box starts at 42.
    const int x = (m_left + m_right - kBoxSize) / 2;
    const int y = (m_top + m_bottom - kBoxSize) / 2;
    device.FrameControl(platform::RectOfSize(x, y, kBoxSize, kBoxSize), platform::FrameKind::CheckBox,
                        m_ticked ? platform::FRAME_CHECKED : platform::FRAME_NORMAL);
}

void CCheckBoxDraw::PaintFocused(DrawDevice& device) {
    device.FillRect({m_left, m_top, m_right, m_bottom}, platform::GetSysColor(platform::COLOR_WINDOW));
    PaintPlain(device);
}

bool CCheckBoxDraw::OnMouse(int event, int, int, int) {
    if (event != static_cast<int>(platform::WM_LBUTTONDOWN))
        return false;
    Toggle();
    return true;
}
