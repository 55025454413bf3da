// SPDX-License-Identifier: GPL-3.0-or-later
#include "views/journal/UndoCommands.h"

#include "journal/history/JournalHistory.h"
#include "platform/CommandKeys.h"
#include "platform/Messages.h"
#include "visual/JournalToolbar.h"

// Ties the undo and redo keys to the toolbar's command ids and turns those ids into calls on the
// journal's history. Both redo keys share one id, so RunUndoCommand cannot tell them apart and
// need not.
void AddUndoKeys(platform::Window& window) {
    constexpr int undo = CJournalToolbar::kUndoCommand;
    constexpr int redo = CJournalToolbar::kRedoCommand;
    platform::AddCommandKey(window, 'Z', platform::MOD_CTRL, undo);
    platform::AddCommandKey(window, 'Y', platform::MOD_CTRL, redo);
    platform::AddCommandKey(window, 'Z', platform::MOD_CTRL | platform::MOD_SHIFT, redo);
}

bool RunUndoCommand(int commandId) {
    switch (commandId) {
    case CJournalToolbar::kUndoCommand:
        // The result says that the command was recognised, not that there was a change to undo.
        GetJournalHistory()->Undo();
        return true;
    case CJournalToolbar::kRedoCommand:
        GetJournalHistory()->Redo();
        return true;
    default:
        return false;
    }
}
