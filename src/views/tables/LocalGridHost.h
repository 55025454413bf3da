#pragma once

// A stand-in for the shared grid host windows until they join this branch: the child window that
// shows one table grid and the strip of push buttons under it. Kept in this one file pair so that the
// views switch to the shared hosts by changing the aliases in ViewTable.h.

#include "grid/table/TableGrid.h"
#include "platform/controls/Button.h"
#include "visual/WndImpl.h"

#include <memory>
#include <string>
#include <vector>

// The selected row of a grid window changed: first parameter the window's id, second the row's id or 0.
// Sent to the parent.
inline constexpr unsigned UM_LOCAL_GRID_SELCHANGE = 0x410;

struct LocalStripButton {
    int id = 0;
    std::u16string caption;
    bool needsSelection = false;
};

// Push buttons along the bottom 50 pixels, 110 by 30, 120 pixels apart from x = 10.
class CLocalButtonStrip {
public:
    static constexpr int kHeight = 50;

    explicit CLocalButtonStrip(std::vector<LocalStripButton> buttons) : m_specs(std::move(buttons)) {}
    void Create(platform::Window& parent);
    void Place(const platform::Rect& client);
    void Paint(platform::Canvas& canvas) const;
    void SetSelectionPresent(bool present);
    platform::Button* Find(int id) const;

private:
    std::vector<LocalStripButton> m_specs;
    std::vector<std::unique_ptr<platform::Button>> m_buttons;
    platform::Rect m_area;
    bool m_selectionPresent = false;
};

// A child window filled by one table grid: paint, pointer, mouse, wheel, Up and Down, scroll bars and
// the drag timer go to the grid; selection changes go to the parent.
class CLocalGridWindow : public CWndImpl {
public:
    static constexpr int kDragTimer = 1;

    CLocalGridWindow() : m_grid(this) {}
    ~CLocalGridWindow() override { Destroy(); }

    bool Create(platform::Window& parent, const platform::Rect& rect, int id);
    template <class Fill> void Refill(Fill fill) {
        m_grid.Drawer().Clear();
        fill(m_grid.Drawer());
        SelectionChanged();
        Invalidate();
    }
    CTableGrid& Grid() { return m_grid; }
    tableRow* SelectedRow() const { return m_grid.SelectedRow(); }

protected:
    void OnCreate() override;
    void OnDestroy() override { KillTimer(kDragTimer); }
    void OnSize(int width, int height) override;
    void OnPaint(platform::Canvas& canvas) override { m_grid.Paint(canvas); }
    bool OnMouse(const platform::MouseEvent& event) override;
    bool OnKey(const platform::KeyEvent& event) override;
    void OnTimer(int id) override;
    void OnScroll(const platform::ScrollEvent& event) override;
    std::intptr_t OnMessage(unsigned message, std::intptr_t first, std::intptr_t second) override;

private:
    void SelectionChanged();

    CTableGrid m_grid;
    const tableRow* m_reportedRow = nullptr;
};
