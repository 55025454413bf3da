// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/Canvas.h"
#include "platform/controls/NativeControl.h"
#include "platform/controls/OwnerDraw.h"

#include <cstdint>
#include <string>

namespace platform {

// List box styles, combined with WS_VISIBLE, WS_DISABLED, WS_BORDER and WS_VSCROLL.
constexpr unsigned LBS_NOTIFY = 0x1;          // selection changes and double-clicks notify the parent
constexpr unsigned LBS_SORT = 0x2;            // items kept in order of their text, ignoring case
constexpr unsigned LBS_OWNERDRAWFIXED = 0x10; // items of one height drawn by OnDrawItem

// A list of text items, each with a data value. With LBS_NOTIFY, a selection change by the user notifies
// the parent with CN_SELCHANGE and a double-click with CN_DBLCLK; changes made by the program notify
// nothing.
class ListBox : public NativeControl {
public:
    bool Create(Window& parent, const Rect& rect, int id, unsigned style);

    // Appends (or, sorted, inserts in order) an item; returns its index.
    int AddString(const std::u16string& text);
    // Inserts at the index (-1: at the end) whatever the sort style; returns the index.
    int InsertString(int index, const std::u16string& text);
    void DeleteString(int index);
    void ResetContent();
    int GetCount() const;
    std::u16string GetItemText(int index) const;
    void SetItemData(int index, std::intptr_t data);
    std::intptr_t GetItemData(int index) const;
    // -1: no selection.
    int GetCurSel() const;
    void SetCurSel(int index);
    // The item at a point of the client area; -1 below the last item.
    int ItemFromPoint(Point point) const;
    Rect GetItemRect(int index) const;
    void SetItemHeight(int height);

protected:
    virtual void OnSelChange() { NotifyParent(CN_SELCHANGE); }
    virtual void OnDoubleClick() { NotifyParent(CN_DBLCLK); }
    // Draws one item of an owner-drawn list.
    virtual void OnDrawItem(Canvas& /*canvas*/, const DrawItem& /*item*/) {}

private:
    friend class ListItemPainter;
    bool m_sorted = false;
    bool m_notify = false;
};

} // namespace platform
