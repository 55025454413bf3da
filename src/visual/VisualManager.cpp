// SPDX-License-Identifier: GPL-3.0-or-later
#include "visual/VisualManager.h"

#include "core/CaseFold.h"
#include "visual/MainWin.h"

namespace {
// Keeps one manager for the program, made on first request, which maps component names to visual
// components and builds the main window on demand. Init must run before GetMainWindow, because the
// window receives the components held at that moment. The component pointers are not owned:
// nothing here releases them.
CVisualManager* g_manager = nullptr;
} // namespace

bool CVisualManager::CaseInsensitiveLess::operator()(const std::u16string& a, const std::u16string& b) const {
    // Folding both sides makes names that differ only in case the same key, for lookup as well as
    // for duplicates.
    return FoldCase(a) < FoldCase(b);
}

CVisualManager::CVisualManager() = default;

// Defined here because deleting the main window needs the complete CMainWin, which the header only
// declares.
CVisualManager::~CVisualManager() = default;

void CVisualManager::Release() {
    // Cleared before the delete so that a later GetVisualManager makes a new manager instead of
    // returning a dead one.
    if (g_manager == this)
        g_manager = nullptr;
    delete this;
}

void CVisualManager::Init(const std::vector<NamedVisualComponent>& components) {
    // The next GetMainWindow builds a new window from the current components; pointers to the old
    // window end here.
    m_mainWindow.reset();
    for (const NamedVisualComponent& named : components)
        m_components.emplace(named.name, named.component);
}

IWnd* CVisualManager::GetMainWindow() {
    if (!m_mainWindow) {
        std::vector<IVisualComponent*> components;
        for (const auto& [name, component] : m_components)
            components.push_back(component);
        m_mainWindow = std::make_unique<CMainWin>(std::move(components));
    }
    return m_mainWindow.get();
}

IVisualComponent* CVisualManager::FindVisualComponent(const std::u16string& name) {
    const auto found = m_components.find(name);
    return found == m_components.end() ? nullptr : found->second;
}

void CVisualManager::RefreshAll() {
    for (const auto& [name, component] : m_components)
        component->Refresh();
}

IVisualManager* GetVisualManager() {
    if (!g_manager)
        g_manager = new CVisualManager();
    return g_manager;
}

void DestroyVisualManager() {
    if (g_manager)
        g_manager->Release();
}
