// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/controls/NativeControl.h"

#include <string>

namespace platform {

// A row of tabs. A change of the current tab by the user notifies the parent with CN_SELCHANGE.
class TabControl : public NativeControl {
public:
    bool Create(Window& parent, const Rect& rect, int id, unsigned style);

    // Inserts a tab before the index (at the end when beyond); returns its index.
    int InsertItem(int index, const std::u16string& text);
    void DeleteAllItems();
    int GetItemCount() const;
    std::u16string GetItemText(int index) const;
    // Where the tab lies in the control's client area.
    Rect GetItemRect(int index) const;
    // -1 when there is no tab.
    int GetCurSel() const;
    void SetCurSel(int index);

protected:
    virtual void OnSelChange() { NotifyParent(CN_SELCHANGE); }
};

} // namespace platform
