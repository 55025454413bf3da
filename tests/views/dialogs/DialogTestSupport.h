// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/Geometry.h"
#include "platform/controls/Tree.h"

#include <functional>
#include <string>

namespace platform {
class Edit;
class ListBox;
class Window;
class DialogScript;
class Font;
} // namespace platform
class CJournalWin;

// Driving the manager dialogs as a user does, from the journal window's toolbar on.

// Clicks the toolbar button of the command; the modal dialog it opens runs `steps` (the script's
// action for it) and the click returns once the dialog is gone.
template <class Dialog>
void RunFromToolbar(CJournalWin& journal, platform::DialogScript& script, int command,
                    const std::function<void(Dialog&)>& steps);
void ClickToolbar(CJournalWin& journal, int command);
// Queues the dialog's action: the steps run while it is open; it then ends with Cancel.
void QueueSteps(platform::DialogScript& script, const std::function<void(platform::Window&)>& steps);

void ClickOn(platform::Window& window);
// Clicks the field and types the text.
void TypeInto(platform::Edit& edit, const std::u16string& text);
void ClickTreeNode(platform::Tree& tree, platform::TreeItem item);
void ClickListItem(platform::ListBox& list, int index);
// The first value of a query on the journal file.
std::u16string FileValue(const std::u16string& sql);
// Whether the control's text fits it on one line in the font (with the platform's padding).
void ExpectFits(platform::Window& control, const std::u16string& text, const platform::Font& font,
                int padding);

template <class Dialog>
void RunFromToolbar(CJournalWin& journal, platform::DialogScript& script, int command,
                    const std::function<void(Dialog&)>& steps) {
    QueueSteps(script, [&](platform::Window& shown) { steps(dynamic_cast<Dialog&>(shown)); });
    ClickToolbar(journal, command);
}
