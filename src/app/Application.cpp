// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Application.h"

#include "Database/DatabaseManager.h"
#include "app/JournalComponent.h"
#include "app/JournalGate.h"
#include "app/SettingsComponent.h"
#include "app/StartupProgress.h"
#include "backup/JournalBackups.h"
#include "backup/JournalRescue.h"
#include "language/LanguageManager.h"
#include "settings/store/SettingsManager.h"
#include "visual/MainWin.h"
#include "visual/VisualManager.h"

#include <filesystem>

namespace {
CApplication* g_application = nullptr;
constexpr TextId kMainCaptionTextId = 257;
} // namespace

CApplication* GetApplicationObject() {
    if (!g_application)
        g_application = new CApplication();
    return g_application;
}

IApplication* GetApplication() {
    return GetApplicationObject();
}

void CApplication::Release() {
    if (g_application == this)
        g_application = nullptr;
    delete this;
}

CApplication::~CApplication() {
    for (IComponent* component : m_components)
        component->Release();
}

void CApplication::AddComponent(IComponent* component) {
    m_components.push_back(component);
    m_components.back()->Init();
}

bool CApplication::InitInstance() {
    // First, so that the message of a refused start is in the user's language.
    GetLanguageManager()->Init();
    m_journalClaim = ClaimJournal(kJournalFileName);
    if (!m_journalClaim)
        return false;

    m_startupProgress = std::make_unique<CStartupProgress>();
    std::error_code noSize;
    const std::uintmax_t journalBytes = std::filesystem::file_size(kJournalFileName, noSize);
    if (!CheckJournalAtStart(kJournalFileName, m_startupProgress->CheckReporter(noSize ? 0 : journalBytes)))
        return false;
    GetDatabaseManager()->Init();
    AddComponent(new CSettingsComponent());
    AddComponent(new CJournalComponent(m_startupProgress->Reporter()));
    // From here on the journal's writes are backed up: giving a new journal its built-in types during the
    // load is part of making it, no change of the user's.
    GetJournalBackups();

    std::vector<ComponentSettings> settings;
    std::vector<NamedVisualComponent> visuals;
    for (IComponent* component : m_components) {
        settings.push_back({component->GetName(), component->GetSettings()});
        visuals.push_back({component->GetName(), component->GetVisualComponent()});
    }
    GetSettingsManager()->Init(settings);
    GetVisualManager()->Init(visuals);

    // The launcher is the application's main window: destroying it ends the message loop.
    if (auto* launcher = dynamic_cast<CMainWin*>(GetVisualManager()->GetMainWindow()))
        launcher->Create(GetText(kMainCaptionTextId));
    m_startupProgress.reset(); // the start-up window goes once the launcher stands
    return true;
}
