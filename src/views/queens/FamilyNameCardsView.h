// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "views/queens/QueenCardsView.h"

// The queen bees of the selected point's families, shown while a point is selected on the queen bee
// tab: a card per family name at the point, in code-unit order, with the living queen bees and all
// queen bees of every family of that name there. The card stands for the family of that name with
// the highest id.
class CFamilyNameCardsView final : public CQueenCardsView {
public:
    explicit CFamilyNameCardsView(NavigationState* state);

    void Activate() override { ActivateAs(VIEW_QUEEN_BEES_OF_POINT, false); }
    bool Accepts(int tab, int kind, int action) override;

protected:
    void Fill(CInfoDrawer& cards) override;
};
