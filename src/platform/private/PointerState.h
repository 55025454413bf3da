// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/Pointer.h"

#include <Qt>

class QWidget;

// Platform-internal: which window the pointer is over and the button state the windows saw.
namespace platform {

void NotePointerOver(QWidget* widget);
void NoteButton(Qt::MouseButton button, bool down);
void ShowPointer(QWidget* widget, Pointer pointer);

} // namespace platform
