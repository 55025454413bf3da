// SPDX-License-Identifier: GPL-3.0-or-later
#include "QueenBeeViewsFixture.h"

#include "ScreenshotPath.h"
#include "app/JournalPlugins.h"
#include "platform/Screenshot.h"
#include "platform/TestInput.h"
#include "views/journal/JournalTreeView.h"

// A form of the queen bee slots: it accepts its action and records the id it was opened for.
class RecordingForm final : public CEmptyViewJournal {
public:
    // The form borrows the vector and does not own it, so the vector must outlive the form. Both
    // slots pass the fixture's navigations member.
    RecordingForm(NavigationState* state, int action, int viewCode,
                  std::vector<std::pair<int, int>>* navigations)
        : CEmptyViewJournal(state), m_action(action), m_viewCode(viewCode), m_navigations(navigations) {}
    void Activate() override {
        // The state is written before currentId is read, so the recorded id is the one that stands
        // once this form's view code is in place.
        WriteState(m_viewCode, false);
        // Recorded as (action, id). Adding from family 1 gives {NAV_ADD_QUEEN_BEE, 1}, changing
        // queen bee 2 gives {NAV_CHANGE_QUEEN_BEE, 2}.
        m_navigations->push_back({m_action, State().currentId});
    }
    // The first two arguments play no part. The two forms are told apart by their action alone.
    bool Accepts(int, int, int action) override { return action == m_action; }

private:
    int m_action;
    int m_viewCode;
    std::vector<std::pair<int, int>>* m_navigations;
};

// Hands the window a single view and holds it until the list is destroyed.
class QueenBeeViewsTest::ViewList final : public IJournalViewList {
public:
    explicit ViewList(IJournalView* view) : m_view(view) {}
    // OpenQueenTab makes the view with new and leaves it to this list to release. The fixture's
    // m_view points to the same object and must not be relied on afterwards.
    ~ViewList() { m_view->Release(); }
    std::vector<std::u16string> GetViewNames() override { return {m_view->GetStyle()->GetText()}; }
    // The name is ignored, so an unknown name also yields the one view, not null.
    IJournalView* FindView(const std::u16string&) override { return m_view; }
    IJournalView* FirstView() override { return m_view; }

private:
    IJournalView* m_view;
};

QueenBeeViewsTest::QueenBeeViewsTest(const std::u16string& language) : JournalWindowTest(language) {}

QueenBeeViewsTest::~QueenBeeViewsTest() {
    // The window is null in a test that never called OpenQueenTab.
    if (m_window)
        m_window->Destroy();
    // The window was given a plain pointer to the view list, so it goes before the list, which
    // then releases the view.
    m_window.reset();
    m_views.reset();
}

void QueenBeeViewsTest::SeedQueenBees() {
    Sql(u"INSERT INTO points(id_point,name,note,id_record) VALUES (1,'Linden Grove','',0),(2,'Heath','',0),"
        u"(70000,'Empty Meadow','',0)");
    Sql(u"INSERT INTO families(id_family,name,id_point,type,note,id_record) VALUES "
        u"(1,'Amber',1,1,'',0),(2,'Birch',1,1,'',0),(3,'Clover',1,1,'',0),(4,'Amber',2,1,'',0),"
        u"(5,'Dawn',2,1,'',0)");
    // Queen bees 2 and 3 are dead and family 3 has none, so families 2 and 3 count as queenless.
    // Family 1 does not, because Aurora still lives beside the dead Bella.
    Sql(u"INSERT INTO "
        u"queen_bee(id_queen_bee,name,description,fert,id_parent_queen_bee,id_family,date,is_dead,"
        u"breed) VALUES "
        u"(1,'Aurora','Calm, a good layer','fertile',0,1,'20.04.2023 00:00:00',0,1),"
        u"(2,'Bella','','',0,1,'02.05.2021 00:00:00',1,2),"
        u"(3,'Celeste','','',0,2,'10.06.2022 00:00:00',1,0),"
        u"(4,'Daria','','',0,4,'01.05.2024 00:00:00',0,3),"
        u"(5,'Elsa','','',0,4,'03.05.2024 00:00:00',0,3),"
        u"(6,'Flora','','',0,5,'12.05.2024 00:00:00',0,0)");
    // The rows went in through SQL, past the models, so the stores must be loaded again before a
    // view can show them.
    ReloadStores();
}

void QueenBeeViewsTest::OpenQueenTab(platform::Rect rect, bool pointSeam) {
    // Starts from the application's own catalogue and replaces two slots, so the other right-hand
    // views stay the real ones.
    RightHandViewCatalogue catalogue = JournalRightHandViews();
    catalogue.Set(RightHandSlot::AddQueenBee, [this](NavigationState* state) {
        return new RecordingForm(state, NAV_ADD_QUEEN_BEE, 13, &navigations);
    });
    catalogue.Set(RightHandSlot::ChangeQueenBee, [this](NavigationState* state) {
        return new RecordingForm(state, NAV_CHANGE_QUEEN_BEE, 14, &navigations);
    });
    m_view = new CJournalTreeView(catalogue);
    m_views = std::make_unique<ViewList>(m_view);
    JournalDialogs dialogs;
    // A family or queen bee card arrives here. The point is recorded as 0, which sets these calls
    // apart from those made for a point.
    dialogs.queenBeeManager = [this](platform::Window&, int id_family, int id_queen_bee) {
        managerCalls.push_back({0, id_family, id_queen_bee});
    };
    // Without this callback a point card falls back to queenBeeManager with 0 for both ids.
    if (pointSeam)
        dialogs.queenBeeManagerAtPoint = [this](platform::Window&, int id_point) {
            managerCalls.push_back({id_point, 0, 0});
        };
    m_window = std::make_unique<CJournalWin>(m_views.get(), std::move(dialogs));
    ASSERT_TRUE(
        m_window->Create({nullptr, u"Journal", platform::WS_OVERLAPPEDWINDOW | platform::WS_VISIBLE, rect}));
    platform::test::Pump();
    // Tab 1 is the queen bee tab. Its rectangle is asked for after the pump, when the window has
    // handled its first messages.
    const platform::Rect tab = m_view->Tabs().GetItemRect(1);
    ClickAt(m_view->Tabs(), {(tab.left + tab.right) / 2, (tab.top + tab.bottom) / 2});
}

CQueenCardsView& QueenBeeViewsTest::QueenView() {
    // m_view is null until OpenQueenTab runs; the base fixture's journal window is used then.
    CJournalTreeView& tree = m_view ? *m_view : TreeView();
    // The view is looked up on every call, because a navigation may replace it. A reference kept
    // from before may be out of date.
    auto* view = dynamic_cast<CQueenCardsView*>(tree.CurrentView());
    EXPECT_NE(view, nullptr);
    return *view;
}

void QueenBeeViewsTest::SelectPoint(int id_point) {
    CNavigationWin& tree = m_view->Tree();
    const platform::Rect item = tree.GetItemRect(tree.FindItem({KIND_POINT, id_point}));
    // An empty rectangle means there is nothing to click. The assertion leaves this helper, but
    // the calling test runs on.
    ASSERT_FALSE(item.IsEmpty());
    ClickAt(tree, {item.left + 10, (item.top + item.bottom) / 2});
}

void QueenBeeViewsTest::SelectFamily(int id_point, int id_family) {
    CNavigationWin& tree = m_view->Tree();
    // The family's item lies under its point, so the point is opened and the messages are pumped
    // before the item's rectangle is read.
    tree.Expand(tree.FindItem({KIND_POINT, id_point}));
    platform::test::Pump();
    const platform::Rect item = tree.GetItemRect(tree.FindItem({KIND_FAMILY, id_family}));
    ASSERT_FALSE(item.IsEmpty());
    ClickAt(tree, {item.left + 10, (item.top + item.bottom) / 2});
}

void QueenBeeViewsTest::ClickCard(int index) {
    // The index is the card's place in the view, not a record id. A wrong index throws from at()
    // and so fails the test.
    const InfoCard& card = *QueenView().Cards().Cards().at(static_cast<std::size_t>(index));
    ClickAt(QueenView().CardWindow(), {card.x + 50, card.y + card.height / 2});
}

void QueenBeeViewsTest::ClickCardButton(int index) {
    const InfoCard& card = *QueenView().Cards().Cards().at(static_cast<std::size_t>(index));
    ClickAt(QueenView().CardWindow(),
            {(card.button.Left() + card.button.Right()) / 2, (card.button.Top() + card.button.Bottom()) / 2});
}

void QueenBeeViewsTest::ClickBelowCards() {
    // Needs at least one card, as back() on an empty list is undefined. The spot 10 pixels under
    // the last card must still lie inside the window.
    const InfoCard& last = *QueenView().Cards().Cards().back();
    ClickAt(QueenView().CardWindow(), {last.x + 50, last.y + last.height + 10});
}

std::vector<std::u16string> QueenBeeViewsTest::CardLines(int index) {
    std::vector<std::u16string> lines;
    for (const InfoLine& line : QueenView().Cards().Cards().at(static_cast<std::size_t>(index))->lines)
        lines.push_back(line.text);
    return lines;
}

std::vector<int> QueenBeeViewsTest::CardIds() {
    std::vector<int> ids;
    // Ids come in the order in which the cards are shown, so comparisons in the tests also check
    // the sorting.
    for (const auto& card : QueenView().Cards().Cards())
        ids.push_back(card->dataId);
    return ids;
}

void QueenBeeViewsTest::SaveViewShot(const std::string& name) {
    // Waiting messages are handled first so that the picture shows the finished state.
    platform::test::Pump();
    ASSERT_TRUE(platform::SaveScreenshot(*m_window, ScreenshotPath(name)));
}
