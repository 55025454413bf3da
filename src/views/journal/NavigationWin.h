// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/EventManager.h"
#include "platform/controls/Tree.h"
#include "views/journal/TreeItemData.h"

#include <string>

// The navigation tree: points with their families. It rebuilds itself after the points or families
// change or the journal is reloaded from the file (once per burst of events), keeping the opened points and
// the selection where they still exist, and offers add, change and delete in its context menu.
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
    // The item with this kind and id; 0 when the tree has none.
    platform::TreeItem FindItem(TreeItemKey key) const;
    // Renames the point or family of the edited item when the edit gives a new, non-empty name.
    void Rename(const platform::LabelEdit& edit);
    // Shows the context menu at a point of the tree's client area and runs the chosen entry.
    void ShowContextMenu(platform::Point point);

    void OnEvent() override;

protected:
    bool OnMouse(const platform::MouseEvent& event) override;
    bool OnKey(const platform::KeyEvent& event) override;
    std::intptr_t OnMessage(unsigned message, std::intptr_t first, std::intptr_t second) override;

private:
    void RunMenuCommand(int commandId);
    // Asks whether to delete the selected item; true for yes.
    bool ConfirmDelete(int captionTextId);
    // Where the keyboard's context menu opens: the selected item's centre, else the tree's top centre.
    platform::Point KeyboardMenuPoint() const;
    void NotifySelectionChanged() { NotifyParent(platform::CN_SELCHANGE); }

    bool m_rebuildPosted = false;
};
