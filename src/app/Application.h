#pragma once

#include "core/Base.h"

#include <vector>

class IComponent;

class IApplication : public IBase {
public:
    // A copy of the component list, settings component first; the caller must not release them.
    virtual std::vector<IComponent*> GetComponents() const = 0;
};

// The process skeleton: brings the managers, stores and components up in order and holds the components.
class CApplication final : public IApplication {
public:
    CApplication() = default;
    CApplication(const CApplication&) = delete;
    CApplication& operator=(const CApplication&) = delete;

    void Release() override;
    std::vector<IComponent*> GetComponents() const override { return m_components; }

    // Start-up in the fixed order; every step reports its own failures and start-up goes on.
    bool InitInstance();

private:
    ~CApplication() override;
    // Appends a component and initialises it.
    void AddComponent(IComponent* component);
    std::vector<IComponent*> m_components;
};

IApplication* GetApplication();
// The started application object, for the entry point.
CApplication* GetApplicationObject();
