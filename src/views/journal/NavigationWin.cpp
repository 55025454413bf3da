// SPDX-License-Identifier: GPL-3.0-or-later
#include "views/journal/NavigationWin.h"

#include "journal/stores/InspectModel.h"
#include "journal/stores/PointFamilyModel.h"
#include "language/TextIds.h"
#include "platform/PopupMenu.h"
#include "views/journal/DeleteQuestions.h"
#include "views/journal/JournalWindowLocator.h"
#include "views/journal/ViewMessages.h"
#include "views/print/PrintMenus.h"
#include "visual/LanguageText.h"

#include <array>
#include <set>

namespace {

// Shows points and their families as a two-level tree and turns mouse, keyboard and menu input
// into navigation messages to the parent window. An item's datum packs its kind and record id, so
// selection, lookup and renaming work from that key and not from item handles, which a rebuild
// replaces. Journal events do not touch the tree directly: they post one message, and RebuildTree
// then reads the store anew. Presses, Escape and SelectKey meet in Choose, which tells the parent
// of a changed selection, while menu entries and the Delete key meet in RunAction.
constexpr std::array<int, 3> kTreeEvents{EVENT_POINTS_CHANGED, EVENT_FAMILIES_CHANGED,
                                         EVENT_JOURNAL_RELOADED};

// The popup menu returns commandId, and RunAction takes action. The two are numbered apart: in a
// point's menu command 3 runs NAV_CHANGE_POINT, which is 2, and command 2 runs NAV_DELETE_POINT,
// which is 3.
struct MenuEntry {
    int textId;
    int commandId;
    int action;
    bool enabled = true;
};

// The context menu's entries for the selected item. Repeating the last inspection needs one.
std::vector<MenuEntry> MenuFor(TreeItemKey selected) {
    using namespace text_id;
    switch (selected.kind) {
    case KIND_POINT:
        return {{kAddFamily, 4, NAV_ADD_FAMILY},
                {kYardRound, kYardRound, NAV_YARD_ROUND},
                {kChangePoint, 3, NAV_CHANGE_POINT},
                {kDeletePoint, 2, NAV_DELETE_POINT}};
    case KIND_FAMILY:
        return {{kAddInspection, 7, NAV_ADD_INSPECT},
                {kRepeatInspection, kRepeatInspection, NAV_REPEAT_INSPECT,
                 GetInspectModel()->LatestInspectionOf(selected.id) != 0},
                {kAddQueenBee, 8, NAV_ADD_QUEEN_BEE},
                {kChangeFamily, 5, NAV_CHANGE_FAMILY},
                {kDeleteFamily, 6, NAV_DELETE_FAMILY}};
    default:
        return {{kAddPoint, 1, NAV_ADD_POINT}};
    }
}

} // namespace

CNavigationWin::CNavigationWin() {
    for (int event : kTreeEvents)
        GetEventManager()->Subscribe(this, event);
}

CNavigationWin::~CNavigationWin() {
    for (int event : kTreeEvents)
        GetEventManager()->Unsubscribe(this, event);
    // Destroyed here and not left to the base class, whose destructor could no longer reach this
    // class's overrides.
    Destroy();
}

bool CNavigationWin::Create(platform::Window& parent) {
    using namespace platform;
    // A rebuild posted to an earlier platform window may never have arrived. Were the flag left
    // true, OnEvent would ignore every later event.
    m_rebuildPosted = false;
    if (!Tree::Create(parent, {}, kId,
                      WS_CHILD | WS_VISIBLE | WS_BORDER | TVS_HASBUTTONS | TVS_HASLINES | TVS_LINESATROOT |
                          TVS_EDITLABELS | TVS_SHOWSELALWAYS))
        return false;
    RebuildTree();
    return true;
}

void CNavigationWin::RebuildTree() {
    // Cleared before the work, so that an event raised during the rebuild can post another one.
    m_rebuildPosted = false;
    // The selection and the opened points are remembered as keys and ids, because the item handles
    // do not survive DeleteAllItems.
    const TreeItemKey selected = SelectedKey();
    std::set<int> expandedPoints;
    for (platform::TreeItem point = GetChildItem(platform::TVI_ROOT); point;
         point = GetNextSiblingItem(point))
        if (IsExpanded(point))
            expandedPoints.insert(TreeItemKeyOf(GetItemData(point)).id);

    DeleteAllItems();
    const CPointFamilyModel* store = GetPointFamilyModel();
    for (const auto& [id_point, point] : store->GetPoints()) {
        const platform::TreeItem item =
            InsertItem(point.name, platform::TVI_ROOT, MakeTreeItemData({KIND_POINT, id_point}));
        // Marked before Expand below, since expanding a marked point is what calls for
        // OnFillChildren. A point without families stays unmarked.
        if (store->HasFamilies(id_point))
            SetChildrenPending(item);
        if (expandedPoints.count(id_point))
            Expand(item);
    }

    // FindItem also fills a point that was not opened again, so a selected family is found there
    // too. The parent is told only when the selected record has vanished; a restored selection is
    // no change for it.
    const platform::TreeItem again = FindItem(selected);
    SelectItem(again);
    if (selected.kind != KIND_NONE && !again)
        NotifySelectionChanged();
}

TreeItemKey CNavigationWin::SelectedKey() const {
    const platform::TreeItem item = GetSelectedItem();
    return item ? TreeItemKeyOf(GetItemData(item)) : TreeItemKey{};
}

void CNavigationWin::OnFillChildren(platform::TreeItem point) {
    const int id_point = TreeItemKeyOf(GetItemData(point)).id;
    for (const auto& [id_family, family] : GetPointFamilyModel()->GetFamiliesOfPoint(id_point))
        InsertItem(family.name, point, MakeTreeItemData({KIND_FAMILY, id_family}));
}

platform::TreeItem CNavigationWin::FindItem(TreeItemKey key) {
    // RebuildTree inserts the points at once, so only a family can be absent merely because its
    // point has not been filled yet. For other kinds the first search is final.
    if (const platform::TreeItem item = FindInserted(key); item || key.kind != KIND_FAMILY)
        return item;
    const platform::TreeItem point = FindInserted({KIND_POINT, GetPointFamilyModel()->PointListing(key.id)});
    // Without pending children the point's families were already covered by the first search, and
    // a second would find nothing more.
    if (!HasPendingChildren(point))
        return 0;
    FillPendingChildren(point);
    return FindInserted(key);
}

platform::TreeItem CNavigationWin::FindInserted(TreeItemKey key) const {
    if (key.kind == KIND_NONE)
        return 0;
    // Kind and id are compared as one number. Point 5 is 5 * 65536 + 1 = 327681 and family 5 is
    // 327682, so equal ids of different kinds do not match.
    const std::intptr_t data = MakeTreeItemData(key);
    for (platform::TreeItem point = GetChildItem(platform::TVI_ROOT); point;
         point = GetNextSiblingItem(point)) {
        if (GetItemData(point) == data)
            return point;
        if (key.kind == KIND_FAMILY)
            for (platform::TreeItem family = GetChildItem(point); family; family = GetNextSiblingItem(family))
                if (GetItemData(family) == data)
                    return family;
    }
    return 0;
}

void CNavigationWin::SelectKey(TreeItemKey key) {
    const platform::TreeItem item = FindItem(key);
    if (const platform::TreeItem point = GetParentItem(item))
        Expand(point);
    Choose(item);
}

void CNavigationWin::Choose(platform::TreeItem item) {
    // Choosing the selected item again, or nothing when nothing is selected, ends here, so the
    // parent hears only of real changes.
    if (item == GetSelectedItem())
        return;
    SelectItem(item);
    NotifySelectionChanged();
}

void CNavigationWin::OnEvent() {
    // The first event of a burst posts the rebuild and the flag holds back the rest. If posting
    // fails the flag stays false and the next event tries again. Without a platform window nothing
    // is needed, as Create builds the tree from the store.
    if (Exists() && !m_rebuildPosted)
        m_rebuildPosted = PostMsg(UM_REBUILD_TREE);
}

std::intptr_t CNavigationWin::OnMessage(unsigned message, std::intptr_t first, std::intptr_t second) {
    if (message != UM_REBUILD_TREE)
        return Tree::OnMessage(message, first, second);
    RebuildTree();
    return 0;
}

void CNavigationWin::Rename(const platform::LabelEdit& edit) {
    // An unchanged name counts as no edit, so no rename reaches the store for it.
    if (edit.cancelled || edit.text.empty() || !edit.item || edit.text == GetItemText(edit.item))
        return;
    // The key and not the item handle leads back to the item once the rename has run.
    const TreeItemKey key = TreeItemKeyOf(GetItemData(edit.item));
    CPointFamilyModel* store = GetPointFamilyModel();
    if (key.kind == KIND_POINT)
        store->RenamePoint(key.id, edit.text);
    else if (key.kind == KIND_FAMILY)
        store->RenameFamily(key.id, edit.text);
    // What the journal holds now: the new name, or the old one when the command failed.
    if (const platform::TreeItem item = FindItem(key))
        SetItemText(item,
                    key.kind == KIND_POINT ? store->GetPoint(key.id).name : store->GetFamily(key.id).name);
}

// A press on an item selects it, one on empty space selects nothing; a right press then opens the
// menu of what is selected.
bool CNavigationWin::OnMouse(const platform::MouseEvent& event) {
    const platform::Point point{event.x, event.y};
    if (event.kind == platform::WM_RBUTTONDOWN) {
        SetFocus();
        Choose(HitTest(point));
        ShowContextMenu(point);
        return true;
    }
    if (event.kind == platform::WM_LBUTTONDOWN) {
        DefaultMouse();
        Choose(HitTest(point));
        return true;
    }
    return false;
}

bool CNavigationWin::OnKey(const platform::KeyEvent& event) {
    // While a name is being edited, Enter, Escape and Tab end the edit.
    if (event.kind != platform::WM_KEYDOWN || IsEditingLabel())
        return false;
    const int kind = SelectedKey().kind;
    // Function key codes are consecutive, so VK_F1 + 9 is F10. This test must come before the one
    // that turns away keys with modifiers, or Shift+F10 would never get here.
    if (event.key == platform::VK_APPS ||
        (event.key == platform::VK_F1 + 9 && event.modifiers == platform::MOD_SHIFT)) {
        ShowContextMenu(KeyboardMenuPoint());
        return true;
    }
    if (event.modifiers != 0)
        return false;
    switch (event.key) {
    case platform::VK_ESCAPE:
        Choose(0);
        return true;
    case platform::VK_DELETE:
        // With nothing selected the key does nothing, yet it still counts as handled.
        if (kind != KIND_NONE)
            RunAction(kind == KIND_POINT ? NAV_DELETE_POINT : NAV_DELETE_FAMILY);
        return true;
    case platform::VK_RETURN:
    case platform::VK_TAB:
        if (platform::Window* parent = GetParent())
            parent->SendMsg(UM_FOCUS_VIEW);
        return true;
    default:
        return false;
    }
}

platform::Point CNavigationWin::KeyboardMenuPoint() const {
    const platform::Rect item = GetItemRect(GetSelectedItem());
    if (item.IsEmpty())
        return {GetClientRect().Width() / 2, 0};
    return {(item.left + item.right) / 2, (item.top + item.bottom) / 2};
}

void CNavigationWin::ShowContextMenu(platform::Point point) {
    // The entries follow the selection, while the point only places the menu. A caller that means
    // another item must select it first, as OnMouse does.
    const std::vector<MenuEntry> entries = MenuFor(SelectedKey());
    platform::PopupMenu menu;
    for (const MenuEntry& entry : entries)
        menu.AppendItem(entry.commandId, LanguageText(entry.textId), entry.enabled);
    AppendTreePrintItems(menu, SelectedKey().kind);
    // A result of 0 means that nothing was chosen, so no entry may have 0 as its command id.
    if (const int chosen = menu.TrackPopup(*this, ClientToScreen(point)))
        RunMenuCommand(chosen);
}

void CNavigationWin::RunMenuCommand(int commandId) {
    platform::Window* journal = FindJournalWindow();
    // The print entries are not in MenuFor's list, so they are tried first. The journal window
    // owns their dialogs, or the tree itself when no journal window is registered.
    if (RunTreePrintCommand(commandId, journal ? *journal : *this, SelectedKey().kind, SelectedKey().id))
        return;
    // The list is built again for the selection as it stands, so an entry's enabled state is
    // checked once more before it runs.
    for (const MenuEntry& entry : MenuFor(SelectedKey()))
        if (entry.commandId == commandId && entry.enabled)
            return RunAction(entry.action);
}

void CNavigationWin::RunAction(int action) {
    // Copied before the message is sent, because handling it may change the selection. The steps
    // after it must still concern the same record.
    const TreeItemKey selected = SelectedKey();
    if (IsDeleteAction(action)) {
        platform::Window* journal = FindJournalWindow();
        if (!ConfirmDelete(journal ? journal : GetParent(), action, selected.id))
            return;
    }
    // Sent, not posted: the parent has finished with the action when this returns, so the store
    // can be asked below whether the delete succeeded. With nothing selected the id is 0.
    if (platform::Window* parent = GetParent())
        parent->SendMsg(UM_NAVIGATE, action, selected.id);
    if (!IsDeleteAction(action))
        return;
    // The item goes at once when the journal no longer holds its record; a failed delete keeps it.
    const CPointFamilyModel* store = GetPointFamilyModel();
    const bool gone = selected.kind == KIND_POINT ? store->GetPoints().count(selected.id) == 0
                                                  : store->GetFamilies().count(selected.id) == 0;
    // A rebuild during the delete may already have dropped the item. It is then not found here,
    // and RebuildTree has told the parent itself.
    if (const platform::TreeItem item = FindItem(selected); item && gone) {
        DeleteItem(item);
        NotifySelectionChanged();
    }
}
