// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/controls/Button.h"
#include "platform/controls/ComboBox.h"
#include "platform/controls/DatePicker.h"
#include "platform/controls/Edit.h"
#include "platform/controls/ListBox.h"
#include "visual/controls/Control.h"

#include <cstdint>

// Reports key presses to a parent window: Tab as UM_TAB_PRESSED (sent, with this part as the sender),
// any other key as UM_KEY_PRESSED (posted).
class CCommonControl {
public:
    void ReportKey(platform::Window* parent, int virtualKey);

protected:
    ~CCommonControl() = default;
};

// A platform control that lets the platform handle each key press first and then reports it.
template <class Native> class TCommonControl : public Native, public CCommonControl {
protected:
    bool OnKey(const platform::KeyEvent& event) override {
        if (event.kind != platform::WM_KEYDOWN)
            return false;
        this->DefaultKey();
        ReportKey(this->GetParent(), event.key);
        return true;
    }
};

class CCommonButton : public TCommonControl<platform::Button> {};
class CCommonEdit : public TCommonControl<platform::Edit> {};
class CCommonCombobox : public TCommonControl<platform::ComboBox> {};
class CCommonListBox : public TCommonControl<platform::ListBox> {};
class CCommonDateTimeCtrl : public TCommonControl<platform::DatePicker> {};

// The sender a control names in UM_TAB_PRESSED (its CCommonControl part), so that a panel can find the
// control that reported Tab; 0 for a control that reports no keys.
inline std::intptr_t TabSenderOf(IControl* control) {
    return reinterpret_cast<std::intptr_t>(dynamic_cast<CCommonControl*>(control));
}
