#include "app/JournalComponent.h"

#include "app/EmptyWindows.h"
#include "journal/JournalStores.h"
#include "settings/store/JournalSettings.h"
#include "settings/store/ViewSettings.h"

#include <utility>

CJournalComponent::CJournalComponent(LoadReport report)
    : CComponent(258, CreateJournalVisualComponent()), m_loadReport(std::move(report)) {}

void CJournalComponent::Init() {
    LoadJournalStores(std::exchange(m_loadReport, {}));
    m_settings.push_back(new CJournalSettings(this));
    m_settings.push_back(new CPointViewSettings());
    m_settings.push_back(new CFamilyViewSettings());
    m_settings.push_back(new CRecordViewSettings());
}

// The journal window's views (the navigation tree first) join the component with the journal window.
std::vector<std::u16string> CJournalComponent::GetViewNames() {
    return {};
}

std::optional<TextId> CJournalComponent::FindViewStyle(const std::u16string&) {
    return std::nullopt;
}
