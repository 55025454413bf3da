// SPDX-License-Identifier: GPL-3.0-or-later
#include "grid/editor/ButtonDraw.h"

#include "grid/editor/EditKeys.h"
#include "platform/Canvas.h"
#include "platform/Messages.h"
#include "visual/Wnd.h"

// Paints a push button in a 24-pixel band around the control's vertical middle and turns keys and
// mouse events into a posted command. A left press over the frame sets m_pressed, which PaintPlain
// shows as a pushed frame. Moving off or leaving clears it, and a release posts the command only
// if it is still set. Keys skip that state and go straight to PostCommand, which does nothing
// without a target.
CButtonDraw::CButtonDraw(const std::u16string& caption, int commandId, IWnd* target)
    : CDrawControl(caption), m_commandId(commandId), m_target(target) {
    AddKeyHandlers<CSpace>();
}

void CButtonDraw::PaintPlain(DrawDevice& device) {
    const int middle = Middle();
    const platform::Rect frame{m_left, middle - 12, m_right - 3, middle + 12};
    device.FrameControl(frame, platform::FrameKind::PushButton,
                        m_pressed ? platform::FRAME_PUSHED : platform::FRAME_NORMAL);
    device.SetFont(platform::Font());
    device.SetTextColor(platform::Rgb(0, 0, 0));
    device.SetBackTransparent(true);
    device.DrawText(m_value, frame,
                    platform::DT_CENTER | platform::DT_VCENTER | platform::DT_SINGLELINE |
                        platform::DT_NOPREFIX);
}

void CButtonDraw::PaintFocused(DrawDevice& device) {
    PaintPlain(device);
    const int middle = Middle();
    device.FocusRect({m_left + 2, middle - 10, m_right - 6, middle + 9});
}

bool CButtonDraw::OnKey(int key, int, char16_t) {
    if (key != platform::VK_SPACE && key != platform::VK_RETURN)
        return false;
    PostCommand();
    return true;
}

// Tests the rectangle that PaintPlain frames, without its right and bottom edges: with m_top 0 and
// m_bottom 40 the middle is 20, so y from 8 to 31 hits. Change both together.
bool CButtonDraw::OverButton(int x, int y) const {
    const int middle = Middle();
    return x >= m_left && x < m_right - 3 && y >= middle - 12 && y < middle + 12;
}

bool CButtonDraw::OnMouse(int event, int x, int y, int) {
    switch (static_cast<unsigned>(event)) {
    case platform::WM_LBUTTONDOWN:
        if (!OverButton(x, y))
            return false;
        m_pressed = true;
        return true;
    case platform::WM_MOUSEMOVE:
    case platform::WM_MOUSELEAVE:
        // A leave event ends the press whatever its coordinates. Moving back over the button does
        // not press it again, since only a button-down sets m_pressed.
        if (!m_pressed || (event == static_cast<int>(platform::WM_MOUSEMOVE) && OverButton(x, y)))
            return false;
        m_pressed = false;
        return true;
    case platform::WM_LBUTTONUP: {
        // Released anywhere the button comes up; only a release over it runs the command.
        if (!m_pressed)
            return false;
        m_pressed = false;
        if (OverButton(x, y))
            PostCommand();
        return true;
    }
    default:
        return false;
    }
}

void CButtonDraw::PostCommand() const {
    if (m_target)
        m_target->PostMsg(UM_BUTTON_PRESSED, m_commandId, 0);
}
