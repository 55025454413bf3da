// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/controls/NativeControl.h"

namespace platform {

// Scroll requests of the mouse wheel routed to a bar, after the standard codes 0 to 8 of Messages.h.
constexpr int SB_WHEELUP = 9;
constexpr int SB_WHEELDOWN = 10;

// A scroll bar control with a page, a range and a position, as the program's scroll bars behave: the bar
// does not move itself. Every user action sends the parent WM_VSCROLL or WM_HSCROLL (first parameter:
// the request code in the low word and, for SB_THUMBTRACK and SB_THUMBPOSITION, the thumb position in the
// high word; second parameter: the bar as Window*), and the parent sets the new position with SetPos.
// The high word carries 16 bits; GetTrackPos gives the full thumb position of the request.
class ScrollBar : public NativeControl {
public:
    bool Create(Window& parent, const Rect& rect, int id, bool vertical, bool visible = true);

    // The range runs from low to high; with a page of p the position goes from low to high - p + 1.
    void SetRange(int low, int high);
    void SetPage(int page);
    // Clamped into the range.
    void SetPos(int position);
    int GetPos() const;
    int GetPage() const;
    int GetRangeLow() const;
    int GetRangeHigh() const;
    // The thumb position of the request being sent (or the position when none is).
    int GetTrackPos() const;
    bool IsVertical() const { return m_vertical; }

protected:
    // The wheel over the bar asks SB_WHEELUP or SB_WHEELDOWN.
    bool OnMouse(const MouseEvent& event) override;

private:
    void Request(int code, int position);
    void ApplyLimits();

    bool m_vertical = true;
    int m_low = 0;
    int m_high = 100;
    int m_page = 0;
    int m_trackPos = 0;
};

} // namespace platform
