// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "grid/host/ScrolledDrawerWindow.h"
#include "views/queens/InfoDrawer.h"

// A child window showing the cards of a queen bee view with a vertical and a horizontal scroll bar
// (shown while the cards overflow; cards never get narrower than 240 pixels) above an optional button
// strip. A left press takes the keyboard focus and selects the card under it; keys go to the selected
// card's button. A card's button, like the strip's, reaches the parent as UM_BUTTON_PRESSED (a card's
// with command id 0). Strip buttons that need a selection are enabled only while a card is selected.
class CCardWindow final : public CScrolledDrawerWindow {
public:
    // Checks, every 10 milliseconds while a card's button is held, whether the pointer left the window
    // without the toolkit saying so.
    static constexpr int kPointerTimer = 2;
    static constexpr int kPointerTickMs = 10;

    explicit CCardWindow(std::vector<StripButton> buttons = {});
    ~CCardWindow() override;

    CInfoDrawer& Cards() { return m_cards; }
    // Rebuilds the cards: no card stays selected; fill(CInfoDrawer&) adds them.
    template <class Fill> void Refill(Fill fill) {
        m_cards.ClearCards();
        fill(m_cards);
        Strip().SetSelectionPresent(false);
        // A view being activated has no window yet: its first paint lays the cards out.
        if (Exists())
            LayoutContent();
        Invalidate();
    }

protected:
    IDrawer& Content() override { return m_cards; }
    platform::Size LayoutAt(int width) override;
    void ShowFrom(int x, int y) override;

    void OnCreate() override;
    void OnDestroy() override;
    bool OnMouse(const platform::MouseEvent& event) override;
    bool OnKey(const platform::KeyEvent& event) override;
    void OnTimer(int id) override;

private:
    // Passes a mouse event to the cards in their drawing coordinates; repaints when one took it.
    void CardMouse(unsigned kind, int x, int y);
    bool PointerInside() const;

    CInfoDrawer m_cards;
};
