// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "views/journal/JournalTabCtrl.h"
#include "views/journal/JournalView.h"
#include "views/journal/Navigation.h"
#include "views/journal/NavigationWin.h"
#include "views/right/RightHandViews.h"

// The journal view of tree navigation: the tabs, the tree of points and families on the left and one
// right-hand view, chosen by the tab, the selected item and the navigation action. The keyboard stays
// where the user put it: a selection made in the tree or the tabs leaves it there, a navigation (a
// form opened, saved or cancelled, a row opened) gives it to the new view.
class CJournalTreeView final : public CJournalView {
public:
    explicit CJournalTreeView(const RightHandViewCatalogue& catalogue);

    void Create(platform::Window& parent) override;
    std::intptr_t OnMessage(unsigned message, std::intptr_t first, std::intptr_t second) override;
    int SelectedFamily() override;

    const NavigationState& State() const { return m_state; }
    IViewJournal* CurrentView() const { return m_current; }
    CNavigationWin& Tree() { return m_tree; }
    CJournalTabCtrl& Tabs() { return m_tabs; }
    CRightHandViewList& Views() { return m_views; }

protected:
    ~CJournalTreeView() override = default;

private:
    void Layout(int width, int height);
    // Shows the view for the tab, kind and action; the new view gets the keyboard when asked, or when
    // the old one had it.
    void SwitchView(int tab, int kind, int action, bool focusView);
    void SelectionChanged(bool focusView);
    void FocusView();
    bool ViewHasFocus() const;
    void Navigate(int action, int id);
    static void RunDelete(int action, int id);
    void MoveCurrentView();

    NavigationState m_state; // declared before the views, which point to it
    CRightHandViewList m_views;
    IViewJournal* m_current = nullptr;
    CJournalTabCtrl m_tabs;
    CNavigationWin m_tree;
    int m_width = 0;
    int m_height = 0;
};
