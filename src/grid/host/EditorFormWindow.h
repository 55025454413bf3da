// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "grid/editor/EditorDrawer.h"
#include "grid/host/ScrolledDrawerWindow.h"

// A child window showing one editor form with a vertical scroll bar (id 12327) above its button strip.
// The form is laid out at the visible width after every change; mouse events go to the form as its
// rows expect them (a press first focuses the row under it and takes the keyboard focus), a wheel
// that no row takes scrolls the form, and key presses go to the focused row. A row that Tab focuses
// is scrolled into view. The rows' push buttons
// may name this window as their target: their commands reach the parent like the strip's.
class CEditorFormWindow : public CScrolledDrawerWindow {
public:
    explicit CEditorFormWindow(std::vector<StripButton> buttons = {});
    ~CEditorFormWindow() override;

    CEditorDrawer& Form() { return m_form; }
    const CEditorDrawer& Form() const { return m_form; }

protected:
    IDrawer& Content() override { return m_form; }
    platform::Size LayoutAt(int width) override;
    void ShowFrom(int x, int y) override;

    bool OnMouse(const platform::MouseEvent& event) override;
    bool OnKey(const platform::KeyEvent& event) override;
    // Ctrl+Z and Ctrl+Y while the form has the keyboard belong to the typing, never to the journal's undo
    // of a stored change behind it; the form has no text undo of its own, so they do nothing here.
    bool KeepsEditingKeys() const override { return true; }
    // Scrolls so that the focused row shows whole, as the form was last laid out.
    void ScrollToFocusedRow();

private:
    CEditorDrawer m_form;
};
