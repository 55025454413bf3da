// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "grid/host/HostWindow.h"
#include "grid/table/TableGrid.h"

#include <functional>

// A child window filled by one table grid (above its button strip, when it has one): paints it, gives
// it the pointer, the mouse, the wheel, the keys that move the selection (Up, Down, PageUp, PageDown,
// Home, End; the selected row is scrolled into view), the scroll bars and the 10-millisecond timer of
// a border drag. A click on a column header sorts by that column, the next click on it the other way
// round; the order chosen is kept for the table across runs ("table.xml"). The parent hears of the
// selection (UM_GRID_SELCHANGE, sent) and of a row opened by a double click or Enter (UM_GRID_DBLCLK,
// posted); strip buttons that need a selection are enabled only while a row is selected.
class CGridWindow : public CHostWindow {
public:
    static constexpr int kDragTimer = 1;
    static constexpr int kDragTickMs = 10;

    explicit CGridWindow(std::vector<StripButton> buttons = {});
    ~CGridWindow() override;

    // The table whose order the user's choice is kept under (a table is known by the id of its first
    // column, which no setting hides), and the column its rows are sorted by until the user chooses
    // (0: they stay as filled).
    void KeepOrderAs(int table, int defaultColumn);

    // Refills the table: clears it (no row stays selected), lets fill add the columns and rows, sorts
    // them as the user chose (or by the default column), widens the columns the user did not size to
    // their content, then repaints. fill(CTableDrawer&) follows the grid's order: columns,
    // LayoutColumns, rows.
    template <class Fill> void Refill(Fill fill) {
        m_grid.Drawer().Clear();
        fill(m_grid.Drawer());
        SortAsChosen();
        m_grid.Drawer().FitColumnsToContent();
        m_grid.Layout();
        SelectionChanged();
        Invalidate();
    }

    // Who shows the table's menu at a point of the screen: asked on a right press (after the row under it
    // is selected), the menu key or Shift+F10. Without one the grid has no menu.
    using MenuRequest = std::function<void(CGridWindow& grid, platform::Point screenPoint)>;
    void SetMenuRequest(MenuRequest request) { m_menuRequest = std::move(request); }

    CTableGrid& Grid() { return m_grid; }
    TableRow* SelectedRow() const { return m_grid.SelectedRow(); }

protected:
    void LayoutContent() override;
    void PaintContent(platform::Canvas& canvas) override;
    void OnCreate() override;
    void OnDestroy() override;
    bool OnMouse(const platform::MouseEvent& event) override;
    bool OnKey(const platform::KeyEvent& event) override;
    void OnTimer(int id) override;
    void OnScroll(const platform::ScrollEvent& event) override;
    std::intptr_t OnMessage(unsigned message, std::intptr_t first, std::intptr_t second) override;

    // A key that moves the selection; false for any other key.
    bool MoveSelection(int key);
    // Tells the parent and the strip when the selected row is no longer the one they know.
    void SelectionChanged();

private:
    void ButtonDown(platform::Point point);
    void DoubleClick(platform::Point point);
    void RightButtonDown(platform::Point point);
    // The menu from the keyboard: at the selected row, else at the top of the rows.
    void KeyboardMenu();
    // Sorts by the header's column: ascending, or the other way when it is the column sorted by now.
    void SortBy(const CTableHeader& header);
    void SortAsChosen();

    CTableGrid m_grid;
    const TableRow* m_reportedRow = nullptr;
    int m_orderTable = 0;
    int m_defaultSortColumn = 0;
    MenuRequest m_menuRequest;
};
