// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/DesktopFolder.h"

#include "platform/DialogScript.h"

#include <QDesktopServices>
#include <QString>
#include <QUrl>

namespace platform {

// Hands the folder to the desktop as a local file URL, unless a DialogScript is active; then the
// path is noted and the call reports success.
bool OpenFolder(const std::filesystem::path& folder) {
    if (DialogScript* script = DialogScript::Active()) {
        script->RecordOpenedFolder(folder.u16string());
        return true;
    }
    return QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromStdString(folder.string())));
}

} // namespace platform
