#include "app/Application.h"

#include "Database/DatabaseManager.h"
#include "app/JournalComponent.h"
#include "app/JournalGate.h"
#include "app/SettingsComponent.h"
#include "app/StartupProgress.h"
#include "language/LanguageManager.h"
#include "settings/store/SettingsManager.h"
#include "visual/MainWin.h"
#include "visual/VisualManager.h"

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
    GetDatabaseManager()->Init();
    AddComponent(new CSettingsComponent());
    AddComponent(new CJournalComponent(m_startupProgress->Reporter()));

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
