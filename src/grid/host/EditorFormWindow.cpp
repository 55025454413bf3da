// SPDX-License-Identifier: GPL-3.0-or-later
#include "grid/host/EditorFormWindow.h"

#include "platform/Keyboard.h"
#include "platform/Messages.h"

#include <algorithm>

// Hosts a form in a vertically scrolled window, passing it mouse and key input and then laying it
// out again, since input can change its rows. The base class asks LayoutAt for the size and
// ShowFrom for the scroll position, which the form keeps negated.
CEditorFormWindow::CEditorFormWindow(std::vector<StripButton> buttons)
    : CScrolledDrawerWindow(BAR_VERTICAL, std::move(buttons)), m_form(this) {}

CEditorFormWindow::~CEditorFormWindow() {
    // Runs here while m_form and this class's overrides still exist.
    Destroy();
}

platform::Size CEditorFormWindow::LayoutAt(int width) {
    m_form.LayoutItems(width);
    return {width, m_form.TotalHeight()};
}

void CEditorFormWindow::ShowFrom(int, int y) {
    m_form.SetVerticalOffset(-y);
}

bool CEditorFormWindow::OnMouse(const platform::MouseEvent& event) {
    const platform::Rect visible = VisibleArea();
    const bool press = event.kind == platform::WM_LBUTTONDOWN || event.kind == platform::WM_RBUTTONDOWN;
    // Only presses are held to the visible area; moves and releases outside it still reach the
    // form.
    if (press && !visible.Contains({event.x, event.y}))
        return false;
    if (press)
        SetFocus();
    const bool wheel = event.kind == platform::WM_MOUSEWHEEL;
    const int extra = wheel ? event.wheelDelta : (event.leftDown ? 1 : 0);
    const bool handled = m_form.ForwardMouse(static_cast<int>(event.kind), event.x - visible.left,
                                             event.y - visible.top, extra);
    if (wheel && !handled)
        WheelScroll(event.wheelDelta);
    if (event.kind != platform::WM_SETCURSOR)
        ContentChanged();
    return handled || wheel;
}

bool CEditorFormWindow::OnKey(const platform::KeyEvent& event) {
    if (event.kind != platform::WM_KEYDOWN)
        return false;
    const CEditorItem* focused = m_form.FocusedItem();
    const bool handled =
        m_form.HandleKey(event.key, static_cast<int>(event.modifiers), platform::TranslateKey(event));
    // Comes before scrolling, which relies on up-to-date row places.
    LayoutContent();
    if (m_form.FocusedItem() != focused)
        ScrollToFocusedRow();
    Invalidate();
    return handled;
}

void CEditorFormWindow::ScrollToFocusedRow() {
    const CEditorItem* row = m_form.FocusedItem();
    if (!row)
        return;
    // Rows stand where the last layout put them, the form's top at the vertical offset.
    const int position = -m_form.VerticalOffset();
    const int top = row->GetTop() + position;
    const int page = VisibleArea().Height();
    // At scroll position 100 with a page of 200, a row at 280 of height 40 ends at 320, past 300,
    // so the form scrolls to 120. The min shows the top of a row taller than the page.
    if (top < position)
        ScrollVerticallyTo(top);
    else if (top + row->GetHeight() > position + page)
        ScrollVerticallyTo(std::min(top, top + row->GetHeight() - page));
}
