// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Clipboard.h"

#include "platform/private/QtText.h"

#include <QClipboard>
#include <QGuiApplication>

namespace platform {

// Moves plain text between UTF-16 strings and the clipboard through Qt; without a clipboard
// object, reading gives an empty string and writing does nothing.
std::u16string GetClipboardText() {
    const QClipboard* clipboard = QGuiApplication::clipboard();
    return clipboard ? FromQString(clipboard->text()) : std::u16string();
}

void SetClipboardText(const std::u16string& text) {
    if (QClipboard* clipboard = QGuiApplication::clipboard())
        clipboard->setText(ToQString(text));
}

} // namespace platform
