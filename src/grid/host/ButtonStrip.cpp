// SPDX-License-Identifier: GPL-3.0-or-later
#include "grid/host/ButtonStrip.h"

#include "grid/GridMessages.h"
#include "platform/Canvas.h"
#include "platform/SystemColors.h"

namespace {

// A strip button as the keyboard meets it: Enter presses it like Space, and Tab and Escape go to the
// host first, which may walk the focus on through its own surface.
class CStripButton final : public platform::Button {
protected:
    bool OnKey(const platform::KeyEvent& event) override {
        // Only the key going down counts, so one stroke does not act twice.
        if (event.kind != platform::WM_KEYDOWN)
            return false;
        if (event.key == platform::VK_RETURN) {
            // Takes the button's own click path, so Enter has the same effect as a click.
            OnClicked();
            return true;
        }
        if (event.key != platform::VK_TAB && event.key != platform::VK_ESCAPE)
            return false;
        platform::Window* host = GetParent();
        // The button's id travels with the modifiers, so the host can tell where the focus is and
        // which way to go. A nonzero answer means that it used the key; otherwise, or without a
        // parent, the key counts as not handled.
        return host && host->SendMsg(UM_STRIP_KEY, static_cast<std::intptr_t>(event.key),
                                     platform::MakeParam(GetId(), static_cast<int>(event.modifiers))) != 0;
    }
};

} // namespace

CButtonStrip::CButtonStrip(std::vector<StripButton> buttons) : m_entries(std::move(buttons)) {}

// Drops earlier buttons, so it can be called again. Buttons are made in the order of m_entries,
// and the other methods rely on the same index meaning the same button in both lists.
void CButtonStrip::Create(platform::Window& parent) {
    m_buttons.clear();
    for (const StripButton& entry : m_entries) {
        std::unique_ptr<platform::Button> button = std::make_unique<CStripButton>();
        button->Create(parent, {}, entry.id, platform::BS_PUSHBUTTON, entry.caption);
        // Uses the remembered state, so a selection reported before the buttons existed still
        // counts.
        button->Enable(!entry.needsSelection || m_selectionPresent);
        m_buttons.push_back(std::move(button));
    }
}

// In a client area of 800 by 600 the strip covers 550 to 600, with the buttons at top 560 and left
// 10, 130, 250 and so on. Must run again when the client area changes, since Paint uses the stored
// area.
void CButtonStrip::Place(const platform::Rect& client) {
    m_area = {client.left, client.bottom - Height(), client.right, client.bottom};
    for (std::size_t i = 0; i < m_buttons.size(); ++i)
        m_buttons[i]->Move(platform::RectOfSize(client.left + kMargin + kPitch * static_cast<int>(i),
                                                client.bottom - kHeight + kMargin, kButtonWidth,
                                                kButtonHeight));
}

void CButtonStrip::Paint(platform::Canvas& canvas) const {
    // The area is empty before the first Place, and also for a strip without buttons, whose height
    // is 0.
    if (m_area.IsEmpty())
        return;
    canvas.FillRect(m_area, platform::GetSysColor(platform::COLOR_BTNFACE));
    canvas.SetPen({platform::Rgb(0, 0, 0)});
    canvas.MoveTo(m_area.left, m_area.top);
    canvas.LineTo(m_area.right - 1, m_area.top);
    canvas.LineTo(m_area.right - 1, m_area.bottom - 1);
    canvas.LineTo(m_area.left - 1, m_area.bottom - 1);
}

// The state is stored even when there are no buttons yet, for Create to apply. Buttons that need
// no selection are left as they are.
void CButtonStrip::SetSelectionPresent(bool present) {
    m_selectionPresent = present;
    for (std::size_t i = 0; i < m_buttons.size(); ++i)
        if (m_entries[i].needsSelection)
            m_buttons[i]->Enable(present);
}

// Finds nothing before Create. The strip keeps ownership, so the pointer is good only until the
// buttons are created again or the strip goes away.
platform::Button* CButtonStrip::Find(int id) const {
    for (std::size_t i = 0; i < m_buttons.size(); ++i)
        if (m_entries[i].id == id)
            return m_buttons[i].get();
    return nullptr;
}
