// SPDX-License-Identifier: GPL-3.0-or-later
#include "views/queens/FamilyNameCardsView.h"

#include "core/Text.h"
#include "journal/stores/PointFamilyModel.h"
#include "journal/stores/QueenBeeModel.h"
#include "language/TextIds.h"
#include "views/journal/JournalTabCtrl.h"
#include "visual/LanguageText.h"

#include <map>

namespace {
// Tallies the queen bees at the selected point by family name and makes a card of each tally. Fill
// walks the point's families, adds the queen bees of each to the entry of its name, and then adds
// the cards in the map's order, so families that share a name share one card.
struct NameCounts {
    int id_family = 0;
    int living = 0;
    int total = 0;
};
} // namespace

CFamilyNameCardsView::CFamilyNameCardsView(NavigationState* state)
    : CQueenCardsView(state, PRESET_FAMILY, {EVENT_FAMILIES_CHANGED, EVENT_QUEEN_BEES_CHANGED}) {}

bool CFamilyNameCardsView::Accepts(int tab, int kind, int action) {
    return tab == CJournalTabCtrl::kQueenBeesTab && kind == KIND_POINT && action == NAV_NONE;
}

void CFamilyNameCardsView::Fill(CInfoDrawer& cards) {
    // The families of the selected point; both figures count over every family of the name at the
    // point, so living never exceeds the total.
    std::map<std::u16string, NameCounts> byName;
    const CQueenBeeModel& queenBees = *GetQueenBeeModel();
    for (const auto& [id_family, family] : GetPointFamilyModel()->GetFamiliesOfPoint(State().currentId)) {
        NameCounts& counts = byName[family.name];
        // A later family of the same name overwrites the id, so the card stands for the last one
        // visited.
        counts.id_family = id_family;
        for (const auto& [id_queen_bee, queenBee] : queenBees.GetQueenBeesOfFamily(id_family)) {
            ++counts.total;
            // Two families of one name, one with 3 queen bees of which 1 is dead and one with 2
            // living, give living 4 and total 5.
            counts.living += queenBee.is_dead ? 0 : 1;
        }
    }
    const std::u16string livingCaption = LanguageText(text_id::kQueenBeeTextBase + 2);
    const std::u16string totalCaption = LanguageText(text_id::kQueenBeeTextBase + 3);
    for (const auto& [name, counts] : byName) {
        const int card = cards.AddCard(counts.id_family);
        AddTitle(cards, card, name);
        AddFigure(cards, card, livingCaption, text::FromInt(counts.living));
        AddFigure(cards, card, totalCaption, text::FromInt(counts.total));
    }
}
