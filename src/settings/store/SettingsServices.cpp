#include "settings/store/SettingsServices.h"

namespace {

SettingsServices& CurrentServices() {
    static SettingsServices services;
    return services;
}

} // namespace

const SettingsServices& GetSettingsServices() {
    return CurrentServices();
}

void SetColumnDialog(IColumnDialog* dialog) {
    CurrentServices().columnDialog = dialog;
}

ScopedSettingsServices::ScopedSettingsServices(SettingsServices services) : m_previous(CurrentServices()) {
    CurrentServices() = services;
}

ScopedSettingsServices::~ScopedSettingsServices() {
    CurrentServices() = m_previous;
}
