#pragma once

#include "app/Component.h"
#include "settings/store/JournalViewSource.h"

#include <optional>
#include <string>
#include <vector>

// The journal views by name, for the journal window and the journal settings.
class IJournalComponent : public IJournalViewSource {
protected:
    ~IJournalComponent() = default;
};

// Owns the journal's stores, its settings groups and the journal window.
class CJournalComponent final : public CComponent, public IJournalComponent {
public:
    CJournalComponent();
    // Loads the stores, then adds the journal settings and the three view settings groups.
    void Init() override;
    std::vector<std::u16string> GetViewNames() override;
    std::optional<TextId> FindViewStyle(const std::u16string& name) override;
};
