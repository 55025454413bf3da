// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "lineage/pages/DialogWnd.h"
#include "lineage/tree/LineageTreeDrawer.h"
#include "platform/controls/ScrollBar.h"
#include "visual/WndAdapter.h"

// The lineage page: the queen bee shown, her mother and her daughters, drawn by CLineageTreeDrawer over a
// vertical scroll bar. A click on a box selects it and tells the dialog that queen bee's id.
class CLineagePage : public CDialogWnd {
public:
    // The notification code the dialog hears (WM_NOTIFY, second parameter the queen bee's id).
    static constexpr int kNodeClicked = 1;
    static constexpr int kLineStep = 5;
    static constexpr int kWheelStep = 30;

    CLineagePage() : CDialogWnd(Area::Left), m_adapter(*this), m_drawer(&m_adapter) {}

    bool Open(platform::Window& parent) override;
    void SetId(int id_queen_bee) override;
    // Keeps only the id of the selection.
    void SetParam(TreePick pick) override;

    CLineageTreeDrawer& Drawer() { return m_drawer; }
    platform::ScrollBar& Bar() { return m_bar; }
    // Where the tree is drawn: the page less its border and the bar.
    platform::Rect TreeArea() const;

protected:
    void PaintPage(platform::Canvas& canvas, const platform::Rect& area) override;
    bool OnMouse(const platform::MouseEvent& event) override;
    void OnScroll(const platform::ScrollEvent& event) override;
    std::intptr_t OnMessage(unsigned message, std::intptr_t first, std::intptr_t second) override;

private:
    // The page as the drawer's owner window.
    class Owner : public CWndAdapter {
    public:
        using CWndAdapter::CWndAdapter;
        ~Owner() override = default;
    };
    void Fill();
    // Shows the tree from the position (the bar clamps it): the drawer places its boxes there.
    void ScrollTo(int position);

    Owner m_adapter;
    CLineageTreeDrawer m_drawer;
    platform::ScrollBar m_bar;
};
