// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/controls/ScrollBar.h"

#include "platform/private/NativeHost.h"

#include <QScrollBar>
#include <algorithm>

namespace platform {

namespace {

// Makes a QScrollBar ask its parent for steps instead of taking them. RequestCode translates the
// bar's actions, with a thumb drag falling to the default, and Request sends the code to the
// parent, which answers with SetPos. Range and page live in this object, so they can be set before
// Create; ApplyLimits carries them to the widget.
int RequestCode(int action) {
    switch (action) {
    case QAbstractSlider::SliderSingleStepSub:
        return SB_LINEUP;
    case QAbstractSlider::SliderSingleStepAdd:
        return SB_LINEDOWN;
    case QAbstractSlider::SliderPageStepSub:
        return SB_PAGEUP;
    case QAbstractSlider::SliderPageStepAdd:
        return SB_PAGEDOWN;
    case QAbstractSlider::SliderToMinimum:
        return SB_TOP;
    case QAbstractSlider::SliderToMaximum:
        return SB_BOTTOM;
    default:
        return SB_THUMBTRACK;
    }
}

} // namespace

bool ScrollBar::Create(Window& parent, const Rect& rect, int id, bool vertical, bool visible) {
    m_vertical = vertical;
    auto* bar = new QScrollBar(vertical ? Qt::Vertical : Qt::Horizontal);
    bar->setFocusPolicy(Qt::NoFocus);
    NativeHost& host = NativeHost::Of(*this);
    if (!host.Create(NativeHost::ChildSpec(parent, rect, id, visible ? unsigned{WS_VISIBLE} : 0u), bar))
        return false;
    ApplyLimits();
    // The bar only asks; the parent moves it. Each action is undone here and sent as a request.
    QObject::connect(bar, &QAbstractSlider::actionTriggered, &host, [this, bar](int action) {
        const int code = RequestCode(action);
        // Qt has moved the slider position but not yet the value, so putting it back cancels the
        // step: at 10, a line down proposes 11 and is reset to 10. A drag keeps its position for
        // the request.
        if (code != SB_THUMBTRACK)
            bar->setSliderPosition(bar->value());
        Request(code, bar->sliderPosition());
    });
    QObject::connect(bar, &QAbstractSlider::sliderReleased, &host, [this, bar] {
        Request(SB_THUMBPOSITION, bar->sliderPosition());
        Request(SB_ENDSCROLL, 0);
    });
    return true;
}

bool ScrollBar::OnMouse(const MouseEvent& event) {
    if (event.kind != WM_MOUSEWHEEL)
        return false;
    // Returning true afterwards keeps the bar's own wheel handling from moving it.
    Request(event.wheelDelta > 0 ? SB_WHEELUP : SB_WHEELDOWN, GetPos());
    return true;
}

void ScrollBar::Request(int code, int position) {
    Window* parent = GetParent();
    if (!parent)
        return;
    // Set before sending, so the parent can read the full position while it handles the message.
    m_trackPos = position;
    parent->SendMsg(m_vertical ? WM_VSCROLL : WM_HSCROLL, MakeParam(code, position),
                    reinterpret_cast<std::intptr_t>(static_cast<Window*>(this)));
    // The parent may have called SetPos meanwhile, so the position is read afresh.
    m_trackPos = GetPos();
}

void ScrollBar::ApplyLimits() {
    if (auto* bar = NativeOf<QScrollBar>(*this)) {
        const int page = std::max(m_page, 0);
        // With a range of 0 to 100 and a page of 10 the last position is 91, showing 91 to 100. A
        // page larger than the range would put the top below m_low, so it is held there and the
        // bar cannot move.
        const int top = page > 0 ? m_high - page + 1 : m_high;
        bar->setPageStep(std::max(page, 1));
        bar->setRange(m_low, std::max(m_low, top));
    }
}

// A bar told what it shows already does not repaint: the toolkit repaints a slider on every new
// page step, even an equal one.
void ScrollBar::SetRange(int low, int high) {
    high = std::max(low, high);
    if (low == m_low && high == m_high)
        return;
    m_low = low;
    m_high = high;
    ApplyLimits();
}

void ScrollBar::SetPage(int page) {
    if (page == m_page)
        return;
    m_page = page;
    ApplyLimits();
}

void ScrollBar::SetPos(int position) {
    // setValue does not trigger actionTriggered, so the parent's answer causes no new request.
    if (auto* bar = NativeOf<QScrollBar>(*this))
        bar->setValue(position);
}

int ScrollBar::GetPos() const {
    const auto* bar = NativeOf<QScrollBar>(*this);
    return bar ? bar->value() : 0;
}

int ScrollBar::GetPage() const {
    return m_page;
}
int ScrollBar::GetRangeLow() const {
    return m_low;
}
int ScrollBar::GetRangeHigh() const {
    return m_high;
}
int ScrollBar::GetTrackPos() const {
    return m_trackPos;
}

} // namespace platform
