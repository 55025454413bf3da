// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "grid/host/HostWindow.h"
#include "grid/table/TableGrid.h"

// A child window filled by one table grid (above its button strip, when it has one): paints it, gives
// it the pointer, the mouse, the wheel, Up and Down, the scroll bars and the 10-millisecond timer of a
// border drag. The parent hears of the selection (UM_GRID_SELCHANGE, sent) and of a double-clicked row
// (UM_GRID_DBLCLK, posted); strip buttons that need a selection are enabled only while a row is
// selected.
class CGridWindow : public CHostWindow {
public:
    static constexpr int kDragTimer = 1;
    static constexpr int kDragTickMs = 10;

    explicit CGridWindow(std::vector<StripButton> buttons = {});
    ~CGridWindow() override;

    // Refills the table: clears it (no row stays selected), lets fill add the columns and rows, widens
    // the columns the user did not size to their content, then repaints. fill(CTableDrawer&) follows
    // the grid's order: columns, LayoutColumns, rows, sort.
    template <class Fill> void Refill(Fill fill) {
        m_grid.Drawer().Clear();
        fill(m_grid.Drawer());
        m_grid.Drawer().FitColumnsToContent();
        SelectionChanged();
        Invalidate();
    }

    CTableGrid& Grid() { return m_grid; }
    tableRow* SelectedRow() const { return m_grid.SelectedRow(); }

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

private:
    void ButtonDown(platform::Point point);
    void DoubleClick(platform::Point point);
    // Tells the parent and the strip when the selected row is no longer the one they know.
    void SelectionChanged();

    CTableGrid m_grid;
    const tableRow* m_reportedRow = nullptr;
};
