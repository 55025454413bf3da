// SPDX-License-Identifier: GPL-3.0-or-later
#include "views/queens/PointCardsView.h"

#include "core/Text.h"
#include "journal/stores/PointFamilyModel.h"
#include "journal/stores/QueenBeeModel.h"
#include "language/TextIds.h"
#include "views/journal/JournalTabCtrl.h"
#include "visual/LanguageText.h"

#include <map>

namespace {
// Counts the living queen bees and queenless families of each point and makes a card per point.
// Fill first gathers the figures from all families into a map keyed by point id, then walks the
// points themselves to add the cards, so the order and number of cards follow the points and not
// the families.
struct PointCounts {
    int queenless = 0;
    int living = 0;
};
} // namespace

CPointCardsView::CPointCardsView(NavigationState* state)
    : CQueenCardsView(state, PRESET_POINT,
                      {EVENT_POINTS_CHANGED, EVENT_FAMILIES_CHANGED, EVENT_QUEEN_BEES_CHANGED}) {}

bool CPointCardsView::Accepts(int tab, int kind, int action) {
    return tab == CJournalTabCtrl::kQueenBeesTab && kind == KIND_NONE && action == NAV_NONE;
}

void CPointCardsView::Fill(CInfoDrawer& cards) {
    // One pass over the families and their queen bees.
    std::map<int, PointCounts> counts;
    const CQueenBeeModel& queenBees = *GetQueenBeeModel();
    for (const auto& [id_family, family] : GetPointFamilyModel()->GetFamilies()) {
        int living = 0;
        for (const auto& [id_queen_bee, queenBee] : queenBees.GetQueenBeesOfFamily(id_family))
            living += queenBee.is_dead ? 0 : 1;
        PointCounts& point = counts[family.id_point];
        point.living += living;
        // A family whose queen bees are all dead is queenless, just like one without any. Families
        // with 2, 0 and 1 living give the point living 3 and queenless 1.
        point.queenless += living == 0 ? 1 : 0;
    }
    const std::u16string queenlessCaption = LanguageText(text_id::kQueenBeeTextBase + 0);
    const std::u16string livingCaption = LanguageText(text_id::kQueenBeeTextBase + 1);
    for (const auto& [id_point, point] : GetPointFamilyModel()->GetPoints()) {
        // A point without families has no entry yet; the lookup creates one with zeros, so it
        // still gets its card.
        const PointCounts& figures = counts[id_point];
        const int card = cards.AddCard(id_point);
        AddTitle(cards, card, point.name);
        AddFigure(cards, card, queenlessCaption, text::FromInt(figures.queenless));
        AddFigure(cards, card, livingCaption, text::FromInt(figures.living));
    }
}
