// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Keyboard.h"

#include <QGuiApplication>

namespace platform {

// The toolkit already applies the layout, Shift and Caps Lock to the key's text.
char16_t TranslateKey(const KeyEvent& event) {
    return event.character;
}

bool IsKeyDown(int virtualKey) {
    const Qt::KeyboardModifiers modifiers = QGuiApplication::queryKeyboardModifiers();
    switch (virtualKey) {
    case VK_SHIFT:
        return modifiers & Qt::ShiftModifier;
    case VK_CONTROL:
        return modifiers & Qt::ControlModifier;
    case VK_MENU:
        return modifiers & Qt::AltModifier;
    default:
        return false;
    }
}

} // namespace platform
