// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "visual/controls/CommonControl.h"
#include "visual/controls/Control.h"

// "combo_box": a drop-down list of the "ComboString" items; its value is the chosen or typed text.
class CComboBoxControl : public CCommonCombobox, public CControl {
public:
    CComboBoxControl(std::u16string name, std::u16string value, ControlAttributes attributes);

    bool Create(int x, int y, int width, int height, int style, const std::u16string& text,
                platform::Window* parent, int id) override;
    // Shows the text (selects the first item beginning with it); the stored value stays.
    void SetValue(const std::u16string& value) override;

protected:
    void OnSelChange() override;
    void OnEditChange() override;
};
