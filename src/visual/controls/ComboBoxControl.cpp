// SPDX-License-Identifier: GPL-3.0-or-later
#include "visual/controls/ComboBoxControl.h"

// Fills a platform combo box from the attribute list and follows what the user picks or types.
// Those two events store the text in m_value and then notify the parent, whereas SetValue changes
// only what is shown.
CComboBoxControl::CComboBoxControl(std::u16string name, std::u16string value, ControlAttributes attributes)
    : CControl(*this, std::move(name), std::move(value), std::move(attributes)) {}

bool CComboBoxControl::Create(int x, int y, int width, int height, int style, const std::u16string& /*text*/,
                              platform::Window* parent, int id) {
    if (!parent || !ComboBox::Create(*parent, platform::RectOfSize(x, y, width, height), id,
                                     platform::WS_VISIBLE | static_cast<unsigned>(style)))
        return false;
    Attach();
    bool selected = false;
    for (const auto& [key, item] : Attributes()) {
        if (key != u"ComboString")
            continue;
        // The position comes from AddString, not from a counter, because a sorted list may place
        // the item elsewhere.
        const int index = AddString(item);
        if (item == m_value) {
            SetCurSel(index);
            selected = true;
        }
    }
    // A value matching no item can still be shown in an edit field; a pure drop-down list has none
    // and stays without a selection.
    if (!selected && !IsDropDownList())
        SetEditText(m_value);
    return true;
}

void CComboBoxControl::SetValue(const std::u16string& value) {
    if (IsDropDownList())
        SelectString(value);
    else
        SetEditText(value);
}

void CComboBoxControl::OnSelChange() {
    // Read from the list, since the edit text may still be the old one at this point.
    m_value = GetItemText(GetCurSel());
    NotifyChange();
}

void CComboBoxControl::OnEditChange() {
    m_value = GetText();
    NotifyChange();
}
