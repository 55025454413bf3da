// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/Base.h"
#include "platform/InstanceLock.h"

#include <memory>
#include <vector>

class CStartupProgress;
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

    // Start-up in the fixed order. False, after one message, when the journal is open in another Velmor
    // or cannot be used; then nothing has opened it. Once it opened, every step reports its own failures
    // and start-up goes on.
    bool InitInstance();

private:
    ~CApplication() override;
    // Appends a component and initialises it.
    void AddComponent(IComponent* component);
    std::vector<IComponent*> m_components;
    std::unique_ptr<platform::InstanceLock> m_journalClaim; // this process works on the journal
    // Held here, not on start-up's stack: a failure that abandons start-up leaves it (and its window,
    // which the window system still knows) whole, and it goes with the application.
    std::unique_ptr<CStartupProgress> m_startupProgress;
};

IApplication* GetApplication();
// The started application object, for the entry point.
CApplication* GetApplicationObject();
