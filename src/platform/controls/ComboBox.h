// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/controls/NativeControl.h"

#include <string>

namespace platform {

constexpr unsigned CBS_DROPDOWN = 0x2;     // an edit part with a list
constexpr unsigned CBS_DROPDOWNLIST = 0x3; // a list without free text
constexpr unsigned CBS_SORT = 0x100;       // items kept in order of their text

// A drop-down list. The user's choice of an item notifies the parent with CN_SELCHANGE, the user's typing
// in the edit part with CN_EDITCHANGE; changes made by the program notify nothing.
class ComboBox : public NativeControl {
public:
    bool Create(Window& parent, const Rect& rect, int id, unsigned style);

    bool IsDropDownList() const { return m_dropDownList; }
    // Appends (or, sorted, inserts in order) an item; returns its index.
    int AddString(const std::u16string& text);
    int GetCount() const;
    std::u16string GetItemText(int index) const;
    // -1: no selection.
    int GetCurSel() const;
    void SetCurSel(int index);
    // Selects the first item whose text begins with the prefix, ignoring case; returns it or -1.
    int SelectString(const std::u16string& prefix);
    // The text of the edit part, or of the selected item of a drop-down list.
    std::u16string GetText() const;
    void SetEditText(const std::u16string& text);

protected:
    virtual void OnSelChange() { NotifyParent(CN_SELCHANGE); }
    virtual void OnEditChange() { NotifyParent(CN_EDITCHANGE); }

private:
    bool m_dropDownList = false;
    bool m_sorted = false;
};

} // namespace platform
