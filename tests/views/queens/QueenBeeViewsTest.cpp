// SPDX-License-Identifier: GPL-3.0-or-later
#include "QueenBeeViewsFixture.h"
#include "core/Date.h"
#include "core/Text.h"
#include "journal/JournalStores.h"
#include "journal/stores/PointFamilyModel.h"
#include "journal/stores/QueenBeeModel.h"
#include "language/TextIds.h"
#include "lineage/manager/QueenBeeManagerDialog.h"
#include "platform/MessageBox.h"
#include "platform/TestInput.h"
#include "views/forms/QueenBeeForms.h"
#include "views/journal/JournalTreeView.h"
#include "views/queens/FamilyNameCardsView.h"
#include "views/queens/PointCardsView.h"
#include "views/queens/QueenBeeCardsView.h"
#include "visual/LanguageText.h"

#include <functional>

using platform::RectOfSize;
using Lines = std::vector<std::u16string>;

namespace {

// Builds the expected text of a counting line. Figure(0, 2) is the language text at
// kQueenBeeTextBase + 0 followed by " - 2", so the tests hold in whatever language is loaded.
std::u16string Figure(int queenBeeText, int value) {
    return LanguageText(text_id::kQueenBeeTextBase + queenBeeText) + u" - " + text::FromInt(value);
}

void ClickStripButton(CQueenBeeCardsView& view, int id) {
    platform::Button* button = view.Strip().Find(id);
    // The assertion ends this helper only; the test that called it carries on.
    ASSERT_NE(button, nullptr);
    platform::test::Click(*button, {10, 10});
    // A button's effect may be posted, so the messages are pumped before the caller looks at the
    // result.
    platform::test::Pump();
}

bool Enabled(CQueenBeeCardsView& view, int id) {
    // The id must belong to a button of the strip, since the result of Find is used unchecked.
    return view.Strip().Find(id)->IsEnabled();
}

} // namespace

TEST_F(QueenBeeViewsTest, PointViewCountsQueenlessFamiliesAndLivingQueenBeesPerPoint) {
    SeedQueenBees();
    OpenQueenTab();
    // With nothing selected in the tree, the tab shows one card per point.
    ASSERT_NE(dynamic_cast<CPointCardsView*>(&QueenView()), nullptr);
    EXPECT_EQ(View().State().viewCode, VIEW_QUEEN_BEES_OF_POINTS);
    // Empty Meadow gets a card although it has no families. Its id does not fit into 16 bits.
    EXPECT_EQ(CardIds(), (std::vector<int>{1, 2, 70000}));
    // Linden Grove: Birch (dead queen) and Clover (none) are queenless, Aurora lives.
    EXPECT_EQ(CardLines(0), (Lines{u"Linden Grove", Figure(0, 2), Figure(1, 1)}));
    // Both families of Heath have a living queen bee, so none is queenless. Amber's two and Dawn's
    // one make 3.
    EXPECT_EQ(CardLines(1), (Lines{u"Heath", Figure(0, 0), Figure(1, 3)}));
    EXPECT_EQ(CardLines(2), (Lines{u"Empty Meadow", Figure(0, 0), Figure(1, 0)}));

    // A burst of events refills the cards once they arrive.
    GetQueenBeeModel()->AddQueenBee(u"", u"Gaia", u"", 0, false, 0, 3);
    // Daria leaves Heath's Amber, where Elsa stays. The point therefore still has 0 queenless
    // families, while its living queen bees drop from 3 to 2.
    GetQueenBeeModel()->SetQueenBeeFamily(4, 0);
    // One pump is enough for both events. Until then the cards may still show the old figures.
    platform::test::Pump();
    EXPECT_EQ(CardLines(0), (Lines{u"Linden Grove", Figure(0, 1), Figure(1, 2)}));
    EXPECT_EQ(CardLines(1), (Lines{u"Heath", Figure(0, 0), Figure(1, 2)}));
}

TEST_F(QueenBeeViewsTest, FamilyViewShowsThePointsFamiliesOneCardPerNameCountingEveryFamilyOfItThere) {
    SeedQueenBees();
    OpenQueenTab();
    SelectPoint(1);
    ASSERT_NE(dynamic_cast<CFamilyNameCardsView*>(&QueenView()), nullptr);
    EXPECT_EQ(View().State().viewCode, VIEW_QUEEN_BEES_OF_POINT);
    // Only Linden Grove's families: the Amber of Heath counts at Heath.
    EXPECT_EQ(CardIds(), (std::vector<int>{1, 2, 3}));
    // Figure 2 counts the living and figure 3 all queen bees of the name. Amber has Aurora alive
    // and Bella dead, hence 1 of 2.
    EXPECT_EQ(CardLines(0), (Lines{u"Amber", Figure(2, 1), Figure(3, 2)}));
    // Birch has just the dead Celeste: 0 living, 1 in total.
    EXPECT_EQ(CardLines(1), (Lines{u"Birch", Figure(2, 0), Figure(3, 1)}));
    EXPECT_EQ(CardLines(2), (Lines{u"Clover", Figure(2, 0), Figure(3, 0)}));
    SelectPoint(2);
    EXPECT_EQ(CardIds(), (std::vector<int>{4, 5}));
    // Families 1 and 4 share the name Amber but stand at different points, so this card counts
    // Daria and Elsa and leaves out Aurora and Bella.
    EXPECT_EQ(CardLines(0), (Lines{u"Amber", Figure(2, 2), Figure(3, 2)}));
    EXPECT_EQ(CardLines(1), (Lines{u"Dawn", Figure(2, 1), Figure(3, 1)}));

    // Two families of one name at the point make one card, standing for the higher id; living and
    // total count over both.
    GetPointFamilyModel()->RenameFamily(5, u"Amber");
    platform::test::Pump();
    EXPECT_EQ(CardIds(), (std::vector<int>{5}));
    EXPECT_EQ(CardLines(0), (Lines{u"Amber", Figure(2, 3), Figure(3, 3)}));
    // A point without families gives an empty view, not a card with zeros.
    SelectPoint(70000);
    EXPECT_TRUE(CardIds().empty());
}

TEST_F(QueenBeeViewsTest, InspectViewShowsTheFamilysQueenBeesWithTheirDetails) {
    SeedQueenBees();
    OpenQueenTab();
    SelectFamily(1, 1);
    ASSERT_NE(dynamic_cast<CQueenBeeCardsView*>(&QueenView()), nullptr);
    EXPECT_EQ(View().State().viewCode, VIEW_QUEEN_BEES_OF_FAMILY);
    EXPECT_EQ(CardIds(), (std::vector<int>{1, 2}));
    // Returns the label with its dash and no value; the caller appends the value.
    const auto caption = [](int text) { return LanguageText(text_id::kQueenBeeTextBase + text) + u" - "; };
    // The order of the lines is part of the check. The date is parsed and formatted again, so the
    // expected text follows the program's date format. Aurora's breed is 1, hence kBreedBase + 1.
    EXPECT_EQ(CardLines(0), (Lines{u"Aurora", LanguageText(9223), u"Calm, a good layer",
                                   caption(6) + u"fertile", caption(4) + FormatDate(ParseDate(u"20.04.2023")),
                                   caption(5) + LanguageText(text_id::kBreedBase + 1)}));
    EXPECT_EQ(CardLines(1)[1], LanguageText(9224));
}

TEST_F(QueenBeeViewsTest, NarrowViewShowsTheHorizontalBarAndCardsStay240Wide) {
    SeedQueenBees();
    // The right-hand view starts 200 pixels in: 180 pixels wide.
    OpenQueenTab(RectOfSize(0, 0, 380, 600));
    CCardWindow& cards = QueenView().CardWindow();
    // 380 - 200 leaves at most 180 pixels, less than a card's 240, so the horizontal bar has to
    // appear.
    EXPECT_LT(cards.GetClientRect().Width(), 240);
    EXPECT_TRUE(cards.HorizontalBarShown());
    EXPECT_FALSE(cards.VerticalBarShown());
    for (const auto& card : QueenView().Cards().Cards())
        EXPECT_EQ(card->width, 240);
    // The upper end of the range is the full card width, not the 60 or so pixels that are hidden.
    EXPECT_EQ(cards.HorizontalBar().GetRangeHigh(), 240);

    // The bar's right arrow shows more of the cards, a line of 10 pixels at a time.
    platform::ScrollBar& bar = cards.HorizontalBar();
    // Five pixels from the right edge lies on the arrow and not on the track, which would move by
    // another amount.
    ClickAt(bar, {bar.GetClientRect().right - 5, bar.GetClientRect().Height() / 2});
    EXPECT_EQ(bar.GetPos(), 10);
    // Scrolling moves the cards themselves: at bar position 10 the first card begins at x = -10.
    // The click helpers use these coordinates and so keep working in a scrolled view.
    EXPECT_EQ(QueenView().Cards().Cards()[0]->x, -10);
    SaveViewShot("queen-bees-narrow.png");

    // Wide again: no bar, the cards fill the width.
    Window().Move(RectOfSize(0, 0, 900, 600));
    platform::test::Pump();
    EXPECT_FALSE(cards.HorizontalBarShown());
    EXPECT_EQ(QueenView().Cards().Cards()[0]->x, 0);
    EXPECT_EQ(QueenView().Cards().Cards()[0]->width, cards.GetClientRect().Width());
}

TEST_F(QueenBeeViewsTest, ManyCardsScrollWithTheWheelAndTheVerticalBar) {
    SeedQueenBees();
    // Twenty yards and the three seeded points make 23 cards, too many for a window 500 pixels
    // high. The ids are left to the database.
    for (int i = 0; i < 20; ++i)
        Sql(u"INSERT INTO points(name,note,id_record) VALUES ('Yard " + text::FromInt(i) + u"','',0)");
    ReloadStores();
    OpenQueenTab(RectOfSize(0, 0, 800, 500));
    CCardWindow& cards = QueenView().CardWindow();
    ASSERT_TRUE(cards.VerticalBarShown());
    EXPECT_FALSE(cards.HorizontalBarShown());
    // A delta of -120 is one notch towards the user, which scrolls down by 30 pixels.
    platform::test::Wheel(cards, {100, 100}, -120);
    platform::test::Pump();
    EXPECT_EQ(cards.VerticalBar().GetPos(), 30);
    EXPECT_EQ(QueenView().Cards().Cards()[0]->y, -30);
    // The opposite notch must end exactly at 0, the top of the range.
    platform::test::Wheel(cards, {100, 100}, 120);
    platform::test::Pump();
    EXPECT_EQ(cards.VerticalBar().GetPos(), 0);
}

TEST_F(QueenBeeViewsTest, InspectButtonsNeedACardAndClickingBesideTheCardsLosesIt) {
    SeedQueenBees();
    OpenQueenTab();
    SelectFamily(1, 1);
    // Casting to a reference throws if another view is shown, so the test stops here instead of
    // going on with a wrong view.
    auto& view = dynamic_cast<CQueenBeeCardsView&>(QueenView());
    // Adding needs just the family, which the tree supplies; deleting and changing need a card to
    // work on.
    EXPECT_TRUE(Enabled(view, CQueenBeeCardsView::kAddButton));
    EXPECT_FALSE(Enabled(view, CQueenBeeCardsView::kDeleteButton));
    EXPECT_FALSE(Enabled(view, CQueenBeeCardsView::kChangeButton));

    ClickCard(1);
    EXPECT_EQ(view.Cards().Selected(), 1);
    EXPECT_TRUE(view.Cards().Cards()[1]->selected);
    EXPECT_TRUE(Enabled(view, CQueenBeeCardsView::kDeleteButton));
    EXPECT_TRUE(Enabled(view, CQueenBeeCardsView::kChangeButton));

    ClickBelowCards();
    // -1 stands for no selection. The card's own flag and the buttons have to follow it, so all
    // three are checked.
    EXPECT_EQ(view.Cards().Selected(), -1);
    EXPECT_FALSE(view.Cards().Cards()[1]->selected);
    EXPECT_FALSE(Enabled(view, CQueenBeeCardsView::kDeleteButton));
    EXPECT_FALSE(Enabled(view, CQueenBeeCardsView::kChangeButton));

    // A refill loses the selection too.
    ClickCard(0);
    // Any change to the model fills the cards anew. The selection is an index into the old cards
    // and cannot be carried over, even though the changed record is Bella and not the selected
    // Aurora.
    GetQueenBeeModel()->ChangeQueenBee(2, u"Bella", u"", u"", 0, true, 2);
    platform::test::Pump();
    EXPECT_EQ(view.Cards().Selected(), -1);
    EXPECT_FALSE(Enabled(view, CQueenBeeCardsView::kChangeButton));
}

TEST_F(QueenBeeViewsTest, InspectButtonsNavigateToTheFormsAndDeleteAfterTheQuestion) {
    SeedQueenBees();
    OpenQueenTab();
    SelectFamily(1, 1);
    // A pointer and not a reference, since the view is looked up afresh after each return from a
    // form.
    auto* view = &dynamic_cast<CQueenBeeCardsView&>(QueenView());
    ClickStripButton(*view, CQueenBeeCardsView::kAddButton);
    // The id given to the add form is that of the family, whereas the change form below gets the
    // queen bee's.
    EXPECT_EQ(navigations, (std::vector<std::pair<int, int>>{{NAV_ADD_QUEEN_BEE, 1}}));

    // Back from the form (its save or cancel), then change the second queen bee.
    Window().PostMsg(UM_NAVIGATE, NAV_NONE, 0);
    platform::test::Pump();
    view = &dynamic_cast<CQueenBeeCardsView&>(QueenView());
    ClickCard(1);
    ClickStripButton(*view, CQueenBeeCardsView::kChangeButton);
    EXPECT_EQ(navigations.back(), (std::pair<int, int>{NAV_CHANGE_QUEEN_BEE, 2}));

    Window().PostMsg(UM_NAVIGATE, NAV_NONE, 0);
    platform::test::Pump();
    view = &dynamic_cast<CQueenBeeCardsView&>(QueenView());
    ClickCard(1);
    // The answer has to be queued before the click, because the question is asked while the click
    // is being handled.
    script.QueueAnswer(platform::IDNO);
    ClickStripButton(*view, CQueenBeeCardsView::kDeleteButton);
    ASSERT_EQ(script.Boxes().size(), 1u);
    EXPECT_EQ(script.Boxes()[0].text, LanguageText(text_id::kDeleteQuestion) + u" 'Bella'.");
    EXPECT_EQ(script.Boxes()[0].caption, LanguageText(text_id::kDeleteQueenBee));
    // After No the record is still there.
    EXPECT_EQ(GetQueenBeeModel()->GetQueenBees().count(2), 1u);

    // The card is clicked again so that the second attempt does not depend on whether the
    // selection outlived the question.
    ClickCard(1);
    script.QueueAnswer(platform::IDYES);
    ClickStripButton(*view, CQueenBeeCardsView::kDeleteButton);
    EXPECT_EQ(GetQueenBeeModel()->GetQueenBees().count(2), 0u);
    EXPECT_EQ(CardIds(), (std::vector<int>{1}));
    // The deletion refilled the cards and dropped the selection, so the button is disabled again
    // although Aurora's card remains.
    EXPECT_FALSE(Enabled(*view, CQueenBeeCardsView::kDeleteButton));
}

TEST_F(QueenBeeViewsTest, CardButtonOpensTheManagerOnTheCardsRecord) {
    SeedQueenBees();
    OpenQueenTab();
    // Cards 1 and 2 are Heath and Empty Meadow. They go through the callback for points and are
    // recorded with a point id alone.
    ClickCardButton(1);
    ClickCardButton(2);
    SelectPoint(2);
    ClickCardButton(1); // Dawn, the second family of Heath
    SelectFamily(2, 4);
    ClickCardButton(1);
    // Ids stay whole: the point 70,000 is not cut to 16 bits on the way.
    EXPECT_EQ(managerCalls, (std::vector<ManagerCall>{{2, 0, 0}, {70000, 0, 0}, {0, 5, 0}, {0, 4, 5}}));

    // Space presses the selected card's button; a press that leaves the button before the release
    // opens nothing.
    ClickCard(0);
    platform::test::Key(platform::VK_SPACE, u' ');
    platform::test::Pump();
    ASSERT_EQ(managerCalls.size(), 5u);
    EXPECT_EQ(managerCalls.back(), (ManagerCall{0, 4, 4}));
    const InfoCard& card = *QueenView().Cards().Cards()[0];
    const platform::Point onButton{(card.button.Left() + card.button.Right()) / 2,
                                   (card.button.Top() + card.button.Bottom()) / 2};
    platform::test::MouseDown(QueenView().CardWindow(), onButton);
    // The pointer moves sideways to the card's text at the same height, so the release is still on
    // the card but off the button.
    platform::test::MouseMove(QueenView().CardWindow(), {card.x + 50, onButton.y});
    platform::test::MouseUp(QueenView().CardWindow(), {card.x + 50, onButton.y});
    platform::test::Pump();
    // The count stays at 5: the press alone must not open the manager.
    EXPECT_EQ(managerCalls.size(), 5u);
}

TEST_F(QueenBeeViewsTest, WithoutThePointSeamAPointCardOpensTheManagerWithoutAPreset) {
    SeedQueenBees();
    OpenQueenTab(RectOfSize(0, 0, 1000, 700), false);
    // Card 2 is Empty Meadow. Its id 70,000 cannot be passed on this way, so the recorded call
    // holds zeros alone.
    ClickCardButton(2);
    EXPECT_EQ(managerCalls, (std::vector<ManagerCall>{{0, 0, 0}}));
}

// The program's own journal window, with the forms and the manager dialog plugged in.
TEST_F(QueenBeeViewsTest, InTheProgramsJournalWindowACardOpensTheManagerAndChangeOpensTheForm) {
    SeedQueenBees();
    // m_view stays null in this test. QueenView falls back to the base fixture's tree view, and
    // the tree is driven through the base helpers because SelectPoint and SelectFamily use m_view.
    OpenJournal();
    const platform::Rect tab = TreeView().Tabs().GetItemRect(1);
    ClickAt(TreeView().Tabs(), {(tab.left + tab.right) / 2, (tab.top + tab.bottom) / 2});
    ExpandPoint(1);
    ClickTreeItem({KIND_FAMILY, 1});
    ASSERT_NE(dynamic_cast<CQueenBeeCardsView*>(&QueenView()), nullptr);

    TreePick shown;
    // The callback is queued before the click that opens the dialog. It writes into shown by
    // reference, so shown has to live until the dialog has run.
    script.QueueDialog([&shown](platform::Window& dialog) {
        shown = dynamic_cast<CQueenBeeManagerDialog&>(dialog).Selection();
        return 0;
    });
    ClickCardButton(1);
    ASSERT_EQ(script.Dialogs().size(), 1u);
    EXPECT_EQ(script.Dialogs()[0], LanguageText(9228));
    // The manager opens on Bella herself, not on her family.
    EXPECT_EQ(shown, (TreePick{PICK_QUEEN_BEE, 2}));

    ClickCard(1);
    ClickStripButton(dynamic_cast<CQueenBeeCardsView&>(QueenView()), CQueenBeeCardsView::kChangeButton);
    EXPECT_NE(dynamic_cast<CChangeQueenBeeView*>(TreeView().CurrentView()), nullptr);
    // The real form finds its record through the state, which must hold the queen bee's id and no
    // longer the family's 1.
    EXPECT_EQ(TreeView().State().currentId, 2);
}

// After a recovery the stores are loaded again from the file: each card view shows what the file holds
// then, without waiting for another event.
TEST_F(QueenBeeViewsTest, AReloadOfTheJournalRefillsTheCardsShown) {
    struct Case {
        const char* what;
        // Brings up the view under test before the data changes.
        std::function<void()> show;
        const char16_t* sql;
        // What the first card must read after the reload.
        Lines firstCard;
    };
    // The points view is already open, so its case has nothing to show. In the other, reviving
    // Bella raises Amber's living count from 1 to 2 while the total stays 2.
    const Case cases[] = {
        {"points", [] {}, u"UPDATE points SET name = 'Linden Hill' WHERE id_point = 1",
         Lines{u"Linden Hill", Figure(0, 2), Figure(1, 1)}},
        {"families", [this] { SelectPoint(1); }, u"UPDATE queen_bee SET is_dead = 0 WHERE id_queen_bee = 2",
         Lines{u"Amber", Figure(2, 2), Figure(3, 2)}},
    };
    SeedQueenBees();
    OpenQueenTab();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.show();
        // Changes the file alone. The new text can reach the card only through the reload that
        // follows.
        Sql(c.sql);
        ReloadJournalStores();
        platform::test::Pump();
        EXPECT_EQ(CardLines(0), c.firstCard);
    }
    // The third kind of view is checked by ids, since here a whole card has to vanish.
    SelectFamily(1, 1);
    EXPECT_EQ(CardIds(), (std::vector<int>{1, 2}));
    Sql(u"DELETE FROM queen_bee WHERE id_queen_bee = 1");
    ReloadJournalStores();
    platform::test::Pump();
    EXPECT_EQ(CardIds(), (std::vector<int>{2}));
}
