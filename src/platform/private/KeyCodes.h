// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <Qt>

// Platform-internal: toolkit keys and modifiers in the program's own numbers, and back.
namespace platform {

int VirtualKeyOf(int qtKey);
int QtKeyOf(int virtualKey);
unsigned ModifierFlagsOf(Qt::KeyboardModifiers modifiers);
Qt::KeyboardModifiers QtModifiersOf(unsigned flags);

} // namespace platform
