// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/Base.h"

#include <cstdint>
#include <string>
#include <vector>

class ISetting;
class IVisualComponent;

// One part of the application: its settings groups and its visual component.
class IComponent : public IBase {
public:
    virtual void Init() = 0;
    // The language text of the component's name.
    virtual std::u16string GetName() = 0;
    // The settings groups; the caller does not own them.
    virtual std::vector<ISetting*> GetSettings() = 0;
    virtual IVisualComponent* GetVisualComponent() = 0;
};

class CComponent : public IComponent {
public:
    void Release() override;
    std::u16string GetName() override;
    std::vector<ISetting*> GetSettings() override { return m_settings; }
    IVisualComponent* GetVisualComponent() override { return m_visualComponent; }

protected:
    CComponent(std::uint32_t nameTextId, IVisualComponent* visualComponent);
    // Releases the settings groups, then the visual component.
    ~CComponent() override;
    CComponent(const CComponent&) = delete;
    CComponent& operator=(const CComponent&) = delete;

    std::vector<ISetting*> m_settings;

private:
    IVisualComponent* m_visualComponent;
    std::uint32_t m_nameTextId;
};
