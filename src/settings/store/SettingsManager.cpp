// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/store/SettingsManager.h"

// Keeps an index of settings groups by component name in one manager, created at first request,
// and answers lookups from it. Init replaces the index and the lookups read it, so before Init
// they find nothing. The index holds bare pointers that are not deleted here, so the groups must
// outlive their use through it.
void CSettingsManager::Init(const std::vector<ComponentSettings>& components) {
    m_settings.clear();
    for (const ComponentSettings& component : components) {
        // Components that share a name have their groups joined in one list, in the order handed
        // in.
        std::vector<ISetting*>& groups = m_settings[component.name];
        groups.insert(groups.end(), component.settings.begin(), component.settings.end());
    }
}

std::vector<ISetting*> CSettingsManager::GetSettingsOf(const std::u16string& componentName) {
    const auto found = m_settings.find(componentName);
    return found == m_settings.end() ? std::vector<ISetting*>() : found->second;
}

std::vector<ISetting*> CSettingsManager::GetAllSettings() {
    std::vector<ISetting*> all;
    for (const auto& [name, groups] : m_settings)
        all.insert(all.end(), groups.begin(), groups.end());
    return all;
}

ISetting* CSettingsManager::FindSetting(const std::u16string& name) {
    for (ISetting* setting : GetAllSettings()) {
        if (setting->GetName() == name)
            return setting;
    }
    return nullptr;
}

void CSettingsManager::Release() {
    delete this;
}

namespace {
CSettingsManager* g_settingsManager = nullptr;
}

ISettingsManager* GetSettingsManager() {
    if (!g_settingsManager)
        g_settingsManager = new CSettingsManager();
    return g_settingsManager;
}

void DestroySettingsManager() {
    delete g_settingsManager;
    g_settingsManager = nullptr;
}
