// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "visual/controls/CommonControl.h"
#include "visual/controls/Control.h"
#include "visual/controls/Validate.h"

#include <vector>

// "edit": a one-line field whose value is its text. Typed characters pass the "SymbolValid" and
// "ValueValid" validators (any one accepting is enough) or are dropped.
class CEditControl : public CCommonEdit, public CControl {
public:
    CEditControl(std::u16string name, std::u16string value, ControlAttributes attributes);

    bool Create(int x, int y, int width, int height, int style, const std::u16string& text,
                platform::Window* parent, int id) override;
    // Shows the text; the stored value stays.
    void SetValue(const std::u16string& value) override;

protected:
    bool OnKey(const platform::KeyEvent& event) override;
    // The field's creation style beyond the common one.
    virtual unsigned FieldStyle() const { return 0; }
    // One typed character, from the keyboard or fed by a paste.
    virtual void TypeCharacter(char16_t c);
    // The field's text with the current selection replaced by the character.
    std::u16string Candidate(char16_t c) const;
    // The value becomes the field's text, and the parent hears of it.
    void TakeFieldText();

private:
    std::vector<Owned<IValidate>> m_validators;
};

// "edit_number": as "edit", and the field takes digits only.
class CEditNumberControl : public CEditControl {
public:
    using CEditControl::CEditControl;

protected:
    unsigned FieldStyle() const override { return platform::ES_NUMBER; }
};
