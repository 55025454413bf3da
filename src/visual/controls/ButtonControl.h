// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "visual/controls/CommonControl.h"
#include "visual/controls/Control.h"

// "button": a push button whose value is "button_down", "button_up" or "button_disable".
class CButtonControl : public CCommonButton, public CControl {
public:
    // Stores the value only; Create shows it.
    CButtonControl(std::u16string name, std::u16string value, ControlAttributes attributes);

    // Answers false without a parent or when the platform cannot create the button.
    bool Create(int x, int y, int width, int height, int style, const std::u16string& text,
                platform::Window* parent, int id) override;
    // Does not notify the parent.
    void SetValue(const std::u16string& value) override;

protected:
    bool OnMouse(const platform::MouseEvent& event) override;

private:
    // SetValue plus the notification, for changes the user makes.
    void Change(const char16_t* value);

    // True from a press on the button until its release.
    bool m_held = false;
};
