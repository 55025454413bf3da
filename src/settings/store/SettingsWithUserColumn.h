// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "settings/store/Setting.h"
#include "settings/store/SettingsServices.h"
#include "settings/store/TypeMap.h"

#include <vector>

// One column switch of a table view page.
struct ColumnSwitch {
    const char16_t* name;
    int x;
    int y;
    TextId caption;
    bool checkedByDefault;
};

struct UserListRect {
    int left;
    int top;
    int right;
    int bottom;
};

// The view settings of a journal table: its column switches and the editor of its user columns.
class CSettingsWithUserColumn : public CSettings {
public:
    void SetValue(const std::u16string& name, const std::u16string& value) override;
    void Apply() override;
    void DiscardChanges() override;
    bool HasChanges() override;

protected:
    CSettingsWithUserColumn(TextId nameId, std::u16string registryKey, int appliedEvent,
                            std::vector<ColumnSwitch> switches, int switchWidth);

    ValueMap ReadValues() override;
    ValueMap GetDefaults() override;
    AttributeMap GetAttributes() override;
    std::vector<ControlDescription> GetLayout() override;
    void OnApplied() override;

    // The value of column itable of the table's user fields: 1 points, 2 families, 3 inspections.
    virtual int GetTableKind() const = 0;
    virtual UserListRect GetUserListRect() const = 0;

private:
    void ApplyUserColumns();
    // The table's user columns as the store holds them, as a committed list with the entry selected
    // (none when it is not held); the name-to-type map follows them.
    ListState StoredColumns(IUserFieldStore& store, const std::u16string& selected);
    // Whether the list already shows a column of the name, compared as the user reads names, without
    // regard to case.
    bool ShowsColumn(const std::u16string& name);

    int m_appliedEvent;
    std::vector<ColumnSwitch> m_switches;
    int m_switchWidth;
    bool m_userColumnsApplied = false;
    TypeMap m_userFieldTypes; // user-field name to type
};
