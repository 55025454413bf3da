// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/TestInput.h"
#include "platform/Window.h"
#include "visual/controls/Control.h"
#include "visual/controls/ControlMessages.h"
#include "visual/controls/CreateControl.h"

#include <string>
#include <vector>

// A shown top-level panel that records what its controls tell it, as the settings page would hear it.
class ControlPanel : public platform::Window {
public:
    // Which fields are filled depends on the message; those it does not carry stay empty or 0.
    struct Heard {
        unsigned message;
        std::u16string first;  // the name of UM_VALUE_CHANGED
        std::u16string second; // the value, or the dependent's name
        // Taken from the second parameter of UM_TAB_PRESSED and UM_KEY_PRESSED, and 0 for the
        // other messages.
        std::intptr_t sender = 0;
    };

    ControlPanel() {
        platform::WindowParams params;
        params.style = platform::WS_VISIBLE | platform::WS_CAPTION;
        params.rect = platform::RectOfSize(50, 50, 460, 420);
        Create(params);
        platform::test::Pump();
    }

    // Builds a control on the panel; the panel keeps it.
    IControl& Add(ControlDescription description) {
        // Ids follow the order of adding: 8210, then 8226, then 8242. The size has to be read
        // before the control is stored, or the first id would be 8226.
        IControl* control = CreateControl(description, this, 8210 + 16 * static_cast<int>(m_controls.size()));
        // The vector holds owners, not the controls themselves, so the reference returned below
        // stays good when later calls make the vector grow.
        m_controls.emplace_back(control);
        platform::test::Pump();
        return *control;
    }

    std::vector<Heard> heard;

    std::vector<std::u16string> Values() const {
        std::vector<std::u16string> values;
        for (const Heard& h : heard)
            if (h.message == UM_VALUE_CHANGED)
                values.push_back(h.second);
        return values;
    }
    std::u16string LastValue() const {
        const std::vector<std::u16string> values = Values();
        // The marker tells "nothing was reported" apart from a reported empty value.
        return values.empty() ? u"<none>" : values.back();
    }
    int Count(unsigned message) const {
        int count = 0;
        for (const Heard& h : heard)
            count += h.message == message;
        return count;
    }

protected:
    // Records the four control messages and answers 1; anything else goes to the base window. For
    // a key press the first parameter is dropped, so a test sees who sent it but not what it held.
    std::intptr_t OnMessage(unsigned message, std::intptr_t first, std::intptr_t second) override {
        switch (message) {
        case UM_VALUE_CHANGED:
            heard.push_back({message, TextParam(first), TextParam(second)});
            return 1;
        case UM_DEPENDENT_CHANGED:
            heard.push_back({message, u"", TextParam(second)});
            return 1;
        case UM_TAB_PRESSED:
        case UM_KEY_PRESSED:
            heard.push_back({message, u"", u"", second});
            return 1;
        default:
            return platform::Window::OnMessage(message, first, second);
        }
    }

private:
    std::vector<Owned<IControl>> m_controls;
};

// Position x and width are fixed at 10 and 200, so two controls on one panel need different y
// values to avoid overlapping.
inline ControlDescription Describe(const char16_t* type, const char16_t* name, const char16_t* value,
                                   ControlAttributes attributes = {}, int y = 10, int height = 24) {
    ControlDescription d;
    d.type = type;
    d.name = name;
    d.value = value;
    d.x = 10;
    d.y = y;
    d.width = 200;
    d.height = height;
    d.attributes = std::move(attributes);
    return d;
}
