// SPDX-License-Identifier: GPL-3.0-or-later
#include "views/queens/QueenCardsView.h"

#include "grid/GridMessages.h"
#include "views/journal/JournalDialogs.h"
#include "views/journal/JournalWindowLocator.h"
#include "views/journal/ViewMessages.h"

// Routes the button presses of a card window and formats the lines the queen bee views share.
// OnMessage parts the presses by command id: 0 comes from a card and opens the manager on the
// selected record, and other ids go to OnStripButton. The record kind fixed here tells the manager
// how to read the selected id.
CQueenCardsView::CQueenCardsView(NavigationState* state, QueenBeeManagerPreset cardRecord,
                                 std::vector<int> events, std::vector<StripButton> buttons)
    : THostedView(state, kCardWindowId, std::move(events), std::move(buttons)), m_cardRecord(cardRecord) {}

void CQueenCardsView::OpenManager() {
    if (Cards().Selected() < 0)
        return;
    // The kind and the id travel together, since the id alone does not tell a point from a family
    // or a queen bee.
    if (platform::Window* journal = FindJournalWindow())
        journal->SendMsg(UM_QUEEN_BEE_MANAGER, m_cardRecord, Cards().SelectedDataId());
}

std::intptr_t CQueenCardsView::OnMessage(unsigned message, std::intptr_t first, std::intptr_t second) {
    switch (message) {
    case UM_BUTTON_PRESSED:
        if (first == 0)
            OpenManager();
        else
            OnStripButton(static_cast<int>(first));
        return 0;
    default:
        return THostedView::OnMessage(message, first, second);
    }
}

void CQueenCardsView::AddTitle(CInfoDrawer& cards, int card, const std::u16string& name) {
    cards.AddLine(card, name, u"Arial", 20, true, true);
}

void CQueenCardsView::AddFigure(CInfoDrawer& cards, int card, const std::u16string& caption,
                                const std::u16string& value) {
    cards.AddLine(card, caption + u" - " + value, u"Arial", 14, false, false);
}
