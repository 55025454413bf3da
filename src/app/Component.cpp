// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Component.h"

#include "language/LanguageManager.h"
#include "settings/store/Setting.h"
#include "visual/VisualComponent.h"

// Takes over visualComponent, which may be null: the destructor releases it.
CComponent::CComponent(std::uint32_t nameTextId, IVisualComponent* visualComponent)
    : m_visualComponent(visualComponent), m_nameTextId(nameTextId) {}

CComponent::~CComponent() {
    // Whatever a derived class puts into m_settings is owned from then on, so a group must not be
    // released elsewhere as well.
    for (ISetting* setting : m_settings)
        setting->Release();
    if (m_visualComponent)
        m_visualComponent->Release();
}

void CComponent::Release() {
    delete this;
}

std::u16string CComponent::GetName() {
    return GetText(m_nameTextId);
}
