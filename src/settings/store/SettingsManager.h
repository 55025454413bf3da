// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/Base.h"
#include "settings/store/Setting.h"

#include <map>
#include <string>
#include <vector>

// One application component's display name and settings groups.
struct ComponentSettings {
    std::u16string name;
    std::vector<ISetting*> settings;
};

// Finds the settings groups of all components. It does not own them: their components do.
class ISettingsManager : public IBase {
public:
    // Indexes the groups of the application's components (the application hands them in).
    virtual void Init(const std::vector<ComponentSettings>& components) = 0;
    virtual std::vector<ISetting*> GetSettingsOf(const std::u16string& componentName) = 0;
    // Every group, the components taken in ascending order of name.
    virtual std::vector<ISetting*> GetAllSettings() = 0;
    // The first group of GetAllSettings named exactly so; nullptr when none is.
    virtual ISetting* FindSetting(const std::u16string& name) = 0;
};

class CSettingsManager final : public ISettingsManager {
public:
    void Init(const std::vector<ComponentSettings>& components) override;
    std::vector<ISetting*> GetSettingsOf(const std::u16string& componentName) override;
    std::vector<ISetting*> GetAllSettings() override;
    ISetting* FindSetting(const std::u16string& name) override;
    void Release() override;

private:
    std::map<std::u16string, std::vector<ISetting*>> m_settings;
};

ISettingsManager* GetSettingsManager();
// Destroys the manager at exit; safe when never created.
void DestroySettingsManager();
