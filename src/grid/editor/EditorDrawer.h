// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "grid/IDrawer.h"
#include "grid/editor/EditorItem.h"

#include <chrono>
#include <memory>
#include <string>
#include <vector>

// The editor form: a vertical list of drawn rows, one of which may have the keyboard focus. The
// hosting window lays it out at its client width whenever the rows or the width change, paints it,
// and forwards mouse events and keys.
class CEditorDrawer : public CDrawer {
public:
    explicit CEditorDrawer(IWnd* owner = nullptr);

    bool IsKind(int kind) const override { return kind == DRAWER_EDITOR; }
    void Draw(DrawDevice& device, int left, int top, int right, int bottom) override;

    // Appends a row (rows are added in display order) and returns it.
    template <class Row> Row* AddItem(std::unique_ptr<Row> row) {
        Row* added = row.get();
        m_items.push_back(std::move(row));
        return added;
    }
    // Sizes the rows for the width and places them from the vertical offset down.
    void LayoutItems(int width);
    void FocusAt(int y);
    // Value and caption of the last row with that id; empty when there is none.
    std::u16string ItemValue(int id) const;
    std::u16string ItemCaption(int id) const;
    void ClearItems();

    // Gives the row the focus; nullptr leaves no row focused.
    void Focus(CEditorItem* row) { MoveFocus(row); }
    bool HandleKey(int key, int modifiers, char16_t character = 0);
    void FocusNext();
    void FocusPrevious();

    // Passes a mouse event on as the form does: a button press first focuses the row under the point
    // (a text cell keeps the press: gaining the focus selected its content), moves reach the focused
    // row at most once per 20 milliseconds. Returns whether a row handled it;
    // an unhandled wheel event is the host's to scroll.
    bool ForwardMouse(int event, int x, int y, int extra);

    // The scroll position, as minus the number of pixels scrolled; the rows move with it.
    void SetVerticalOffset(int offset);
    int VerticalOffset() const { return m_verticalOffset; }
    int TotalHeight() const { return m_totalHeight; }
    CEditorItem* FocusedItem() const { return m_focused; }
    const std::vector<std::unique_ptr<CEditorItem>>& Items() const { return m_items; }

private:
    void MoveFocus(CEditorItem* row);
    void PlaceItems();
    const CEditorItem* LastWithId(int id) const;

    int m_verticalOffset = 0;
    int m_totalHeight = 0;
    std::vector<std::unique_ptr<CEditorItem>> m_items;
    CEditorItem* m_focused = nullptr;
    std::chrono::steady_clock::time_point m_lastMove{};
};
