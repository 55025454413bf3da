// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "settings/store/SettingsServices.h"

// The type lists of the journal's housings store.
class CJournalTypeListStore final : public ITypeListStore {
public:
    std::map<int, std::u16string> GetTypes(bool frameTypes) override;
    void AddType(bool frameTypes, const std::u16string& name) override;
    void DeleteType(bool frameTypes, int typeId) override;
};

// The user fields of "Journal.db", through the user-fields table.
class CJournalUserFieldStore final : public IUserFieldStore {
public:
    std::vector<UserField> ReadUserFields(int tableKind) override;
    bool WriteUserFields(int tableKind, const std::vector<ListState::Entry>& deleted,
                         const std::vector<ListState::Entry>& added) override;
};
