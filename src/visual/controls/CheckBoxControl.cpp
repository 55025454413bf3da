// SPDX-License-Identifier: GPL-3.0-or-later
#include "visual/controls/CheckBoxControl.h"

#include "platform/SystemColors.h"

namespace {
// Keeps the check state as text in m_value and draws the box from it, since an owner-drawn button
// paints nothing itself. Mouse presses and Space go through Toggle, which sets the value and then
// notifies the parent. SetValue alone stores and repaints without a notification.
constexpr int TextGap = 5;
}

CCheckBoxControl::CCheckBoxControl(std::u16string name, std::u16string value, ControlAttributes attributes)
    : CControl(*this, std::move(name), std::move(value), std::move(attributes)) {}

bool CCheckBoxControl::Create(int x, int y, int width, int height, int style, const std::u16string& text,
                              platform::Window* parent, int id) {
    if (!parent ||
        !Button::Create(*parent, platform::RectOfSize(x, y, width, height), id,
                        platform::WS_VISIBLE | platform::BS_OWNERDRAW | static_cast<unsigned>(style), text))
        return false;
    Attach();
    return true;
}

void CCheckBoxControl::SetValue(const std::u16string& value) {
    m_value = value;
    platform::Window::Invalidate();
}

void CCheckBoxControl::Toggle() {
    // Whatever is not "checked" counts as unchecked, so an unknown value turns into "checked".
    SetValue(m_value == u"checked" ? u"unchecked" : u"checked");
    NotifyChange();
}

bool CCheckBoxControl::OnMouse(const platform::MouseEvent& event) {
    // The second of two quick presses arrives as a double click; without that case it would not
    // toggle.
    if (event.kind == platform::WM_LBUTTONDOWN || event.kind == platform::WM_LBUTTONDBLCLK) {
        Toggle();
        return true;
    }
    // The release is claimed too, because the press has already done the work; other mouse events
    // are left unhandled.
    return event.kind == platform::WM_LBUTTONUP;
}

bool CCheckBoxControl::OnKey(const platform::KeyEvent& event) {
    if (event.kind == platform::WM_KEYDOWN && event.key == platform::VK_SPACE) {
        Toggle();
        // Space returns before CCommonButton::OnKey, which reports the other keys, so it has to be
        // reported here.
        ReportKey(GetParent(), event.key);
        return true;
    }
    if (event.key == platform::VK_SPACE)
        return true; // the toolkit's own click on Space would toggle a second time
    return CCommonButton::OnKey(event);
}

void CCheckBoxControl::OnDrawItem(platform::Canvas& canvas, const platform::DrawItem& item) {
    using namespace platform;
    canvas.FillRect(item.rect, GetSysColor(COLOR_BTNFACE));
    // The box is a square as high as the font, centred in the item: with a height of 14 in an item
    // 24 high it starts 5 below the top, and the text starts 14 + 5 = 19 from the left.
    const int side = ControlFont().Height();
    const int top = item.rect.top + (item.rect.Height() - side) / 2;
    const Rect box = RectOfSize(item.rect.left, top, side, side);
    canvas.FrameControl(box, FrameKind::CheckBox, m_value == u"checked" ? FRAME_CHECKED : FRAME_NORMAL);
    canvas.SetFont(ControlFont());
    canvas.SetBackTransparent(true);
    canvas.SetTextColor(GetSysColor(item.disabled ? COLOR_GRAYTEXT : COLOR_BTNTEXT));
    const Rect text{box.right + TextGap, item.rect.top, item.rect.right, item.rect.bottom};
    canvas.DrawText(GetText(), text, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
    // The focus mark surrounds the text area, not the box.
    if (item.focused)
        canvas.FocusRect(text);
}
