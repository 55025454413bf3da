// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "settings/store/JournalViewSource.h"
#include "settings/store/Setting.h"
#include "settings/store/TypeMap.h"

// The journal settings: the navigation style and the editors of the housing-type and frame-type lists.
class CJournalSettings final : public CSettings {
public:
    explicit CJournalSettings(IJournalViewSource* journal);

    void SetValue(const std::u16string& name, const std::u16string& value) override;
    void Apply() override;
    bool HasChanges() override;

protected:
    ValueMap ReadValues() override;
    ValueMap GetDefaults() override;
    AttributeMap GetAttributes() override;
    std::vector<ControlDescription> GetLayout() override;
    std::optional<std::u16string> ToStored(const std::u16string& name, const std::u16string& value) override;

private:
    // One type list editor: a list, the field for a new name and the add and delete buttons.
    struct TypeList {
        bool frameTypes;
        const char16_t* list;
        const char16_t* edit;
        const char16_t* add;
        const char16_t* remove;
        TypeMap numbers; // display name to id_type + 1
    };

    void FillTypeList(TypeList& types, AttributeMap& attributes);
    bool ReactTo(TypeList& types, const std::u16string& name, const std::u16string& value);
    void ApplyTypeList(TypeList& types);
    bool IsEditorControl(const std::u16string& name) const;

    IJournalViewSource* m_journal;
    TypeList m_housingTypes;
    TypeList m_frameTypes;
};
