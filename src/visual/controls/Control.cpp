// SPDX-License-Identifier: GPL-3.0-or-later
#include "visual/controls/Control.h"

#include "visual/controls/ControlMessages.h"
#include "visual/controls/RegexMatch.h"

// Holds what the controls share: name, value, attributes, font and a tooltip for the input rule. A
// derived Create calls Attach once its window exists. Validate checks the stored value and shows
// or hides the tooltip, and NotifyChange reports the value to the parent.
CControl::CControl(platform::NativeControl& window, std::u16string name, std::u16string value,
                   ControlAttributes attributes)
    : CWndAdapter(window), m_value(std::move(value)), m_window(window), m_name(std::move(name)),
      m_attributes(std::move(attributes)), m_font(u"MS Sans Serif", 14) {}

std::optional<std::u16string> CControl::FirstAttribute(const char16_t* key) const {
    // A key may occur more than once; the first entry in list order wins.
    for (const auto& [name, value] : m_attributes)
        if (name == key)
            return value;
    return std::nullopt;
}

bool CControl::Validate() {
    const std::optional<std::u16string> regex = FirstAttribute(u"regex");
    // Without a "regex" attribute every value is valid.
    if (!regex || IsRegexMatch(*regex, m_value)) {
        m_tooltip.Activate(false);
        return true;
    }
    // A failing value without a rule text still answers false, but the tooltip is left as it is.
    if (const std::u16string rule = GetRuleText(); !rule.empty()) {
        m_tooltip.SetTitle(rule, platform::TooltipIcon::Information);
        m_tooltip.Activate(true);
    }
    return false;
}

std::u16string CControl::GetRuleText() {
    return FirstAttribute(u"rule_describe").value_or(u"");
}

void CControl::Attach() {
    m_window.SetFont(m_font);
    m_tooltip.Create(m_window);
}

void CControl::NotifyChange() {
    platform::Window* parent = m_window.GetParent();
    if (!parent)
        return;
    // Copies: the parent may set this control's value while it handles the messages.
    const std::u16string name = m_name;
    const std::u16string value = m_value;
    // Sent, not posted, so the local copies last until the parent has handled them. The value goes
    // first, ahead of the messages about dependents.
    parent->SendMsg(UM_VALUE_CHANGED, ToTextParam(name), ToTextParam(value));
    // Each "dependents" entry gets its own message. The loop runs over a copy, so a handler that
    // changes the attributes cannot disturb it.
    for (const auto& [key, dependent] : ControlAttributes(m_attributes))
        if (key == u"dependents")
            parent->SendMsg(UM_DEPENDENT_CHANGED, 0, ToTextParam(dependent));
}
