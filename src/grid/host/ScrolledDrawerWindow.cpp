// SPDX-License-Identifier: GPL-3.0-or-later
#include "grid/host/ScrolledDrawerWindow.h"

#include "grid/IDrawer.h"
#include "platform/Canvas.h"
#include "platform/SystemColors.h"

// Lets two scroll bars decide from which point a derived host shows its content. LayoutContent
// settles which bars are needed, sets their ranges and places them. Scrolling changes a bar's
// position first, and ShowFromBars then hands both positions to the content, so the bars hold the
// offset. The shown flags decide whether a position counts and how much room VisibleArea leaves.
CScrolledDrawerWindow::CScrolledDrawerWindow(unsigned bars, std::vector<StripButton> buttons,
                                             ScrollSteps steps)
    : CHostWindow(std::move(buttons)), m_bars(bars), m_steps(steps) {}

// Creates just the bars asked for in m_bars, with an empty rectangle that LayoutContent replaces.
void CScrolledDrawerWindow::OnCreate() {
    if (m_bars & BAR_HORIZONTAL)
        m_horizontalBar.Create(*this, {}, kHorizontalBarId, false, false);
    if (m_bars & BAR_VERTICAL)
        m_verticalBar.Create(*this, {}, kVerticalBarId, true, false);
    CHostWindow::OnCreate();
}

platform::Rect CScrolledDrawerWindow::VisibleArea() const {
    platform::Rect area = ContentArea();
    if (m_verticalShown)
        area.right -= kBarThickness;
    if (m_horizontalShown)
        area.bottom -= kBarThickness;
    return area;
}

void CScrolledDrawerWindow::LayoutContent() {
    const platform::Rect area = ContentArea();
    // A bar shown takes room from the other direction, which may call for the other bar; once shown a
    // bar stays for this layout, so the decision settles within three rounds.
    bool vertical = false;
    bool horizontal = false;
    platform::Size content;
    // Take an area of 200 by 100, both bars allowed, and content that measures 190 by 120 at
    // either width. Round one adds the vertical bar, which leaves a width of 183; round two adds
    // the horizontal one; round three changes nothing, so content ends as the layout for the final
    // width.
    for (int round = 0; round < 3; ++round) {
        const int width = area.Width() - (vertical ? kBarThickness : 0);
        const int height = area.Height() - (horizontal ? kBarThickness : 0);
        content = LayoutAt(width);
        const bool needVertical = vertical || ((m_bars & BAR_VERTICAL) && content.height > height);
        const bool needHorizontal = horizontal || ((m_bars & BAR_HORIZONTAL) && content.width > width);
        if (needVertical == vertical && needHorizontal == horizontal)
            break;
        vertical = needVertical;
        horizontal = needHorizontal;
    }
    // The flags must be set before VisibleArea is called below, since it subtracts the bars by
    // them.
    m_verticalShown = vertical;
    m_horizontalShown = horizontal;

    const platform::Rect visible = VisibleArea();
    SetBar(m_verticalBar, vertical, visible.Height(), content.height);
    SetBar(m_horizontalBar, horizontal, visible.Width(), content.width);
    m_verticalBar.Move(platform::RectOfSize(visible.right, area.top, kBarThickness, visible.Height()));
    m_horizontalBar.Move(platform::RectOfSize(area.left, visible.bottom, visible.Width(), kBarThickness));
    ShowFromBars();
}

void CScrolledDrawerWindow::SetBar(platform::ScrollBar& bar, bool shown, int page, int total) {
    if (shown) {
        bar.SetPage(page);
        bar.SetRange(0, total);
        // Setting the position again lets the bar clamp it to the new page and range, which
        // matters when the content shrank while scrolled.
        bar.SetPos(bar.GetPos());
    } else {
        // Without a bar the hidden part could not be scrolled back into view.
        bar.SetPos(0);
    }
    bar.Show(shown);
}

void CScrolledDrawerWindow::ShowFromBars() {
    ShowFrom(m_horizontalShown ? m_horizontalBar.GetPos() : 0, m_verticalShown ? m_verticalBar.GetPos() : 0);
}

void CScrolledDrawerWindow::ContentChanged() {
    LayoutContent();
    Invalidate();
}

void CScrolledDrawerWindow::PaintContent(platform::Canvas& canvas) {
    const platform::Rect visible = VisibleArea();
    Content().Draw(canvas, visible.left, visible.top, visible.right, visible.bottom);
    // The square where the two bars meet is covered by neither bar nor content, so it is filled
    // here.
    if (m_verticalShown && m_horizontalShown)
        canvas.FillRect(
            {visible.right, visible.bottom, visible.right + kBarThickness, visible.bottom + kBarThickness},
            platform::GetSysColor(platform::COLOR_BTNFACE));
}

void CScrolledDrawerWindow::OnScroll(const platform::ScrollEvent& event) {
    platform::ScrollBar* bar = event.bar == &m_verticalBar     ? &m_verticalBar
                               : event.bar == &m_horizontalBar ? &m_horizontalBar
                                                               : nullptr;
    if (!bar)
        return;
    bar->SetPos(RequestedPosition(*bar, event.code, m_steps));
    // Reads the position back from the bar, so the content follows the clamped value and not the
    // requested one.
    ShowFromBars();
    Invalidate();
}

void CScrolledDrawerWindow::WheelScroll(int delta) {
    // Just the sign of delta counts: one event makes one wheel request, however large its delta.
    ScrollVerticallyTo(
        RequestedPosition(m_verticalBar, delta > 0 ? platform::SB_WHEELUP : platform::SB_WHEELDOWN, m_steps));
}

void CScrolledDrawerWindow::ScrollVerticallyTo(int position) {
    if (!m_verticalShown)
        return;
    m_verticalBar.SetPos(position);
    ShowFromBars();
    Invalidate();
}

bool CScrolledDrawerWindow::OnMouse(const platform::MouseEvent& event) {
    // The wheel is reported as handled even when the vertical bar is hidden and nothing moves.
    if (event.kind != platform::WM_MOUSEWHEEL)
        return false;
    WheelScroll(event.wheelDelta);
    return true;
}
