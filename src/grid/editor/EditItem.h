// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "grid/editor/DrawControl.h"
#include "grid/editor/EditorItem.h"

#include <memory>

// Control types of editable rows.
enum EditControlType : int {
    EDIT_NUMBER = 0,
    EDIT_REAL = 1,
    EDIT_TEXT = 2,
    EDIT_CHECKBOX = 3,
    EDIT_DATE = 4,
    EDIT_LIST = 5,
};

// What an editable row carries besides the common row fields.
struct editItem {
    int controlType = EDIT_TEXT;
    int labelWidth = 0;
    int labelHeight = 0;
    std::u16string initialValue;
    std::unique_ptr<CDrawControl> control;
};

// An editable row: the caption on an amber label in the left half, an in-place control in the right.
class CEditItem : public CEditorItem, protected editItem {
public:
    // The control is made from the type and gets the value as its value text; unknown types edit text.
    CEditItem(std::u16string caption, int id, int controlType, std::u16string value);

    void Measure() override;
    void Paint(DrawDevice& device) override;
    bool CanFocus() const override;
    void SetFocused(bool focused) override;
    bool OnKey(int key, int modifiers, char16_t character = 0) override;
    bool OnMouse(int event, int x, int y, int extra) override;
    std::u16string GetValue() const override;
    bool TakesFocusingPress() const override { return control->TakesFocusingPress(); }

    CDrawControl& Control() const { return *control; }
    int ControlType() const { return controlType; }

protected:
    // For rows whose control the subclass makes.
    CEditItem(std::u16string caption, int id, int controlType, std::unique_ptr<CDrawControl> madeControl);
};
