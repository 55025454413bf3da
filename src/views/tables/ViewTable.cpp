// SPDX-License-Identifier: GPL-3.0-or-later
#include "views/tables/ViewTable.h"

#include "grid/GridMessages.h"
#include "language/TextIds.h"
#include "views/journal/DeleteQuestions.h"
#include "views/journal/JournalWindowLocator.h"
#include "views/journal/ViewMessages.h"
#include "views/tables/TableMenu.h"
#include "visual/LanguageText.h"

// Turns the strip's buttons and the grid's messages into actions on the journal. OnMessage hands
// button presses to OnButton, and selections and opened rows to the virtual OnGridSelection and
// OpenRow of the concrete table. Add and change are posted to the journal window, while a delete
// is sent, because the refill after it must see the result. The menu gets PrintTitle wrapped in a
// lambda: it is pure virtual here, so it may be called only once the derived table is constructed.
CViewTable::CViewTable(NavigationState* state, Commands commands, std::vector<int> events)
    : THostedView(state, kGridId, std::move(events),
                  std::vector<StripButton>{{kAddButton, LanguageText(text_id::kAdd), false},
                                           {kChangeButton, LanguageText(text_id::kChange), true},
                                           {kDeleteButton, LanguageText(text_id::kDelete), true}}),
      m_commands(commands) {
    GiveTableMenu(GridWindow(), commands.fileName, [this] { return PrintTitle(); });
}

void CViewTable::OnCreate() {
    THostedView::OnCreate();
    // Captions in the language of now, which may differ from the one at construction.
    for (const auto& [id, textId] :
         {std::pair{kAddButton, text_id::kAdd}, std::pair{kChangeButton, text_id::kChange},
          std::pair{kDeleteButton, text_id::kDelete}})
        Strip().Find(id)->SetText(LanguageText(textId));
}

void CViewTable::OnButton(int id) {
    const TableRow* selected = GridWindow().SelectedRow();
    switch (id) {
    case kAddButton:
        // A table that adds under the current point or family passes its id; the others pass 0.
        PostNavigation(m_commands.add, m_commands.addForCurrentId ? State().currentId : 0);
        break;
    case kChangeButton:
        if (selected)
            PostNavigation(m_commands.change, selected->id);
        break;
    case kDeleteButton:
        if (selected)
            DeleteSelected();
        break;
    default:
        break;
    }
}

void CViewTable::DeleteSelected() {
    // The caller has checked that a row is selected, so the pointer is used untested. The id is
    // copied so that nothing below depends on the row.
    const int id = GridWindow().SelectedRow()->id;
    if (!ConfirmDelete(this, m_commands.remove, id))
        return;
    // SendMsg returns after the journal window has handled the delete; a posted message would let
    // Refill read the journal with the record still in it.
    if (platform::Window* journal = FindJournalWindow())
        journal->SendMsg(UM_NAVIGATE, m_commands.remove, id);
    // The table shows what the journal holds now: without the row, or with it when the delete failed.
    Refill();
}

void CViewTable::PostNavigation(int action, int id) {
    // Posted, so the current handler finishes before the journal window navigates. Without a
    // journal window the request is dropped.
    if (platform::Window* journal = FindJournalWindow())
        journal->PostMsg(UM_NAVIGATE, action, id);
}

void CViewTable::ShowInTree(int kind, int id) {
    if (platform::Window* journal = FindJournalWindow())
        journal->PostMsg(UM_SHOW_IN_TREE, kind, id);
}

std::intptr_t CViewTable::OnMessage(unsigned message, std::intptr_t first, std::intptr_t second) {
    switch (message) {
    case UM_BUTTON_PRESSED:
        OnButton(static_cast<int>(first));
        return 0;
    case UM_GRID_SELCHANGE:
        OnGridSelection(static_cast<int>(first), static_cast<int>(second));
        return 0;
    case UM_GRID_DBLCLK:
        OpenRow(static_cast<int>(first), static_cast<int>(second));
        return 0;
    default:
        return THostedView::OnMessage(message, first, second);
    }
}
