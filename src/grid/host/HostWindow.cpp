// SPDX-License-Identifier: GPL-3.0-or-later
#include "grid/host/HostWindow.h"

#include "grid/GridMessages.h"
#include "platform/Canvas.h"
#include "platform/Messages.h"
#include "platform/SystemColors.h"
#include "platform/controls/NativeControl.h"

#include <algorithm>

// Divides a child window into content at the top, an optional band for the owner's controls and a
// button strip at the bottom, and passes messages from all of them to the parent. Derived classes
// supply LayoutContent and PaintContent and take their space from ContentArea. A change of size or
// band height runs the layout again before repainting.
CHostWindow::CHostWindow(std::vector<StripButton> buttons) : m_strip(std::move(buttons)) {}

bool CHostWindow::Create(platform::Window& parent, const platform::Rect& rect, int id) {
    platform::WindowParams params;
    params.parent = &parent;
    params.style = platform::WS_CHILD | platform::WS_VISIBLE;
    params.rect = rect;
    params.id = id;
    return platform::Window::Create(params);
}

platform::Rect CHostWindow::ContentArea() const {
    platform::Rect area = GetClientRect();
    // A client height of 300 with a strip of 30 and a band of 40 leaves 230 for the content. The
    // max makes the area empty, not negative, in a window too small for both.
    area.bottom = std::max(area.top, area.bottom - m_strip.Height() - m_bandHeight);
    return area;
}

void CHostWindow::SetBandHeight(int height) {
    m_bandHeight = std::max(0, height);
    LayoutContent();
    Invalidate();
}

platform::Rect CHostWindow::BandArea() const {
    const platform::Rect content = ContentArea();
    const platform::Rect client = GetClientRect();
    // With the same numbers the band runs from 230 to 270, right above the strip.
    return {client.left, content.bottom, client.right,
            std::max(content.bottom, client.bottom - m_strip.Height())};
}

void CHostWindow::OnCreate() {
    // The strip is created and placed before the layout, which subtracts its height.
    m_strip.Create(*this);
    m_strip.Place(GetClientRect());
    LayoutContent();
}

void CHostWindow::OnSize(int, int) {
    m_strip.Place(GetClientRect());
    LayoutContent();
    Invalidate();
}

void CHostWindow::OnPaint(platform::Canvas& canvas) {
    PaintContent(canvas);
    if (m_bandHeight > 0)
        canvas.FillRect(BandArea(), platform::GetSysColor(platform::COLOR_BTNFACE));
    m_strip.Paint(canvas);
}

void CHostWindow::OnCommand(int id, int code, platform::Window* from) {
    // A strip button's other notifications end here; only a click is passed on.
    if (m_strip.Find(id)) {
        if (code == platform::CN_CLICKED)
            PostToParent(UM_BUTTON_PRESSED, id, 0);
        return;
    }
    // A control of the owner's band.
    SendToParent(platform::WM_COMMAND, platform::MakeParam(id, code), reinterpret_cast<std::intptr_t>(from));
}

std::intptr_t CHostWindow::OnMessage(unsigned message, std::intptr_t first, std::intptr_t second) {
    switch (message) {
    case UM_BUTTON_PRESSED:
    case UM_GRID_DBLCLK: // from a grid window of the band, as from any drawn surface: posted on
        PostToParent(message, first, second);
        return 0;
    // These are sent, not posted, so the parent has handled the change before the sender goes on,
    // and its result is returned.
    case UM_GRID_SELCHANGE:
    case UM_GRID_CELL_CHANGED:
        return SendToParent(message, first, second);
    case UM_STRIP_KEY:
        return OnStripKey(platform::LowWord(second), static_cast<int>(first), platform::HighWord(second)) ? 1
                                                                                                          : 0;
    default:
        return CWndImpl::OnMessage(message, first, second);
    }
}

std::intptr_t CHostWindow::SendToParent(unsigned message, std::intptr_t first, std::intptr_t second) {
    platform::Window* parent = GetParent();
    // Without a parent nothing is sent and the result is 0.
    return parent ? parent->SendMsg(message, first, second) : 0;
}

void CHostWindow::PostToParent(unsigned message, std::intptr_t first, std::intptr_t second) {
    if (platform::Window* parent = GetParent())
        parent->PostMsg(message, first, second);
}
