// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/store/JournalServices.h"

#include "Database/DatabaseManager.h"
#include "Database/Result.h"
#include "Database/tables/UserFieldsTable.h"
#include "journal/command/JournalCommand.h"
#include "journal/stores/HousingModel.h"

namespace {

// Connects the settings pages to the journal's data. Type lists are passed straight to the housing
// model, while user fields go through the user-fields table. Reading fields uses a connection of
// its own for one select; writing runs all deletions and additions under one command that ends in
// Commit.
constexpr char16_t kUserFieldsTransaction[] = u"Add UserFields";

} // namespace

std::map<int, std::u16string> CJournalTypeListStore::GetTypes(bool frameTypes) {
    return GetHousingModel()->GetTypes(frameTypes);
}

void CJournalTypeListStore::AddType(bool frameTypes, const std::u16string& name) {
    GetHousingModel()->AddType(frameTypes, name);
}

void CJournalTypeListStore::DeleteType(bool frameTypes, int typeId) {
    GetHousingModel()->DeleteType(frameTypes, typeId);
}

std::vector<UserField> CJournalUserFieldStore::ReadUserFields(int tableKind) {
    JournalConnection database;
    CUserFieldsTable table;
    // The record serves as the filter: the table kind is set and the name is left empty, so the
    // fields of that kind are selected whatever their names.
    table.record.itable = tableKind;
    const Owned<IResult> rows(table.Select(*database));
    std::vector<UserField> fields;
    for (int i = 0; i < rows->GetCount(); ++i) {
        const UserFieldsRow& row = RowAs<TContent<UserFieldsRow>>(*rows, i);
        fields.push_back({row.name, row.type});
    }
    return fields;
}

bool CJournalUserFieldStore::WriteUserFields(int tableKind, const std::vector<ListState::Entry>& deleted,
                                             const std::vector<ListState::Entry>& added) {
    CJournalCommand command(kUserFieldsTransaction);
    CUserFieldsTable table;
    // Deletions run before additions, so a field that is deleted and added again under the same
    // name, perhaps with another type, is there at the end.
    for (const ListState::Entry& entry : deleted) {
        // An empty name would select every field of the table.
        if (entry.text.empty())
            continue;
        table.record.itable = tableKind;
        table.record.name = entry.text;
        table.Delete(command.Database());
    }
    for (const ListState::Entry& entry : added) {
        table.record.itable = tableKind;
        table.record.name = entry.text;
        table.record.type = entry.number;
        table.Insert(command.Database());
    }
    return command.Commit();
}
