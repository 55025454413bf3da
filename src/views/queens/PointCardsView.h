// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "views/queens/QueenCardsView.h"

// The queen bees of every point, shown while nothing is selected on the queen bee tab: a card per point
// with its queenless families and its living queen bees.
class CPointCardsView final : public CQueenCardsView {
public:
    explicit CPointCardsView(NavigationState* state);

    void Activate() override { ActivateAs(VIEW_QUEEN_BEES_OF_POINTS, true); }
    bool Accepts(int tab, int kind, int action) override;

protected:
    void Fill(CInfoDrawer& cards) override;
};
