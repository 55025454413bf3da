// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/window/ContentSettings.h"

#include "platform/SystemColors.h"
#include "settings/store/Setting.h"
#include "settings/window/SettingsWin.h"
#include "visual/controls/CommonControl.h"
#include "visual/controls/ControlMessages.h"
#include "visual/controls/CreateControl.h"

CContentSettings::CContentSettings(CSettingsWin& owner) : m_owner(owner) {}

CContentSettings::~CContentSettings() {
    ReleaseControls();
    Destroy();
}

void CContentSettings::ReleaseControls() {
    // Emptied first: a control going away must not be reached through the list.
    const std::vector<IControl*> controls = std::move(m_controls);
    m_controls.clear();
    for (IControl* control : controls)
        control->Release();
}

void CContentSettings::ShowGroup(ISetting* group) {
    ReleaseControls();
    m_group = group;
    if (m_group) {
        int id = kFirstControlId;
        for (const ControlDescription& description : m_group->GetControls()) {
            if (IControl* control = CreateControl(description, this, id))
                m_controls.push_back(control);
            id += kControlIdStep;
        }
    }
    Invalidate();
}

bool CContentSettings::AllControlsValid() const {
    for (IControl* control : m_controls)
        if (!control->Validate())
            return false;
    return true;
}

void CContentSettings::OnPaint(platform::Canvas& canvas) {
    canvas.FillRect(GetClientRect(), platform::GetSysColor(platform::COLOR_BTNFACE));
}

std::intptr_t CContentSettings::OnMessage(unsigned message, std::intptr_t first, std::intptr_t second) {
    switch (message) {
    case UM_VALUE_CHANGED:
        OnValueChanged(TextParam(first), TextParam(second));
        return 1;
    case UM_DEPENDENT_CHANGED:
        OnDependentChanged(TextParam(second));
        return 1;
    case UM_TAB_PRESSED:
        OnTab(second);
        return 1;
    default:
        return Window::OnMessage(message, first, second);
    }
}

void CContentSettings::OnValueChanged(const std::u16string& name, const std::u16string& value) {
    if (!m_group)
        return;
    m_group->SetValue(name, value);
    // A reaction may answer the edited control itself (a button pressed to open a dialog is up again
    // when the dialog ends, and its release went to the dialog): it shows the group's value.
    if (const std::u16string answered = m_group->GetValue(name); answered != value)
        OnDependentChanged(name);
    if (AllControlsValid())
        m_owner.UpdateApplyButton();
}

void CContentSettings::OnDependentChanged(const std::u16string& name) {
    if (!m_group)
        return;
    for (IControl* control : m_controls) {
        if (control->GetName() == name) {
            control->SetValue(m_group->GetValue(name));
            return;
        }
    }
}

void CContentSettings::OnTab(std::intptr_t sender) {
    // Tab from the window enters the page at its first control that can take the focus; a disabled
    // one cannot, and the focus would stay where it was.
    bool passed = sender == reinterpret_cast<std::intptr_t>(GetParent());
    for (IControl* control : m_controls) {
        if (passed && control->IsEnabled()) {
            control->Focus();
            return;
        }
        if (TabSenderOf(control) == sender)
            passed = true;
    }
    if (Window* parent = GetParent())
        parent->SendMsg(UM_TAB_PRESSED, 0, reinterpret_cast<std::intptr_t>(static_cast<Window*>(this)));
}
