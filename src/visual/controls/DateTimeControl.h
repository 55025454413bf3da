// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "visual/controls/CommonControl.h"
#include "visual/controls/Control.h"

// "date_ctrl": a date picker whose value is the picked day as "%d.%m.%Y". At creation it reports the
// description's value although the picker shows today.
class CDateTimeControl : public CCommonDateTimeCtrl, public CControl {
public:
    CDateTimeControl(std::u16string name, std::u16string value, ControlAttributes attributes);

    bool Create(int x, int y, int width, int height, int style, const std::u16string& text,
                platform::Window* parent, int id) override;
    void SetValue(const std::u16string&) override {}
    bool IsEnabled() override { return true; }

protected:
    void OnDateChange() override;
    bool OnKey(const platform::KeyEvent& event) override;
};
