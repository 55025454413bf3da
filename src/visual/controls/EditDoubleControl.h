// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "visual/controls/EditControl.h"

// "edit_double": as "edit", for a non-negative number with at most two decimals, filtered as typed.
// Ctrl+V types the clipboard's text character by character.
class CEditDoubleControl : public CEditControl {
public:
    using CEditControl::CEditControl;

    // Whether a candidate text is a number being typed: digits with at most one "." and at most two
    // digits after it, and no leading "0" before anything but "." (a lone "0" is allowed).
    static bool IsNumberBeingTyped(const std::u16string& candidate);

protected:
    bool OnKey(const platform::KeyEvent& event) override;
    void TypeCharacter(char16_t c) override;
};
