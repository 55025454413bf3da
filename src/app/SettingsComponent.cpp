#include "app/SettingsComponent.h"

#include "app/EmptyWindows.h"
#include "settings/store/MainSetting.h"

CSettingsComponent::CSettingsComponent() : CComponent(4353, CreateSettingsVisualComponent()) {}

void CSettingsComponent::Init() {
    m_settings.push_back(new CMainSetting());
}
