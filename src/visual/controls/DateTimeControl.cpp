// SPDX-License-Identifier: GPL-3.0-or-later
#include "visual/controls/DateTimeControl.h"

#include "core/Text.h"

// Keeps the stored value in step with a date picker: a date change or a key release formats the
// picker's time into m_value and then notifies the parent. Create notifies too, but with the value
// given to the constructor.
CDateTimeControl::CDateTimeControl(std::u16string name, std::u16string value, ControlAttributes attributes)
    : CControl(*this, std::move(name), std::move(value), std::move(attributes)) {}

bool CDateTimeControl::Create(int x, int y, int width, int height, int style, const std::u16string& /*text*/,
                              platform::Window* parent, int id) {
    if (!parent ||
        !DatePicker::Create(*parent, platform::RectOfSize(x, y, width, height), id,
                            platform::WS_VISIBLE | platform::WS_TABSTOP | static_cast<unsigned>(style)))
        return false;
    Attach();
    NotifyChange();
    return true;
}

void CDateTimeControl::OnDateChange() {
    m_value = text::FormatLocalTime(GetTime(), "%d.%m.%Y");
    NotifyChange();
}

bool CDateTimeControl::OnKey(const platform::KeyEvent& event) {
    if (event.kind != platform::WM_KEYUP)
        return CCommonDateTimeCtrl::OnKey(event);
    // The picker handles the release first, so that OnDateChange reads the time it leaves behind.
    DefaultKey();
    OnDateChange();
    return true;
}
