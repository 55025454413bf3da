// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/Window.h"

// Undo and redo of the journal's changes from the keyboard: Ctrl+Z undoes the newest change, Ctrl+Y and
// Ctrl+Shift+Z redo it, wherever in the window the keyboard is but in a text being typed (see
// platform::AddCommandKey). For the journal window and the dialogs over it.
void AddUndoKeys(platform::Window& window);

// Runs the command when it is undo or redo (the journal toolbar's ids); false for any other command.
bool RunUndoCommand(int commandId);
