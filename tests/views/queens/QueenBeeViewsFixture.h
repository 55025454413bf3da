// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "JournalWindowFixture.h"
#include "views/journal/JournalWin.h"
#include "views/queens/QueenCardsView.h"

#include <memory>
#include <vector>

class CJournalTreeView;
class RecordingForm;

// The journal window with the application's right-hand views, a recording stand-in for the queen bee
// manager and two recording forms in the add and change queen bee slots.
class QueenBeeViewsTest : public JournalWindowTest {
protected:
    struct ManagerCall {
        int id_point = 0;
        int id_family = 0;
        int id_queen_bee = 0;
        bool operator==(const ManagerCall&) const = default;
    };

    explicit QueenBeeViewsTest(const std::u16string& language = {});
    ~QueenBeeViewsTest() override;

    // Three points: Linden Grove with Amber (one living, one dead queen), Birch (one dead) and Clover
    // (none); Heath with another Amber (two living) and Dawn (one living); Empty Meadow (id 70,000) without
    // families.
    static void SeedQueenBees();

    // Opens the journal window and shows the queen bee tab with nothing selected. pointSeam: whether the
    // manager's seam for a preset point is plugged in.
    void OpenQueenTab(platform::Rect rect = platform::RectOfSize(0, 0, 1000, 700), bool pointSeam = true);
    CJournalTreeView& View() { return *m_view; }
    CJournalWin& Window() { return *m_window; }
    // The queen bee view shown now (in the program's own journal window before OpenQueenTab); fails the
    // test when it is none.
    CQueenCardsView& QueenView();
    void SelectPoint(int id_point);
    void SelectFamily(int id_point, int id_family);

    // Real clicks on the card window: on a card's text, on its button, below the last card.
    void ClickCard(int index);
    void ClickCardButton(int index);
    void ClickBelowCards();
    // The texts of a card's lines.
    std::vector<std::u16string> CardLines(int index);
    std::vector<int> CardIds();
    void SaveViewShot(const std::string& name);

    std::vector<ManagerCall> managerCalls;
    // The navigations the recording forms accepted: (action, id).
    std::vector<std::pair<int, int>> navigations;

private:
    class ViewList;
    std::unique_ptr<ViewList> m_views;
    CJournalTreeView* m_view = nullptr;
    std::unique_ptr<CJournalWin> m_window;
};
