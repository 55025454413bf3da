// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/SettingsComponent.h"

#include "settings/store/BackupSettings.h"
#include "settings/store/MainSetting.h"
#include "settings/window/SettingsVisualComponent.h"

// Creates the settings window at construction, while the main and backup settings groups are added
// only when Init runs.
CSettingsComponent::CSettingsComponent() : CComponent(4353, CreateSettingsVisualComponent()) {}

void CSettingsComponent::Init() {
    m_settings.push_back(new CMainSetting());
    m_settings.push_back(new CBackupSettings());
}
