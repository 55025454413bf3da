// SPDX-License-Identifier: GPL-3.0-or-later
#include "views/queens/QueenBeeCardsView.h"

#include "core/Date.h"
#include "journal/stores/QueenBeeModel.h"
#include "language/TextIds.h"
#include "platform/MessageBox.h"
#include "views/journal/JournalTabCtrl.h"
#include "views/journal/JournalWindowLocator.h"
#include "visual/LanguageText.h"

namespace {

// Shows a card per queen bee of the selected family and carries out the strip's add, delete and
// change. Fill builds the cards and the table of names together, so that the delete question can
// name the selected queen bee. Add and change post a navigation message to the journal window,
// whereas delete asks first, sends its message, waits for it and then refills the cards.
constexpr int kBreedCount = 34;

// The captions of a queen bee card, looked up once per refill.
struct QueenBeeCaptions {
    std::u16string alive = LanguageText(text_id::kQueenBeeTextBase + 7);
    std::u16string dead = LanguageText(text_id::kQueenBeeTextBase + 8);
    std::u16string fert = LanguageText(text_id::kQueenBeeTextBase + 6);
    std::u16string date = LanguageText(text_id::kQueenBeeTextBase + 4);
    std::u16string breed = LanguageText(text_id::kQueenBeeTextBase + 5);
};

// A breed the language files do not name reads as "not given" (breed 0).
std::u16string BreedText(int breed) {
    // Breeds 0 to 33 are added to the base id as they are; 34 or -1 becomes 0.
    return LanguageText(text_id::kBreedBase + (breed >= 0 && breed < kBreedCount ? breed : 0));
}

} // namespace

// The last value of each strip entry marks the buttons that need a selected card; adding needs
// none.
CQueenBeeCardsView::CQueenBeeCardsView(NavigationState* state)
    : CQueenCardsView(state, PRESET_QUEEN_BEE, {EVENT_QUEEN_BEES_CHANGED},
                      {{kAddButton, LanguageText(text_id::kAdd), false},
                       {kDeleteButton, LanguageText(text_id::kDelete), true},
                       {kChangeButton, LanguageText(text_id::kChange), true}}) {}

bool CQueenBeeCardsView::Accepts(int tab, int kind, int action) {
    return tab == CJournalTabCtrl::kQueenBeesTab && kind == KIND_FAMILY && action == NAV_NONE;
}

void CQueenBeeCardsView::OnCreate() {
    CQueenCardsView::OnCreate();
    // Captions in the language of now, which may differ from the one at construction.
    for (const auto& [id, textId] :
         {std::pair{kAddButton, text_id::kAdd}, std::pair{kDeleteButton, text_id::kDelete},
          std::pair{kChangeButton, text_id::kChange}})
        Strip().Find(id)->SetText(LanguageText(textId));
}

void CQueenBeeCardsView::Fill(CInfoDrawer& cards) {
    // Emptied with the cards, so that it holds just the queen bees of the family now shown.
    m_names.clear();
    const QueenBeeCaptions captions;
    for (const auto& [id_queen_bee, queenBee] : GetQueenBeeModel()->GetQueenBeesOfFamily(State().currentId)) {
        m_names[id_queen_bee] = queenBee.name;
        const int card = cards.AddCard(id_queen_bee);
        AddTitle(cards, card, queenBee.name);
        cards.AddLine(card, queenBee.is_dead ? captions.dead : captions.alive, u"Arial", 18, true, false);
        cards.AddLine(card, queenBee.description, u"Arial", 16, false, true);
        AddFigure(cards, card, captions.fert, queenBee.fert);
        AddFigure(cards, card, captions.date, FormatDate(queenBee.date));
        AddFigure(cards, card, captions.breed, BreedText(queenBee.breed));
    }
}

void CQueenBeeCardsView::OnStripButton(int id) {
    // This is 0 when no card is selected, so the cases that need a card test the selected index
    // first.
    const int selected = Cards().SelectedDataId();
    switch (id) {
    case kAddButton:
        // Add passes the family's id, while change and delete pass a queen bee's.
        PostNavigation(NAV_ADD_QUEEN_BEE, State().currentId);
        break;
    case kDeleteButton:
        if (Cards().Selected() >= 0)
            DeleteSelected();
        break;
    case kChangeButton:
        if (Cards().Selected() >= 0)
            PostNavigation(NAV_CHANGE_QUEEN_BEE, selected);
        break;
    default:
        break;
    }
}

void CQueenBeeCardsView::DeleteSelected() {
    // Taken before the message box, which handles messages while it is open: a refill arriving
    // then drops the selection, but the id remains the one the question was about.
    const int id = Cards().SelectedDataId();
    const std::u16string question = LanguageText(text_id::kDeleteQuestion) + u" '" + m_names[id] + u"'.";
    if (platform::MessageBox(this, question, LanguageText(text_id::kDeleteQueenBee),
                             platform::MB_YESNO | platform::MB_ICONQUESTION) != platform::IDYES)
        return;
    // Sent and not posted, because the delete has to be over before Refill reads the queen bees
    // again.
    if (platform::Window* journal = FindJournalWindow())
        journal->SendMsg(UM_NAVIGATE, NAV_DELETE_QUEEN_BEE, id);
    // The cards show what the journal holds now: without her, or with her when the delete failed.
    Refill();
}

void CQueenBeeCardsView::PostNavigation(int action, int id) {
    // Posted, so the button's handler can finish before the journal window acts on the message.
    if (platform::Window* journal = FindJournalWindow())
        journal->PostMsg(UM_NAVIGATE, action, id);
}
