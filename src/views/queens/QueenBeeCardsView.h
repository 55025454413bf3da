// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "views/queens/QueenCardsView.h"

#include <map>
#include <string>

// The queen bees of the selected family, one card each with her details, above a strip of add, delete
// and change buttons; delete and change act on the selected card and are enabled only while there is
// one. Add opens the form for a new queen bee of the family, change the form of the selected one.
class CQueenBeeCardsView final : public CQueenCardsView {
public:
    static constexpr int kAddButton = 12321;
    static constexpr int kDeleteButton = 12322;
    static constexpr int kChangeButton = 12323;

    explicit CQueenBeeCardsView(NavigationState* state);

    void Activate() override { ActivateAs(VIEW_QUEEN_BEES_OF_FAMILY, false); }
    bool Accepts(int tab, int kind, int action) override;

    CButtonStrip& Strip() { return CardWindow().Strip(); }

protected:
    void Fill(CInfoDrawer& cards) override;
    void OnStripButton(int id) override;
    void OnCreate() override;

private:
    void DeleteSelected();
    static void PostNavigation(int action, int id);

    // The names of the queen bees shown, for the delete question.
    std::map<int, std::u16string> m_names;
};
