// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/Geometry.h"
#include "platform/controls/Button.h"

#include <memory>
#include <string>
#include <vector>

namespace platform {
class Canvas;
class Window;
} // namespace platform

// One push button of a strip: its command id, its caption, and whether it acts on a selection (a row
// or a card), so that it is enabled only while there is one.
struct StripButton {
    int id = 0;
    std::u16string caption;
    bool needsSelection = false;
};

// The strip of push buttons along the bottom of a view: 50 pixels high, the buttons 110 by 30 in the
// given order from the left, 120 pixels apart. Without buttons it takes no room.
class CButtonStrip {
public:
    static constexpr int kHeight = 50;
    static constexpr int kButtonWidth = 110;
    static constexpr int kButtonHeight = 30;
    static constexpr int kPitch = 120;
    static constexpr int kMargin = 10;

    explicit CButtonStrip(std::vector<StripButton> buttons = {});

    // Creates the buttons in the window (they report to it with WM_COMMAND), disabled when they need
    // a selection.
    void Create(platform::Window& parent);
    // Places the strip along the bottom of the client rectangle and the buttons on it.
    void Place(const platform::Rect& client);
    int Height() const { return m_entries.empty() ? 0 : kHeight; }
    // A black line along the top, right and bottom edges over the button face.
    void Paint(platform::Canvas& canvas) const;

    void SetSelectionPresent(bool present);
    // The strip's button with the id; nullptr when it has none.
    platform::Button* Find(int id) const;

private:
    std::vector<StripButton> m_entries;
    std::vector<std::unique_ptr<platform::Button>> m_buttons;
    platform::Rect m_area;
    bool m_selectionPresent = false;
};
