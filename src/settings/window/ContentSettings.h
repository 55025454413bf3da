// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/Window.h"
#include "visual/controls/Control.h"

#include <string>
#include <vector>

class CSettingsWin;
class ISetting;

// The page of one settings group, built from the group's control descriptions in ascending order of
// name. Edits go to the group as pending changes; a control the group names as a dependent of the edited
// one shows the group's value for it at once.
class CContentSettings final : public platform::Window {
public:
    static constexpr int kFirstControlId = 8210;
    static constexpr int kControlIdStep = 16;

    explicit CContentSettings(CSettingsWin& owner);
    ~CContentSettings() override;

    // Replaces the page by the page of the group. The page keeps the group itself, not its display
    // name, which changes with the interface language.
    void ShowGroup(ISetting* group);
    // Builds the shown page again: its texts in the language of now, its values as stored.
    void Rebuild() { ShowGroup(m_group); }
    // Whether every control passes its rule; only the first that fails shows its tooltip.
    bool AllControlsValid() const;

    ISetting* ShownGroup() const { return m_group; }
    const std::vector<IControl*>& Controls() const { return m_controls; }

protected:
    void OnPaint(platform::Canvas& canvas) override;
    std::intptr_t OnMessage(unsigned message, std::intptr_t first, std::intptr_t second) override;

private:
    void ReleaseControls();
    void OnValueChanged(const std::u16string& name, const std::u16string& value);
    void OnDependentChanged(const std::u16string& name);
    void OnTab(std::intptr_t sender);

    CSettingsWin& m_owner;
    std::vector<IControl*> m_controls;
    ISetting* m_group = nullptr;
};
