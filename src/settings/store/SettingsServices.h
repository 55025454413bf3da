// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "visual/controls/ListState.h"

#include <map>
#include <string>
#include <utility>
#include <vector>

// What the settings groups need from the journal: the housing and frame type lists, the user fields
// of a table, and the dialog that asks for a new user column. The application uses the journal's own
// stores; tests put their own in place with ScopedSettingsServices.

class ITypeListStore {
public:
    // id_type to display name, ascending.
    virtual std::map<int, std::u16string> GetTypes(bool frameTypes) = 0;
    virtual void AddType(bool frameTypes, const std::u16string& name) = 0;
    virtual void DeleteType(bool frameTypes, int typeId) = 0;

protected:
    ~ITypeListStore() = default;
};

struct UserField {
    std::u16string name;
    int type = 1;
};

class IUserFieldStore {
public:
    // The user fields of a table kind (1 points, 2 families, 3 inspections), in the order stored.
    virtual std::vector<UserField> ReadUserFields(int tableKind) = 0;
    // Deletes, then inserts, in one transaction "Add UserFields"; whether it was written (a failed
    // statement, which the user has been shown, writes nothing).
    virtual bool WriteUserFields(int tableKind, const std::vector<ListState::Entry>& deleted,
                                 const std::vector<ListState::Entry>& added) = 0;

protected:
    ~IUserFieldStore() = default;
};

struct ColumnDialogResult {
    bool accepted = false;
    std::u16string name;
    int type = 1;
};

class IColumnDialog {
public:
    // Asks for the name and type of a new user column.
    virtual ColumnDialogResult RunAdd() = 0;

protected:
    ~IColumnDialog() = default;
};

struct SettingsServices {
    ITypeListStore* types = nullptr;
    IUserFieldStore* userFields = nullptr;
    IColumnDialog* columnDialog = nullptr; // none: adding a column is cancelled
};

// The services in use: by default the journal's stores and no column dialog.
const SettingsServices& GetSettingsServices();
// The settings window offers its column dialog here for as long as it lives.
void SetColumnDialog(IColumnDialog* dialog);

// Puts other services in place for one scope (tests).
class ScopedSettingsServices {
public:
    explicit ScopedSettingsServices(SettingsServices services);
    ~ScopedSettingsServices();
    ScopedSettingsServices(const ScopedSettingsServices&) = delete;
    ScopedSettingsServices& operator=(const ScopedSettingsServices&) = delete;

private:
    SettingsServices m_previous;
};
