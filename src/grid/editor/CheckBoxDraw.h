// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "grid/editor/DrawControl.h"

// Check box drawn in place: ticked when its value text is "+"; reports "+" or "-".
class CCheckBoxDraw : public CDrawControl {
public:
    explicit CCheckBoxDraw(const std::u16string& value);

    void Measure() override {}
    void PaintFocused(DrawDevice& device) override;
    void PaintPlain(DrawDevice& device) override;
    bool OnMouse(int event, int x, int y, int extra) override;
    std::u16string GetValue() const override;

    void Toggle() { m_ticked = !m_ticked; }
    bool IsTicked() const { return m_ticked; }

private:
    bool m_ticked;
};
