// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "grid/editor/ComboBoxDraw.h"
#include "grid/editor/EditItem.h"

// An editable row holding a list of keyed choices; its value is the selected key.
class CComboBoxItem : public CEditItem {
public:
    CComboBoxItem(std::u16string caption, int id);

    void AddChoice(int key, const std::u16string& text);
    // Puts a choice with key 0 before all others.
    void AddFirstChoice(const std::u16string& text);
    // Selects the first choice with that key; nothing when no choice has it.
    void SelectChoice(int key);

    CComboBoxDraw& List() const;
};
