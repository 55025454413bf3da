// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/Canvas.h"
#include "platform/controls/NativeControl.h"
#include "platform/controls/OwnerDraw.h"

#include <string>

namespace platform {

constexpr unsigned BS_PUSHBUTTON = 0x0;
constexpr unsigned BS_DEFPUSHBUTTON = 0x1; // the default button of its window
constexpr unsigned BS_OWNERDRAW = 0xB;     // drawn by OnDrawItem

// A push button, plain or owner-drawn. A click notifies the parent with CN_CLICKED.
class Button : public NativeControl {
public:
    bool Create(Window& parent, const Rect& rect, int id, unsigned style, const std::u16string& caption);

    // The button's caption (not the window caption).
    std::u16string GetText() const;
    void SetText(const std::u16string& caption);
    // Shows the button pressed or released.
    void SetPressed(bool pressed);
    bool IsPressed() const;

protected:
    virtual void OnClicked() { NotifyParent(CN_CLICKED); }
    // Draws an owner-drawn button; item.selected is the pressed look.
    virtual void OnDrawItem(Canvas& /*canvas*/, const DrawItem& /*item*/) {}

private:
    friend class DrawnButton;
};

} // namespace platform
