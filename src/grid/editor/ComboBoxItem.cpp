// SPDX-License-Identifier: GPL-3.0-or-later
#include "grid/editor/ComboBoxItem.h"

// Wraps a CComboBoxDraw in an edit row and passes the choice calls on to it, keeping no list state
// of its own.
CComboBoxItem::CComboBoxItem(std::u16string caption, int id)
    : CEditItem(std::move(caption), id, EDIT_LIST, std::make_unique<CComboBoxDraw>()) {}

// The cast relies on Control() returning the list given to the constructor.
CComboBoxDraw& CComboBoxItem::List() const {
    return static_cast<CComboBoxDraw&>(Control());
}

void CComboBoxItem::AddChoice(int key, const std::u16string& text) {
    List().AddChoice(key, text);
}

void CComboBoxItem::AddFirstChoice(const std::u16string& text) {
    List().AddFirstChoice(text);
}

void CComboBoxItem::SelectChoice(int key) {
    List().SelectChoice(key);
}
