// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/EventManager.h"
#include "platform/controls/Tree.h"
#include "views/journal/TreeItemData.h"

#include <string>

// The navigation tree: points with their families. A point's families are inserted when the point is
// first expanded (or one of them is looked for), so a large journal opens with only its points. It
// rebuilds itself after the points or families
// change or the journal is reloaded from the file (once per burst of events), keeping the opened points
// and the selection where they still exist, and offers add, change and delete in its context menu. A
// click on empty space or Escape selects nothing (the view of all points comes back). By keyboard: the
// arrows move the selection, F2 renames, the menu key and Shift+F10 open the menu, Delete asks to
// delete, Enter and Tab take the keyboard to the selected item's view.
class CNavigationWin final : public platform::Tree, public ISubscriber {
public:
    static constexpr int kId = 0x3010;

    CNavigationWin();
    ~CNavigationWin() override;
    CNavigationWin(const CNavigationWin&) = delete;
    CNavigationWin& operator=(const CNavigationWin&) = delete;

    bool Create(platform::Window& parent);
    void RebuildTree();

    // The selected item's kind and id; kind 0 and id 0 when nothing is selected.
    TreeItemKey SelectedKey() const;
    // The item with this kind and id, filling the families of its point when they were not inserted
    // yet; 0 when the tree has none.
    platform::TreeItem FindItem(TreeItemKey key);
    // Selects the item with this kind and id (none for KIND_NONE), opening its point, and tells the
    // parent when the selection changed.
    void SelectKey(TreeItemKey key);
    // Renames the point or family of the edited item when the edit gives a new, non-empty name.
    void Rename(const platform::LabelEdit& edit);
    // Shows the context menu at a point of the tree's client area and runs the chosen entry.
    void ShowContextMenu(platform::Point point);

    void OnEvent() override;

protected:
    bool OnMouse(const platform::MouseEvent& event) override;
    bool OnKey(const platform::KeyEvent& event) override;
    std::intptr_t OnMessage(unsigned message, std::intptr_t first, std::intptr_t second) override;
    void OnFillChildren(platform::TreeItem point) override;

private:
    // The item among those inserted so far; 0 when none.
    platform::TreeItem FindInserted(TreeItemKey key) const;
    void RunMenuCommand(int commandId);
    // Runs a navigation action on the selected item: asks first for a delete, and removes the item at
    // once when its record is gone.
    void RunAction(int action);
    // Selects the item (0: none) as the user did, telling the parent when the selection changed.
    void Choose(platform::TreeItem item);
    // Where the keyboard's context menu opens: the selected item's centre, else the tree's top centre.
    platform::Point KeyboardMenuPoint() const;
    void NotifySelectionChanged() { NotifyParent(platform::CN_SELCHANGE); }

    bool m_rebuildPosted = false;
};
