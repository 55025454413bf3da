// SPDX-License-Identifier: GPL-3.0-or-later
#include "views/journal/JournalTreeView.h"

#include "journal/stores/InspectModel.h"
#include "journal/stores/PointFamilyModel.h"
#include "journal/stores/QueenBeeModel.h"
#include "platform/Messages.h"
#include "views/journal/ViewMessages.h"

namespace {
constexpr int kTreeWidth = 200;
constexpr int kTop = 40;
constexpr int kTabHeight = 24;
} // namespace

CJournalTreeView::CJournalTreeView(const RightHandViewCatalogue& catalogue)
    : CJournalView(new CTreeStyle()), m_views(catalogue, &m_state) {}

// The first view is picked with no kind and no action, as the tree has no selection yet. Layout
// comes last because it moves the tabs, the tree and the view together.
void CJournalTreeView::Create(platform::Window& parent) {
    m_tabs.Create(parent);
    m_current = m_views.Pick(CJournalTabCtrl::kJournalTab, KIND_NONE, NAV_NONE);
    m_current->Open();
    m_tree.Create(parent);
    const platform::Rect client = parent.GetClientRect();
    Layout(client.Width(), client.Height());
}

std::intptr_t CJournalTreeView::OnMessage(unsigned message, std::intptr_t first, std::intptr_t second) {
    switch (message) {
    case platform::WM_SIZE:
        // The size comes packed in the second parameter, the width in the low word and the height
        // in the high one.
        Layout(platform::LowWord(second), platform::HighWord(second));
        break;
    case platform::WM_SETFOCUS:
        if (auto* view = dynamic_cast<IWnd*>(m_current))
            view->SetFocus();
        break;
    case platform::WM_COMMAND: {
        const int id = platform::LowWord(first);
        const int code = platform::HighWord(first);
        // The tabs and the tree report a new selection with the same code, and either one can call
        // for another view.
        if (code == platform::CN_SELCHANGE && (id == CJournalTabCtrl::kId || id == CNavigationWin::kId))
            SelectionChanged(false);
        else if (code == platform::CN_ENDLABELEDIT && id == CNavigationWin::kId)
            m_tree.Rename(m_tree.GetLabelEdit());
        break;
    }
    case UM_NAVIGATE:
        Navigate(static_cast<int>(first), static_cast<int>(second));
        break;
    case UM_SHOW_IN_TREE:
        m_tree.SelectKey({static_cast<int>(first), static_cast<int>(second)});
        // A selection alone leaves the keyboard where it is, so the view is given it separately.
        FocusView();
        break;
    case UM_FOCUS_VIEW:
        FocusView();
        break;
    default:
        break;
    }
    return 0;
}

int CJournalTreeView::SelectedFamily() {
    // A selected point gives 0 just as an empty selection does.
    const TreeItemKey selected = m_tree.SelectedKey();
    return selected.kind == KIND_FAMILY ? selected.id : 0;
}

// The size is kept so that SwitchView can place a new view without waiting for a resize. At 1000
// by 700 the tabs are 800 wide from x 200, and the tree is 200 by 660.
void CJournalTreeView::Layout(int width, int height) {
    m_width = width;
    m_height = height;
    m_tabs.Move(platform::RectOfSize(kTreeWidth, kTop, width - kTreeWidth, kTabHeight));
    m_tree.Move(platform::RectOfSize(0, kTop, kTreeWidth, height - kTop));
    MoveCurrentView();
}

void CJournalTreeView::MoveCurrentView() {
    // The view is held by its journal interface, so its window side is reached by a cast; without
    // a view, or for one that is no IWnd, nothing is moved.
    if (auto* view = dynamic_cast<IWnd*>(m_current))
        view->Move(CEmptyViewJournal::kLeft, CEmptyViewJournal::kTop, m_width - CEmptyViewJournal::kLeft,
                   m_height - CEmptyViewJournal::kTop);
}

void CJournalTreeView::SwitchView(int tab, int kind, int action, bool focusView) {
    // Asked before the old view is closed, since afterwards the focus could no longer be found
    // inside it.
    const bool hadFocus = ViewHasFocus();
    if (m_current)
        m_current->Close();
    m_current = m_views.Pick(tab, kind, action);
    m_current->Open();
    MoveCurrentView();
    if (focusView || hadFocus)
        FocusView();
}

void CJournalTreeView::FocusView() {
    if (auto* view = dynamic_cast<IWnd*>(m_current))
        view->SetFocus();
}

bool CJournalTreeView::ViewHasFocus() const {
    const auto* view = dynamic_cast<const platform::Window*>(m_current);
    // Climbs from the focused window through its parents, so focus in a control inside the view
    // counts as the view's. With no view or no focused window the loop does not run.
    for (const platform::Window* window = platform::Window::FocusedWindow(); view && window;
         window = window->GetParent())
        if (window == view)
            return true;
    return false;
}

void CJournalTreeView::SelectionChanged(bool focusView) {
    const TreeItemKey selected = m_tree.SelectedKey();
    // Set before the switch, because the views read this same state through their pointer.
    m_state.currentId = selected.id;
    // When the current view is not a browsing one it stays in place, whatever is selected in the
    // tree or the tabs.
    if (IsBrowsingView(m_state.viewCode))
        SwitchView(m_tabs.CurrentTab(), selected.kind, NAV_NONE, focusView);
}

void CJournalTreeView::Navigate(int action, int id) {
    // A deletion changes the store and switches no view from here.
    if (IsDeleteAction(action))
        return RunDelete(action, id);
    const TreeItemKey selected = m_tree.SelectedKey();
    // NAV_NONE leads back to the selected item, and the id sent with it is ignored; any other
    // action brings the id of its own record.
    m_state.currentId = action != NAV_NONE ? id : selected.id;
    SwitchView(m_tabs.CurrentTab(), selected.kind, action, true);
}

// Deletes at once, so any question to the user must come before the navigation is sent. The action
// decides which store the id belongs to.
void CJournalTreeView::RunDelete(int action, int id) {
    switch (action) {
    case NAV_DELETE_POINT:
        GetPointFamilyModel()->DeletePoint(id);
        break;
    case NAV_DELETE_FAMILY:
        GetPointFamilyModel()->DeleteFamily(id);
        break;
    case NAV_DELETE_INSPECT:
        GetInspectModel()->DeleteInspect(id);
        break;
    case NAV_DELETE_QUEEN_BEE:
        GetQueenBeeModel()->DeleteQueenBee(id);
        break;
    default:
        break;
    }
}
