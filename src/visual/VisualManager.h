// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/Base.h"
#include "visual/VisualComponent.h"
#include "visual/Wnd.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

class CMainWin;

// An application component's display name and visual component, as the application hands them in.
struct NamedVisualComponent {
    std::u16string name;
    IVisualComponent* component = nullptr;
};

// Collects the components' visual components and owns the main window.
class IVisualManager : public IBase {
public:
    // Takes the visual components of the application's components in list order; a name equal to one
    // already taken (ignoring case) is left out.
    virtual void Init(const std::vector<NamedVisualComponent>& components) = 0;
    // The main window object, made on the first call with every visual component in name order.
    virtual IWnd* GetMainWindow() = 0;
    // Case-insensitive exact lookup of a display name; nullptr when none.
    virtual IVisualComponent* FindVisualComponent(const std::u16string& name) = 0;
    // Repaints every component's window (after settings were applied).
    virtual void RefreshAll() = 0;
};

class CVisualManager final : public IVisualManager {
public:
    CVisualManager();
    void Init(const std::vector<NamedVisualComponent>& components) override;
    IWnd* GetMainWindow() override;
    IVisualComponent* FindVisualComponent(const std::u16string& name) override;
    void RefreshAll() override;
    void Release() override;

private:
    ~CVisualManager() override;

    struct CaseInsensitiveLess {
        bool operator()(const std::u16string& a, const std::u16string& b) const;
    };
    std::unique_ptr<CMainWin> m_mainWindow;
    std::map<std::u16string, IVisualComponent*, CaseInsensitiveLess> m_components;
};

IVisualManager* GetVisualManager();
// Destroys the manager at exit; safe when never created.
void DestroyVisualManager();
