// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/private/KeyCodes.h"

#include "platform/Messages.h"

#include <array>
#include <utility>

namespace platform {

namespace {
// Translates key codes and modifier flags between the toolkit's numbering and the program's own,
// in both directions. Letters, digits and F1 to F12 are converted by range; other keys are looked
// up in this table, which both key functions scan from the top. Row order matters where two
// toolkit keys share a virtual key: VK_TAB turns back into Qt::Key_Tab and VK_RETURN into
// Qt::Key_Return, because those rows come first.
constexpr std::array<std::pair<int, int>, 22> kNamedKeys{{
    {Qt::Key_Backspace, VK_BACK},  {Qt::Key_Tab, VK_TAB},       {Qt::Key_Backtab, VK_TAB},
    {Qt::Key_Return, VK_RETURN},   {Qt::Key_Enter, VK_RETURN},  {Qt::Key_Shift, VK_SHIFT},
    {Qt::Key_Control, VK_CONTROL}, {Qt::Key_Alt, VK_MENU},      {Qt::Key_CapsLock, VK_CAPITAL},
    {Qt::Key_Escape, VK_ESCAPE},   {Qt::Key_Space, VK_SPACE},   {Qt::Key_PageUp, VK_PRIOR},
    {Qt::Key_PageDown, VK_NEXT},   {Qt::Key_End, VK_END},       {Qt::Key_Home, VK_HOME},
    {Qt::Key_Left, VK_LEFT},       {Qt::Key_Up, VK_UP},         {Qt::Key_Right, VK_RIGHT},
    {Qt::Key_Down, VK_DOWN},       {Qt::Key_Insert, VK_INSERT}, {Qt::Key_Delete, VK_DELETE},
    {Qt::Key_Menu, VK_APPS},
}};
} // namespace

int VirtualKeyOf(int qtKey) {
    if ((qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9) || (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z))
        return qtKey; // the same codes
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F12)
        return VK_F1 + (qtKey - Qt::Key_F1);
    for (const auto& [qt, vk] : kNamedKeys)
        if (qt == qtKey)
            return vk;
    // No row maps to 0, so a caller can tell an unknown key from a known one.
    return 0;
}

int QtKeyOf(int virtualKey) {
    if ((virtualKey >= '0' && virtualKey <= '9') || (virtualKey >= 'A' && virtualKey <= 'Z'))
        return virtualKey;
    // 116 gives Qt::Key_F1 + 4, which is F5; 124 is already past F12.
    if (virtualKey >= VK_F1 && virtualKey < VK_F1 + 12)
        return Qt::Key_F1 + (virtualKey - VK_F1);
    for (const auto& [qt, vk] : kNamedKeys)
        if (vk == virtualKey)
            return qt;
    return Qt::Key_unknown;
}

// Modifiers other than these three are dropped: Ctrl+Shift gives 4 | 1 = 5, with or without the
// keypad modifier.
unsigned ModifierFlagsOf(Qt::KeyboardModifiers modifiers) {
    unsigned flags = 0;
    if (modifiers & Qt::ShiftModifier)
        flags |= MOD_SHIFT;
    if (modifiers & Qt::AltModifier)
        flags |= MOD_ALT;
    if (modifiers & Qt::ControlModifier)
        flags |= MOD_CTRL;
    return flags;
}

Qt::KeyboardModifiers QtModifiersOf(unsigned flags) {
    Qt::KeyboardModifiers modifiers;
    if (flags & MOD_SHIFT)
        modifiers |= Qt::ShiftModifier;
    if (flags & MOD_ALT)
        modifiers |= Qt::AltModifier;
    if (flags & MOD_CTRL)
        modifiers |= Qt::ControlModifier;
    return modifiers;
}

} // namespace platform
