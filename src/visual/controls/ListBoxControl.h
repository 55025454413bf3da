// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "visual/controls/CommonControl.h"
#include "visual/controls/Control.h"
#include "visual/controls/ListState.h"

// "list_box": a list whose value is a list state (entries and the selected entry's text).
class CListBoxControl : public CCommonListBox, public CControl {
public:
    CListBoxControl(std::u16string name, std::u16string value, ControlAttributes attributes);

    bool Create(int x, int y, int width, int height, int style, const std::u16string& text,
                platform::Window* parent, int id) override;
    // Stores the list state and shows it.
    void SetValue(const std::u16string& value) override;
    bool IsEnabled() override { return true; }

protected:
    bool OnMouse(const platform::MouseEvent& event) override;
    bool OnKey(const platform::KeyEvent& event) override;

private:
    // The first list state, from the "ListString" attributes: every entry committed, none selected.
    ListState InitialState() const;
    void Fill();
    // The selected item becomes the state's selected entry.
    void TakeSelection();
};
