// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/Base.h"
#include "platform/Font.h"
#include "platform/controls/NativeControl.h"
#include "platform/controls/Tooltip.h"
#include "visual/WndAdapter.h"
#include "visual/controls/ControlDescription.h"

#include <optional>
#include <string>

// A control built from a description. Its value is a text whose meaning depends on the kind; the owner
// of the panel reads it with GetValue and hears of changes through UM_VALUE_CHANGED.
class IControl : public IBase {
public:
    virtual std::u16string GetName() = 0;
    virtual void SetValue(const std::u16string& value) = 0;
    virtual std::u16string GetValue() = 0;
    // Whether the whole value matches the "regex" attribute; a failure shows the rule tooltip.
    virtual bool Validate() = 0;
    virtual std::u16string GetRuleText() = 0;
    virtual bool IsEnabled() = 0;
    virtual void Focus() = 0;
    virtual bool Create(int x, int y, int width, int height, int style, const std::u16string& text,
                        platform::Window* parent, int id) = 0;
};

// What every kind shares: name, value, attributes, the control font, the rule tooltip and the change
// notification, and IWnd for the platform control. The kind passes its own platform control, of which
// this is the other half.
class CControl : public IControl, public CWndAdapter {
public:
    CControl(platform::NativeControl& window, std::u16string name, std::u16string value,
             ControlAttributes attributes);

    void Release() override { delete this; }
    std::u16string GetName() override { return m_name; }
    void SetValue(const std::u16string& value) override { m_value = value; }
    std::u16string GetValue() override { return m_value; }
    bool Validate() override;
    std::u16string GetRuleText() override;
    bool IsEnabled() override { return m_window.IsEnabled(); }
    void Focus() override { m_window.SetFocus(); }

    // The rule tooltip, shown while the value fails Validate.
    const platform::Tooltip& RuleTooltip() const { return m_tooltip; }

protected:
    ~CControl() override = default;

    // Sends UM_VALUE_CHANGED with the name and value, then UM_DEPENDENT_CHANGED for each "dependents".
    void NotifyChange();
    // Gives the new platform control its font and the rule tooltip its tool.
    void Attach();
    std::optional<std::u16string> FirstAttribute(const char16_t* key) const;
    const ControlAttributes& Attributes() const { return m_attributes; }
    const platform::Font& ControlFont() const { return m_font; }

    std::u16string m_value;

private:
    platform::NativeControl& m_window;
    std::u16string m_name;
    ControlAttributes m_attributes;
    platform::Font m_font;
    platform::Tooltip m_tooltip;
};
