// SPDX-License-Identifier: GPL-3.0-or-later
#include "visual/controls/ButtonControl.h"

namespace {
// Ties the button's text value to the state of the platform button. SetValue applies a value
// silently, while Change also notifies the parent and is the path mouse input takes. Dragging off
// the held button lifts it, and dragging back presses it again.
constexpr const char16_t* Down = u"button_down";
constexpr const char16_t* Up = u"button_up";
constexpr const char16_t* Disabled = u"button_disable";
} // namespace

CButtonControl::CButtonControl(std::u16string name, std::u16string value, ControlAttributes attributes)
    : CControl(*this, std::move(name), std::move(value), std::move(attributes)) {}

bool CButtonControl::Create(int x, int y, int width, int height, int style, const std::u16string& text,
                            platform::Window* parent, int id) {
    if (!parent || !Button::Create(*parent, platform::RectOfSize(x, y, width, height), id,
                                   platform::WS_VISIBLE | static_cast<unsigned>(style), text))
        return false;
    Attach();
    // The constructor only stored the value; it can reach the platform button only now that the
    // window exists.
    SetValue(m_value);
    return true;
}

void CButtonControl::SetValue(const std::u16string& value) {
    // Any other text leaves both the value and the shown state as they were.
    if (value != Down && value != Up && value != Disabled)
        return;
    m_value = value;
    Enable(value != Disabled);
    SetPressed(value == Down);
}

void CButtonControl::Change(const char16_t* value) {
    SetValue(value);
    NotifyChange();
}

bool CButtonControl::OnMouse(const platform::MouseEvent& event) {
    switch (event.kind) {
    case platform::WM_LBUTTONDOWN:
        m_held = true;
        Change(Down);
        return true;
    case platform::WM_LBUTTONUP:
        m_held = false;
        // After a drag off the button the value is already up, so releasing there sends no second
        // notification.
        if (m_value == Down)
            Change(Up);
        return true;
    case platform::WM_MOUSEMOVE: {
        // The press must have begun on this button and still last; entering with a mouse button
        // pressed elsewhere changes nothing.
        if (!m_held || !event.leftDown)
            return false;
        const bool inside = GetClientRect().Contains({event.x, event.y});
        // Comparing with the current value notifies the parent once per crossing of the edge, not
        // on each move.
        if (inside && m_value == Up)
            Change(Down);
        else if (!inside && m_value == Down)
            Change(Up);
        return true;
    }
    default:
        return false;
    }
}
