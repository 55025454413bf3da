// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/controls/NativeControl.h"

#include <cstdint>

namespace platform {

// A date picker with a drop-down calendar, showing today until told otherwise. A change of the date by
// the user notifies the parent with CN_DATECHANGE.
class DatePicker : public NativeControl {
public:
    bool Create(Window& parent, const Rect& rect, int id, unsigned style);

    // The chosen day as seconds since 1970 at local midnight.
    std::int64_t GetTime() const;
    // Shows the local day of the time.
    void SetTime(std::int64_t seconds);

protected:
    virtual void OnDateChange() { NotifyParent(CN_DATECHANGE); }
};

} // namespace platform
