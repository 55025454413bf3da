// SPDX-License-Identifier: GPL-3.0-or-later
#include "grid/IDrawer.h"
#include "visual/Wnd.h"

// Passes a drawer's messages to its owner window; without an owner, a send returns 0 and a post
// false.
std::intptr_t CDrawer::ForwardSend(unsigned message, std::intptr_t wParam, std::intptr_t lParam) {
    return m_owner ? m_owner->SendMsg(message, wParam, lParam) : 0;
}

bool CDrawer::ForwardPost(unsigned message, std::intptr_t wParam, std::intptr_t lParam) {
    return m_owner && m_owner->PostMsg(message, wParam, lParam);
}
