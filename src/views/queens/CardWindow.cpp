// SPDX-License-Identifier: GPL-3.0-or-later
#include "views/queens/CardWindow.h"

#include "platform/Messages.h"
#include "platform/Pointer.h"

// Shows cards in a scrolled window with a strip of buttons, handing width, scroll offsets, mouse
// and keys to m_cards and repainting when it answers true. Pointer input passes through CardMouse,
// which turns window coordinates into those of the visible area. The strip is told whether a card
// is selected, on creation and after each press on the cards. While a card's button is held, a
// timer watches for the pointer leaving the window.
CCardWindow::CCardWindow(std::vector<StripButton> buttons)
    : CScrolledDrawerWindow(BAR_VERTICAL | BAR_HORIZONTAL, std::move(buttons)), m_cards(this) {}

CCardWindow::~CCardWindow() {
    Destroy();
}

platform::Size CCardWindow::LayoutAt(int width) {
    m_cards.SetCardsWidth(width);
    return {m_cards.CardsWidth(), m_cards.CardsHeight()};
}

void CCardWindow::ShowFrom(int x, int y) {
    // Offsets run against the scroll position: showing from (0, 120) sets them to (0, -120), which
    // moves the cards up.
    m_cards.SetOffsets(-x, -y);
}

void CCardWindow::OnCreate() {
    CScrolledDrawerWindow::OnCreate();
    Strip().SetSelectionPresent(m_cards.Selected() >= 0);
}

void CCardWindow::OnDestroy() {
    KillTimer(kPointerTimer);
}

void CCardWindow::CardMouse(unsigned kind, int x, int y) {
    const platform::Rect visible = VisibleArea();
    // With the visible area starting at x 40, a press at 100 reaches the cards as 60. The cards
    // are asked first, so they see a press too, which repaints whatever they answer.
    if (m_cards.CardMouse(static_cast<int>(kind), x - visible.left, y - visible.top) ||
        kind == platform::WM_LBUTTONDOWN)
        Invalidate();
}

bool CCardWindow::OnMouse(const platform::MouseEvent& event) {
    const bool inCards = VisibleArea().Contains({event.x, event.y});
    switch (event.kind) {
    case platform::WM_SETCURSOR:
        platform::SetPointer(platform::Pointer::Arrow);
        return true;
    case platform::WM_LBUTTONDOWN:
        SetFocus();
        if (inCards) {
            CardMouse(event.kind, event.x, event.y);
            // Read after the cards have handled the press, since that may change the selection.
            Strip().SetSelectionPresent(m_cards.Selected() >= 0);
        }
        // Watched only while a button is held: a window at rest keeps no timer running.
        if (m_cards.ButtonPressed())
            SetTimer(kPointerTimer, kPointerTickMs);
        return true;
    case platform::WM_LBUTTONUP:
    case platform::WM_MOUSEMOVE:
        // Over the strip the pointer has left the cards.
        CardMouse(inCards ? event.kind : platform::WM_MOUSELEAVE, event.x, event.y);
        return true;
    case platform::WM_MOUSELEAVE:
        // The toolkit may report a leave while the pointer stays (it does on a press).
        if (!PointerInside())
            CardMouse(event.kind, event.x, event.y);
        return true;
    case platform::WM_MOUSEWHEEL:
        WheelScroll(event.wheelDelta);
        return true;
    default:
        return false;
    }
}

bool CCardWindow::OnKey(const platform::KeyEvent& event) {
    if (event.kind != platform::WM_KEYDOWN || !m_cards.CardKey(event.key, static_cast<int>(event.modifiers)))
        return false;
    Invalidate();
    return true;
}

void CCardWindow::OnTimer(int id) {
    if (id != kPointerTimer)
        return;
    if (!PointerInside())
        CardMouse(platform::WM_MOUSELEAVE, -1, -1);
    // Checked after the leave above, which may have released the button. The first tick that finds
    // none held stops the timer.
    if (!m_cards.ButtonPressed())
        KillTimer(kPointerTimer);
}

bool CCardWindow::PointerInside() const {
    return GetClientRect().Contains(ScreenToClient(platform::GetPointerPosition()));
}
