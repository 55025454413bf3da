// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "views/journal/JournalDialogs.h"
#include "views/queens/CardWindow.h"
#include "views/right/HostedView.h"

#include <vector>

// A queen bee view of the journal window's second tab: a card window filling the view. A card's
// button opens the queen bee manager on the card's record. Journal events refill the cards once per
// burst; activating the view refills them too, since the record it shows may have changed.
class CQueenCardsView : public THostedView<CCardWindow, CInfoDrawer> {
public:
    static constexpr int kCardWindowId = 12330;

    CCardWindow& CardWindow() { return HostWindow(); }
    CInfoDrawer& Cards() { return HostWindow().Cards(); }

protected:
    // cardRecord: what the cards stand for, and so what the manager opens on.
    CQueenCardsView(NavigationState* state, QueenBeeManagerPreset cardRecord, std::vector<int> events,
                    std::vector<StripButton> buttons = {});

    // A strip button was pressed.
    virtual void OnStripButton(int /*id*/) {}
    std::intptr_t OnMessage(unsigned message, std::intptr_t first, std::intptr_t second) override;

    // A card's name line, and a line of a caption (a language text looked up once per refill) and its
    // value.
    static void AddTitle(CInfoDrawer& cards, int card, const std::u16string& name);
    static void AddFigure(CInfoDrawer& cards, int card, const std::u16string& caption,
                          const std::u16string& value);

private:
    // Opens the queen bee manager on the selected card's record.
    void OpenManager();

    QueenBeeManagerPreset m_cardRecord;
};
