// SPDX-License-Identifier: GPL-3.0-or-later
#include "views/journal/JournalTabCtrl.h"

#include "language/TextIds.h"
#include "visual/LanguageText.h"

// Sets up the three captioned tabs and tells which one is current, with the journal tab standing
// in when none is selected.
bool CJournalTabCtrl::Create(platform::Window& parent) {
    if (!TabControl::Create(parent, {}, kId, platform::WS_CHILD | platform::WS_VISIBLE))
        return false;
    // Inserted in rising order, so each tab's index is its constant, which CurrentTab's callers
    // rely on.
    InsertItem(kJournalTab, LanguageText(text_id::kJournalTab));
    InsertItem(kQueenBeesTab, LanguageText(text_id::kQueenBeesTab));
    InsertItem(kChartsTab, LanguageText(text_id::kChartsTab));
    return true;
}

int CJournalTabCtrl::CurrentTab() const {
    const int tab = GetCurSel();
    return tab < 0 ? kJournalTab : tab;
}
