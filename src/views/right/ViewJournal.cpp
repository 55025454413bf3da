// SPDX-License-Identifier: GPL-3.0-or-later
#include "views/right/ViewJournal.h"

#include "platform/Canvas.h"
#include "platform/SystemColors.h"
#include "views/journal/JournalWindowLocator.h"

// Gives a right-hand view its child window and its link to the navigation state, with defaults
// that accept everything and paint a plain background. Open does nothing when the window exists or
// the journal window can't be found, so it may be called repeatedly.
CEmptyViewJournal::~CEmptyViewJournal() {
    Destroy();
}

void CEmptyViewJournal::Open() {
    if (Exists())
        return;
    platform::Window* journal = FindJournalWindow();
    if (!journal)
        return;
    // A journal client area of 1000 by 700 leaves the view 800 by 636.
    const platform::Rect client = journal->GetClientRect();
    Create({journal,
            u"",
            platform::WS_CHILD | platform::WS_VISIBLE,
            {kLeft, kTop, client.right, client.bottom},
            kWindowId});
}

void CEmptyViewJournal::Close() {
    Destroy();
}

void CEmptyViewJournal::Activate() {
    WriteState(VIEW_EMPTY, true);
}

bool CEmptyViewJournal::Accepts(int, int, int) {
    return true;
}

void CEmptyViewJournal::OnPaint(platform::Canvas& canvas) {
    canvas.FillRect(GetClientRect(), platform::GetSysColor(platform::COLOR_BTNFACE));
}

void CEmptyViewJournal::WriteState(int viewCode, bool resetId) {
    m_state->viewCode = viewCode;
    if (resetId)
        m_state->currentId = 0;
}
