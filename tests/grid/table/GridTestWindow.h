#pragma once

#include "grid/table/TableGrid.h"
#include "platform/Window.h"
#include "visual/Wnd.h"

#include <vector>

// A top-level window hosting one table grid filled with generated families, forwarding its events the
// way a table view does. Used by the grid's tests and for screenshots.
class CGridTestWindow : public platform::Window {
public:
    static constexpr int kDragTimer = 1;

    CGridTestWindow();
    ~CGridTestWindow() override;

    // Creates the window with a client area of the given size.
    void Open(int width, int height);
    // Refills the grid the way a view does: columns, rows, then a sort by the first column.
    void Fill(int rowCount);
    CTableGrid& Grid() { return m_grid; }
    std::vector<CTableHeader*>& Columns() { return m_columns; }
    // How often the grid asked, through its owner, for the pointer shape to be updated.
    int PointerRequests() const { return m_pointerRequests; }

protected:
    void OnCreate() override;
    void OnSize(int width, int height) override;
    void OnPaint(platform::Canvas& canvas) override;
    bool OnMouse(const platform::MouseEvent& event) override;
    bool OnKey(const platform::KeyEvent& event) override;
    void OnTimer(int id) override;
    void OnScroll(const platform::ScrollEvent& event) override;
    std::intptr_t OnMessage(unsigned message, std::intptr_t first, std::intptr_t second) override;

private:
    // The window as the grid's owner sees it.
    class Owner : public IWnd {
    public:
        explicit Owner(platform::Window& window) : m_window(window) {}
        void Release() override {}
        std::intptr_t SendMsg(unsigned message, std::intptr_t first, std::intptr_t second) override {
            return m_window.SendMsg(message, first, second);
        }
        bool PostMsg(unsigned message, std::intptr_t first, std::intptr_t second) override {
            return m_window.PostMsg(message, first, second);
        }
        void Invalidate() override { m_window.Invalidate(); }
        bool IsValid() override { return m_window.Exists(); }
        int GetId() override { return m_window.GetId(); }
        void Move(int left, int top, int width, int height) override {
            m_window.Move(platform::RectOfSize(left, top, width, height));
        }
        void SetFocus() override { m_window.SetFocus(); }

    private:
        platform::Window& m_window;
    };

    Owner m_owner;
    CTableGrid m_grid;
    std::vector<CTableHeader*> m_columns;
    int m_pointerRequests = 0;
};
