// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/JournalComponent.h"

#include "app/JournalPlugins.h"
#include "journal/JournalStores.h"
#include "language/TextIds.h"
#include "settings/store/JournalSettings.h"
#include "settings/store/ViewSettings.h"
#include "views/journal/JournalTreeView.h"
#include "views/journal/JournalWin.h"
#include "visual/LaunchVisualComponent.h"

#include <utility>

namespace {

// Sets up the journal's entry in the launcher and keeps the list of journal views that the window
// and the settings search by displayed text. The window receives the component as its view list
// during construction, while that list is still empty. Init fills it, after loading the stores and
// before adding the settings groups. Lookups walk the list in insertion order and hand out
// pointers the component still owns.
IVisualComponent* CreateJournalVisualComponent(IJournalViewList* views) {
    LaunchLayout params;
    params.bitmapId = 107;
    params.buttonTextId = text_id::kJournal;
    params.placement = PICTURE_LEFT;
    // Worked out from the client width on each call: a width of 800 gives 780 as the third value.
    params.buttonRect = [](int mainClientWidth) {
        return platform::Rect{195, 130, mainClientWidth - 20, 210};
    };
    params.buttonId = 4099;
    params.windowTextId = text_id::kJournal;
    params.windowStyle = platform::WS_OVERLAPPEDWINDOW;
    params.windowRect = {0, 0, 1000, 700};
    return new CLaunchVisualComponent(std::move(params),
                                      std::make_unique<CJournalWin>(views, JournalToolbarDialogs()));
}

} // namespace

CJournalComponent::CJournalComponent(LoadReport report)
    : CComponent(text_id::kJournal, CreateJournalVisualComponent(this)), m_loadReport(std::move(report)) {}

CJournalComponent::~CJournalComponent() {
    // The window was given this object as its view list; without a platform window there is
    // nothing to destroy.
    if (platform::Window* window = PlatformWindowOf(GetVisualComponent()->GetWindow()))
        window->Destroy();
    for (IJournalView* view : m_views)
        view->Release();
}

void CJournalComponent::Init() {
    // The exchange leaves the member empty, so the callback and whatever it captured are gone once
    // the load returns.
    LoadJournalStores(std::exchange(m_loadReport, {}));
    m_views.push_back(new CJournalTreeView(JournalRightHandViews()));
    m_settings.push_back(new CJournalSettings(this));
    m_settings.push_back(new CPointViewSettings());
    m_settings.push_back(new CFamilyViewSettings());
    m_settings.push_back(new CRecordViewSettings());
}

std::vector<std::u16string> CJournalComponent::GetViewNames() {
    std::vector<std::u16string> names;
    for (IJournalView* view : m_views)
        names.push_back(view->GetStyle()->GetText());
    return names;
}

// Matches the exact text the style returns at the time of the call. If two views share a text the
// first one wins; an unknown name gives null.
IJournalView* CJournalComponent::FindView(const std::u16string& name) {
    for (IJournalView* view : m_views)
        if (view->GetStyle()->GetText() == name)
            return view;
    return nullptr;
}

IJournalView* CJournalComponent::FirstView() {
    return m_views.empty() ? nullptr : m_views.front();
}

std::optional<TextId> CJournalComponent::FindViewStyle(const std::u16string& name) {
    if (IJournalView* view = FindView(name))
        return view->GetStyle()->GetTextId();
    return std::nullopt;
}
