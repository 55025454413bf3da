// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "visual/controls/CommonControl.h"
#include "visual/controls/Control.h"

// "check_box": an owner-drawn check box whose value is "checked" or "unchecked".
class CCheckBoxControl : public CCommonButton, public CControl {
public:
    // The value is kept as given; no window exists until Create.
    CCheckBoxControl(std::u16string name, std::u16string value, ControlAttributes attributes);

    // Adds the owner-draw style to the caller's, which OnDrawItem depends on.
    bool Create(int x, int y, int width, int height, int style, const std::u16string& text,
                platform::Window* parent, int id) override;
    // Takes any text unchecked and does not notify the parent.
    void SetValue(const std::u16string& value) override;

protected:
    // Toggles on the press, not on the release.
    bool OnMouse(const platform::MouseEvent& event) override;
    bool OnKey(const platform::KeyEvent& event) override;
    void OnDrawItem(platform::Canvas& canvas, const platform::DrawItem& item) override;

private:
    // For user input: flips the value and notifies the parent.
    void Toggle();
};
