// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "grid/GridMessages.h"
#include "grid/editor/DrawControl.h"

class IWnd;

// Push button drawn in place. Space and Enter press it at once; with the mouse it posts its command
// (UM_BUTTON_PRESSED) only when the left button is released over it.
class CButtonDraw : public CDrawControl {
public:
    CButtonDraw(const std::u16string& caption, int commandId, IWnd* target);

    void Measure() override {}
    void PaintFocused(DrawDevice& device) override;
    void PaintPlain(DrawDevice& device) override;
    bool OnKey(int key, int modifiers, char16_t character = 0) override;
    bool OnMouse(int event, int x, int y, int extra) override;

    bool IsPressed() const { return m_pressed; }
    int CommandId() const { return m_commandId; }

private:
    int Middle() const { return (m_top + m_bottom) / 2; }
    bool OverButton(int x, int y) const;
    void PostCommand() const;

    bool m_pressed = false;
    int m_commandId;
    IWnd* m_target;
};
