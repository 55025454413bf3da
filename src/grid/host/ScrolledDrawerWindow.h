// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "grid/ScrollRequest.h"
#include "grid/host/HostWindow.h"
#include "platform/controls/ScrollBar.h"

class IDrawer;

// A child window showing a drawer's content (an editor form, cards, a tree) above its button strip,
// with a vertical and, when asked for, a horizontal scroll bar that appear only while the content
// overflows. The content is laid out for the width it is shown at when the window's size or the
// content changes (never while painting: placing a bar asks for a paint); the bars, the wheel and the
// scroll requests move it.
class CScrolledDrawerWindow : public CHostWindow {
public:
    static constexpr int kBarThickness = 17;
    static constexpr int kHorizontalBarId = 12326;
    static constexpr int kVerticalBarId = 12327;

    enum Bars : unsigned {
        BAR_VERTICAL = 1,
        BAR_HORIZONTAL = 2,
    };

    platform::ScrollBar& VerticalBar() { return m_verticalBar; }
    platform::ScrollBar& HorizontalBar() { return m_horizontalBar; }
    bool VerticalBarShown() const { return m_verticalShown; }
    bool HorizontalBarShown() const { return m_horizontalShown; }
    // The rectangle the content is drawn in: the content area less the shown bars.
    platform::Rect VisibleArea() const;
    // The content changed (rows added, typed into, resized): lays it out again and repaints.
    void ContentChanged();

protected:
    CScrolledDrawerWindow(unsigned bars, std::vector<StripButton> buttons, ScrollSteps steps = {});

    virtual IDrawer& Content() = 0;
    // Lays the content out to be shown at the width; returns its full size.
    virtual platform::Size LayoutAt(int width) = 0;
    // Shows the content from the point (x, y) of its full size at the visible area's top left.
    virtual void ShowFrom(int x, int y) = 0;

    // Decides which bars are needed, lays the content out for the width left, and sets the bars.
    void LayoutContent() override;
    void PaintContent(platform::Canvas& canvas) override;
    // Scrolls the content vertically by a wheel step, when the vertical bar is shown.
    void WheelScroll(int delta);
    // Shows the content from the vertical position (the bar clamps it), when the vertical bar is shown.
    void ScrollVerticallyTo(int position);

    void OnCreate() override;
    void OnScroll(const platform::ScrollEvent& event) override;
    // The wheel scrolls the content; a host whose content takes the wheel first overrides this.
    bool OnMouse(const platform::MouseEvent& event) override;

private:
    void SetBar(platform::ScrollBar& bar, bool shown, int page, int total);
    void ShowFromBars();

    unsigned m_bars;
    ScrollSteps m_steps;
    platform::ScrollBar m_horizontalBar;
    platform::ScrollBar m_verticalBar;
    bool m_horizontalShown = false;
    bool m_verticalShown = false;
};
