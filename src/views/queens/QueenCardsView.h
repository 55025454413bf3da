// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "views/journal/JournalDialogs.h"
#include "views/queens/CardWindow.h"
#include "views/right/BurstRefill.h"
#include "views/right/ViewJournal.h"

#include <vector>

// A queen bee view of the journal window's second tab: a card window filling the view. A card's
// button opens the queen bee manager on the card's record. Journal events refill the cards once per
// burst; activating the view refills them too, since the record it shows may have changed.
class CQueenCardsView : public CEmptyViewJournal {
public:
    static constexpr int kCardWindowId = 12330;

    ~CQueenCardsView() override;

    // Rebuilds the cards from the journal; no card stays selected.
    void Refill();

    CCardWindow& CardWindow() { return m_cards; }
    CInfoDrawer& Cards() { return m_cards.Cards(); }

protected:
    // cardRecord: what the cards stand for, and so what the manager opens on.
    CQueenCardsView(NavigationState* state, QueenBeeManagerPreset cardRecord, std::vector<int> events,
                    std::vector<StripButton> buttons = {});

    virtual void Fill(CInfoDrawer& cards) = 0;
    // A strip button was pressed.
    virtual void OnStripButton(int /*id*/) {}
    // Writes the view's code, then refills.
    void ActivateAs(int viewCode, bool resetId);

    void OnCreate() override;
    void OnSize(int width, int height) override;
    void OnFocus(bool gained) override;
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
    CCardWindow m_cards;
    CBurstRefill m_refill; // after the cards, which a refill fills
};
