// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/store/SettingsServices.h"

#include "settings/store/JournalServices.h"

namespace {

// Holds the one set of services the settings groups read. It is created at first use, the stores
// before the struct that points to them.
SettingsServices& CurrentServices() {
    static CJournalTypeListStore journalTypes;
    static CJournalUserFieldStore journalUserFields;
    static SettingsServices services{&journalTypes, &journalUserFields, nullptr};
    return services;
}

} // namespace

const SettingsServices& GetSettingsServices() {
    return CurrentServices();
}

void SetColumnDialog(IColumnDialog* dialog) {
    CurrentServices().columnDialog = dialog;
}

// The set in use is copied before it is replaced, so nested scopes restore correctly.
ScopedSettingsServices::ScopedSettingsServices(SettingsServices services) : m_previous(CurrentServices()) {
    CurrentServices() = services;
}

ScopedSettingsServices::~ScopedSettingsServices() {
    CurrentServices() = m_previous;
}
