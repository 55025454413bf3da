// SPDX-License-Identifier: GPL-3.0-or-later
#include "views/queens/QueenCardsView.h"

#include "grid/GridMessages.h"
#include "views/journal/JournalDialogs.h"
#include "views/journal/JournalWindowLocator.h"
#include "views/journal/ViewMessages.h"

CQueenCardsView::CQueenCardsView(NavigationState* state, QueenBeeManagerPreset cardRecord,
                                 std::vector<int> events, std::vector<StripButton> buttons)
    : CEmptyViewJournal(state), m_cardRecord(cardRecord), m_cards(std::move(buttons)),
      m_refill(*this, std::move(events)) {}

CQueenCardsView::~CQueenCardsView() {
    Destroy();
}

void CQueenCardsView::ActivateAs(int viewCode, bool resetId) {
    WriteState(viewCode, resetId);
    Refill();
}

void CQueenCardsView::Refill() {
    m_refill.Refilled();
    m_cards.Refill([this](CInfoDrawer& cards) { Fill(cards); });
}

void CQueenCardsView::OnCreate() {
    m_refill.Refilled();
    m_cards.Create(*this, GetClientRect(), kCardWindowId);
}

void CQueenCardsView::OnSize(int, int) {
    m_cards.Move(GetClientRect());
}

void CQueenCardsView::OnFocus(bool gained) {
    if (gained)
        m_cards.SetFocus();
}

void CQueenCardsView::OpenManager() {
    if (Cards().Selected() < 0)
        return;
    if (platform::Window* journal = FindJournalWindow())
        journal->SendMsg(UM_QUEEN_BEE_MANAGER, m_cardRecord, Cards().SelectedDataId());
}

std::intptr_t CQueenCardsView::OnMessage(unsigned message, std::intptr_t first, std::intptr_t second) {
    switch (message) {
    case UM_REFILL_VIEW:
        if (m_refill.Due())
            Refill();
        return 0;
    case UM_BUTTON_PRESSED:
        if (first == 0)
            OpenManager();
        else
            OnStripButton(static_cast<int>(first));
        return 0;
    default:
        return CEmptyViewJournal::OnMessage(message, first, second);
    }
}

void CQueenCardsView::AddTitle(CInfoDrawer& cards, int card, const std::u16string& name) {
    cards.AddLine(card, name, u"Arial", 20, true, true);
}

void CQueenCardsView::AddFigure(CInfoDrawer& cards, int card, const std::u16string& caption,
                                const std::u16string& value) {
    cards.AddLine(card, caption + u" - " + value, u"Arial", 14, false, false);
}
