// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/controls/NativeControl.h"

#include <cstdint>
#include <string>

namespace platform {

class LabelEditor;

// Tree styles, combined with WS_VISIBLE, WS_DISABLED and WS_BORDER.
constexpr unsigned TVS_HASBUTTONS = 0x1;
constexpr unsigned TVS_HASLINES = 0x2;
constexpr unsigned TVS_LINESATROOT = 0x4;
constexpr unsigned TVS_EDITLABELS = 0x8; // the user may rename items in place
constexpr unsigned TVS_SHOWSELALWAYS = 0x20;

// An item of a tree; 0 is none (and, as a parent, the root).
using TreeItem = std::intptr_t;
constexpr TreeItem TVI_ROOT = 0;

// The outcome of an in-place label edit.
struct LabelEdit {
    TreeItem item = 0;
    std::u16string text; // what the user typed
    bool cancelled = false;
};

// A tree of text items, each with a data value. A selection change by the user notifies the parent with
// CN_SELCHANGE. An item may show its expand sign before it has children (SetChildrenPending): the tree
// calls OnFillChildren the first time it is expanded, by the user or by Expand, so a large tree inserts
// only what is opened. With TVS_EDITLABELS a label edit never renames the item by itself: when it ends the
// tree calls OnEndLabelEdit (whose default notifies the parent with CN_ENDLABELEDIT; the parent reads
// GetLabelEdit and sets the text it accepts).
class Tree : public NativeControl {
public:
    Tree();
    ~Tree() override;

    bool Create(Window& parent, const Rect& rect, int id, unsigned style);

    // Appends a child of parent (TVI_ROOT for a top-level item).
    TreeItem InsertItem(const std::u16string& text, TreeItem parent = TVI_ROOT, std::intptr_t data = 0);
    void DeleteItem(TreeItem item);
    void DeleteAllItems();
    std::u16string GetItemText(TreeItem item) const;
    void SetItemText(TreeItem item, const std::u16string& text);
    std::intptr_t GetItemData(TreeItem item) const;
    void SetItemData(TreeItem item, std::intptr_t data);
    TreeItem GetParentItem(TreeItem item) const;
    // The first child of an item (of the root for TVI_ROOT), and the next sibling of an item.
    TreeItem GetChildItem(TreeItem item) const;
    TreeItem GetNextSiblingItem(TreeItem item) const;
    TreeItem GetSelectedItem() const;
    void SelectItem(TreeItem item);
    // Expanding an item whose children are pending fills them first.
    void Expand(TreeItem item, bool expanded = true);
    bool IsExpanded(TreeItem item) const;
    // Shows the item's expand sign while it has no children; OnFillChildren adds them when it is first
    // expanded.
    void SetChildrenPending(TreeItem item);
    // Whether the item shows its expand sign and its children were not filled yet.
    bool HasPendingChildren(TreeItem item) const;
    // Fills the item's pending children now (nothing when there are none pending).
    void FillPendingChildren(TreeItem item);
    // The item at a point of the tree's client area; 0 when none.
    TreeItem HitTest(Point point) const;
    // Where the item's label lies in the tree's client area; empty when it is not shown.
    Rect GetItemRect(TreeItem item) const;
    // Starts an in-place edit of the item's label.
    void EditLabel(TreeItem item);
    // Whether a label is being edited: the keys are the editor's then.
    bool IsEditingLabel() const;
    // The edit that ended last (valid during OnEndLabelEdit and the parent's notification).
    const LabelEdit& GetLabelEdit() const { return m_labelEdit; }

protected:
    virtual void OnSelChange() { NotifyParent(CN_SELCHANGE); }
    virtual void OnEndLabelEdit(const LabelEdit& /*edit*/) { NotifyParent(CN_ENDLABELEDIT); }
    // Inserts the children of an item whose children were pending, as it is first expanded.
    virtual void OnFillChildren(TreeItem /*item*/) {}

private:
    friend class LabelEditor;
    void EndLabelEdit(TreeItem item, const std::u16string& text, bool cancelled);

    LabelEdit m_labelEdit;
    LabelEditor* m_labelEditor = nullptr; // owned by the toolkit's tree
};

} // namespace platform
