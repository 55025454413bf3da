// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Registry.h"

#include "platform/private/QtText.h"

#include <QSettings>
#include <QStandardPaths>

namespace platform {
namespace {

// Keeps named text values in an INI file, with registry-style keys as its groups. Each read or
// write opens the file that StoreFile names at that moment, so a RegistryLocation redirects the
// calls made while it lives. Its destructor puts the previous folder back, so nested ones must end
// in reverse order.
std::filesystem::path g_configFolder; // empty: the user's configuration folder

QString GroupOf(const std::u16string& key) {
    QString group = ToQString(key);
    // QSettings separates nested groups with a slash: A\B becomes A/B.
    group.replace(u'\\', u'/');
    return group;
}

} // namespace

RegistryLocation::RegistryLocation(std::filesystem::path configFolder) : m_previous(g_configFolder) {
    g_configFolder = std::move(configFolder);
}

RegistryLocation::~RegistryLocation() {
    g_configFolder = m_previous;
}

std::filesystem::path RegistryLocation::StoreFile() {
    std::filesystem::path folder = g_configFolder;
    if (folder.empty())
        folder = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation).toStdString();
    return folder / "Velmor" / "Velmor.conf";
}

std::u16string ReadRegistryValue(const std::u16string& valueName, const std::u16string& key) {
    QSettings store(QString::fromStdString(RegistryLocation::StoreFile().string()), QSettings::IniFormat);
    store.beginGroup(GroupOf(key));
    const QString wanted = ToQString(valueName);
    for (const QString& name : store.childKeys()) {
        if (name != wanted)
            continue;
        // A hand-edited value with an unquoted comma reads back as a list: keep it as the text it was.
        const QVariant value = store.value(name);
        // A list of several strings would give an empty text from toString; joined, the parts a
        // and b become a,b again.
        if (value.typeId() == QMetaType::QStringList)
            return FromQString(value.toStringList().join(u','));
        return FromQString(value.toString());
    }
    return {};
}

// The key comes before the value name here, the reverse of ReadRegistryValue; the types are equal,
// so a swap still compiles.
void WriteRegistryValue(const std::u16string& text, const std::u16string& key,
                        const std::u16string& valueName) {
    QSettings store(QString::fromStdString(RegistryLocation::StoreFile().string()), QSettings::IniFormat);
    store.beginGroup(GroupOf(key));
    store.setValue(ToQString(valueName), ToQString(text));
    store.endGroup();
    store.sync();
}

} // namespace platform
