// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/Component.h"
#include "journal/load/LoadProgress.h"
#include "settings/store/JournalViewSource.h"
#include "views/journal/JournalView.h"

#include <optional>
#include <string>
#include <vector>

// The journal views by name, for the journal window and the journal settings.
class IJournalComponent : public IJournalViewSource, public IJournalViewList {
protected:
    ~IJournalComponent() = default;
};

// Owns the journal's stores, its settings groups, its journal views and the journal window.
class CJournalComponent final : public CComponent, public IJournalComponent {
public:
    // report hears how the load of the stores goes.
    explicit CJournalComponent(LoadReport report = {});
    // Loads the stores, creates the journal views, then adds the journal settings and the three view
    // settings groups.
    void Init() override;
    std::vector<std::u16string> GetViewNames() override;
    IJournalView* FindView(const std::u16string& name) override;
    IJournalView* FirstView() override;
    std::optional<TextId> FindViewStyle(const std::u16string& name) override;

protected:
    // Closes the journal window before its views go.
    ~CJournalComponent() override;

private:
    LoadReport m_loadReport; // used once, by Init: whoever it reports to lives only through the start-up
    std::vector<IJournalView*> m_views;
};
