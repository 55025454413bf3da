// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "views/journal/JournalDialogs.h"
#include "views/right/RightHandViews.h"

// Where the application plugs the journal window's parts built above the views layer into it: the
// forms and queen bee views of the right-hand list (RightHandViewCatalogue::Set on their slots), and
// the dialogs of the toolbar.
RightHandViewCatalogue JournalRightHandViews();
JournalDialogs JournalToolbarDialogs();
