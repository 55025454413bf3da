// SPDX-License-Identifier: GPL-3.0-or-later
#include "visual/WndAdapter.h"

// Passes each interface call on to the referenced platform window, which the adapter does not own
// and which must outlive it. PlatformWindowOf goes the other way, from the interface back to that
// window.
std::intptr_t CWndAdapter::SendMsg(unsigned message, std::intptr_t first, std::intptr_t second) {
    return m_window.SendMsg(message, first, second);
}

bool CWndAdapter::PostMsg(unsigned message, std::intptr_t first, std::intptr_t second) {
    return m_window.PostMsg(message, first, second);
}

void CWndAdapter::Invalidate() {
    m_window.Invalidate();
}

bool CWndAdapter::IsValid() {
    return m_window.Exists();
}

int CWndAdapter::GetId() {
    return m_window.GetId();
}

void CWndAdapter::Move(int left, int top, int width, int height) {
    m_window.Move(platform::RectOfSize(left, top, width, height));
}

void CWndAdapter::SetFocus() {
    m_window.SetFocus();
}

platform::Window* PlatformWindowOf(IWnd* wnd) {
    // The cast gives nullptr for a null wnd as well as for another kind of IWnd.
    auto* adapter = dynamic_cast<CWndAdapter*>(wnd);
    return adapter ? &adapter->PlatformWindow() : nullptr;
}
