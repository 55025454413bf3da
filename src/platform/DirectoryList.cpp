// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/DirectoryList.h"

#include "platform/private/QtText.h"

#include <QDir>

namespace platform {

std::vector<std::u16string> ListDirectory(const std::filesystem::path& folder,
                                          const std::u16string& pattern) {
    // "*.*" matches every name, with or without a dot, as on the platform the program came from.
    const QString wildcard = pattern == u"*.*" ? QStringLiteral("*") : ToQString(pattern);
    const QDir directory(QString::fromStdString(folder.string()));
    std::vector<std::u16string> names;
    if (!directory.exists())
        return names;
    const QStringList entries =
        directory.entryList({wildcard}, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                            QDir::Name | QDir::IgnoreCase);
    for (const QString& entry : entries)
        names.push_back(FromQString(entry));
    return names;
}

} // namespace platform
