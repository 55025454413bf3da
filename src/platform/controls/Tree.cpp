// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/controls/Tree.h"

#include "platform/private/NativeHost.h"
#include "platform/private/QtText.h"
#include "platform/private/WindowWidget.h"

#include <QLineEdit>
#include <QStyledItemDelegate>
#include <QTreeWidget>

namespace platform {

namespace {
// Wraps a QTreeWidget as a native control. A TreeItem is the address of a QTreeWidgetItem held as
// an integer, with 0 for none, so a handle is good only until its item is deleted. Inserting,
// deleting and selecting from code block the tree's signals, which keeps them from reaching
// OnSelChange. Expansion by the user and by Expand both lead to FillPendingChildren, which fills
// an item once. Label edits go from LabelEditor to EndLabelEdit, which stores the outcome and
// calls OnEndLabelEdit.
constexpr int DataRole = Qt::UserRole;

QTreeWidgetItem* ItemOf(TreeItem item) {
    return reinterpret_cast<QTreeWidgetItem*>(item);
}
TreeItem HandleOf(QTreeWidgetItem* item) {
    return reinterpret_cast<TreeItem>(item);
}
} // namespace

// In-place label editing that leaves the item's text alone: the tree's owner decides.
class LabelEditor final : public QStyledItemDelegate {
public:
    // The tree is the delegate's parent and deletes it. This handler is connected before
    // setItemDelegate adds the view's own, so it reads the current item before the view can move
    // on to another, as it does after Tab.
    LabelEditor(Tree& owner, QTreeWidget* tree) : QStyledItemDelegate(tree), m_owner(owner), m_tree(tree) {
        connect(this, &QAbstractItemDelegate::closeEditor, this,
                [this](QWidget* editor, QAbstractItemDelegate::EndEditHint hint) {
                    // Cleared before the owner is told, so IsEditingLabel is already false during
                    // OnEndLabelEdit.
                    m_editing = false;
                    const auto* line = qobject_cast<QLineEdit*>(editor);
                    // Escape closes the editor with RevertModelCache, which is reported as
                    // cancelled; Enter and loss of focus use other hints.
                    m_owner.EndLabelEdit(HandleOf(m_tree->currentItem()),
                                         line ? FromQString(line->text()) : u"",
                                         hint == QAbstractItemDelegate::RevertModelCache);
                });
    }
    // The view calls this to commit an edit. Left empty, it keeps the typed text out of the item
    // until the owner sets it.
    void setModelData(QWidget*, QAbstractItemModel*, const QModelIndex&) const override {}
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override {
        // Qt declares createEditor const, hence the mutable flag.
        m_editing = true;
        return QStyledItemDelegate::createEditor(parent, option, index);
    }
    bool Editing() const { return m_editing; }

private:
    Tree& m_owner;
    QTreeWidget* m_tree;
    mutable bool m_editing = false;
};

Tree::Tree() = default;
Tree::~Tree() = default;

bool Tree::Create(Window& parent, const Rect& rect, int id, unsigned style) {
    auto* tree = new QTreeWidget;
    tree->setHeaderHidden(true);
    tree->setColumnCount(1);
    // This governs the expand signs of top-level items only; items further down have theirs
    // without TVS_LINESATROOT too.
    tree->setRootIsDecorated((style & TVS_LINESATROOT) != 0);
    tree->setFrameShape((style & WS_BORDER) ? QFrame::StyledPanel : QFrame::NoFrame);
    tree->setSelectionMode(QAbstractItemView::SingleSelection);
    if (style & TVS_EDITLABELS) {
        // Without TVS_EDITLABELS the pointer stays null and IsEditingLabel returns false.
        m_labelEditor = new LabelEditor(*this, tree);
        tree->setItemDelegate(m_labelEditor);
        tree->setEditTriggers(QAbstractItemView::SelectedClicked | QAbstractItemView::EditKeyPressed);
    } else {
        tree->setEditTriggers(QAbstractItemView::NoEditTriggers);
    }
    NativeHost& host = NativeHost::Of(*this);
    QObject::connect(tree, &QTreeWidget::currentItemChanged, &host, [this] { OnSelChange(); });
    // The user opened an item (its sign, a double click, the arrow keys): the view has laid it out
    // already and takes the children as they are inserted.
    QObject::connect(tree, &QTreeWidget::itemExpanded, &host,
                     [this](QTreeWidgetItem* item) { FillPendingChildren(HandleOf(item)); });
    if (!host.Create(NativeHost::ChildSpec(parent, rect, id, style), tree))
        return false;
    // A scroll area gets its mouse input through the viewport, not the outer widget, so the host
    // has to watch that as well.
    host.Watch(tree->viewport());
    return true;
}

void Tree::EndLabelEdit(TreeItem item, const std::u16string& text, bool cancelled) {
    // Stored before the call because the parent reads it through GetLabelEdit while it is being
    // notified.
    m_labelEdit = {item, text, cancelled};
    OnEndLabelEdit(m_labelEdit);
}

TreeItem Tree::InsertItem(const std::u16string& text, TreeItem parent, std::intptr_t data) {
    auto* tree = NativeOf<QTreeWidget>(*this);
    if (!tree)
        return 0;
    // Silences only the tree's own signals; the model still tells the view about the new row.
    const QSignalBlocker quiet(tree);
    // Constructing an item with a parent appends it as the last child and gives the parent
    // ownership.
    auto* item = parent ? new QTreeWidgetItem(ItemOf(parent)) : new QTreeWidgetItem(tree);
    item->setText(0, ToQString(text));
    // A qlonglong is wide enough for an intptr_t; GetItemData reads the same type back.
    item->setData(0, DataRole, QVariant::fromValue<qlonglong>(data));
    // QTreeWidgetItem is not editable by default, so no label editor would open without this flag.
    item->setFlags(item->flags() | Qt::ItemIsEditable);
    return HandleOf(item);
}

void Tree::DeleteItem(TreeItem item) {
    if (auto* tree = NativeOf<QTreeWidget>(*this); tree && item) {
        const QSignalBlocker quiet(tree);
        // The destructor takes the item out of the tree and deletes its descendants too, so their
        // handles also become invalid.
        delete ItemOf(item);
    }
}

void Tree::DeleteAllItems() {
    if (auto* tree = NativeOf<QTreeWidget>(*this)) {
        const QSignalBlocker quiet(tree);
        tree->clear();
    }
}

std::u16string Tree::GetItemText(TreeItem item) const {
    return item && Exists() ? FromQString(ItemOf(item)->text(0)) : u"";
}

void Tree::SetItemText(TreeItem item, const std::u16string& text) {
    if (item && Exists())
        ItemOf(item)->setText(0, ToQString(text));
}

std::intptr_t Tree::GetItemData(TreeItem item) const {
    return item && Exists() ? static_cast<std::intptr_t>(ItemOf(item)->data(0, DataRole).value<qlonglong>())
                            : 0;
}

void Tree::SetItemData(TreeItem item, std::intptr_t data) {
    if (item && Exists())
        ItemOf(item)->setData(0, DataRole, QVariant::fromValue<qlonglong>(data));
}

TreeItem Tree::GetParentItem(TreeItem item) const {
    // A top-level item has no parent item in Qt, so the result is 0, which equals TVI_ROOT.
    return item && Exists() ? HandleOf(ItemOf(item)->parent()) : 0;
}

TreeItem Tree::GetChildItem(TreeItem item) const {
    const auto* tree = NativeOf<QTreeWidget>(*this);
    if (!tree)
        return 0;
    if (!item)
        return HandleOf(tree->topLevelItem(0));
    return ItemOf(item)->childCount() > 0 ? HandleOf(ItemOf(item)->child(0)) : 0;
}

TreeItem Tree::GetNextSiblingItem(TreeItem item) const {
    const auto* tree = NativeOf<QTreeWidget>(*this);
    if (!tree || !item)
        return 0;
    QTreeWidgetItem* node = ItemOf(item);
    // Top-level items have a null parent and are counted by the tree itself, hence the two
    // branches. For the last of three siblings next is 3, which is not below the count, so the
    // result is 0.
    if (QTreeWidgetItem* parent = node->parent()) {
        const int next = parent->indexOfChild(node) + 1;
        return next < parent->childCount() ? HandleOf(parent->child(next)) : 0;
    }
    const int next = tree->indexOfTopLevelItem(node) + 1;
    return next < tree->topLevelItemCount() ? HandleOf(tree->topLevelItem(next)) : 0;
}

TreeItem Tree::GetSelectedItem() const {
    const auto* tree = NativeOf<QTreeWidget>(*this);
    return tree ? HandleOf(tree->currentItem()) : 0;
}

void Tree::SelectItem(TreeItem item) {
    if (auto* tree = NativeOf<QTreeWidget>(*this)) {
        const QSignalBlocker quiet(tree);
        tree->setCurrentItem(ItemOf(item));
    }
}

void Tree::Expand(TreeItem item, bool expanded) {
    if (!item || !Exists())
        return;
    // Filling comes first, so the view opens the item with its children in place and the
    // itemExpanded handler finds nothing left to fill.
    if (expanded)
        FillPendingChildren(item);
    ItemOf(item)->setExpanded(expanded);
}

bool Tree::IsExpanded(TreeItem item) const {
    return item && Exists() && ItemOf(item)->isExpanded();
}

void Tree::SetChildrenPending(TreeItem item) {
    // The indicator policy doubles as the pending mark; no separate flag is kept.
    if (item && Exists())
        ItemOf(item)->setChildIndicatorPolicy(QTreeWidgetItem::ShowIndicator);
}

bool Tree::HasPendingChildren(TreeItem item) const {
    // Both conditions count: a child inserted directly ends the pending state even though the
    // policy is still ShowIndicator.
    return item && Exists() && ItemOf(item)->childIndicatorPolicy() == QTreeWidgetItem::ShowIndicator &&
           ItemOf(item)->childCount() == 0;
}

void Tree::FillPendingChildren(TreeItem item) {
    if (!HasPendingChildren(item))
        return;
    // Filled once: an item left without children afterwards shows no sign.
    ItemOf(item)->setChildIndicatorPolicy(QTreeWidgetItem::DontShowIndicatorWhenChildless);
    // The policy is reset by now, so expanding this item from inside OnFillChildren cannot start a
    // second fill.
    OnFillChildren(item);
}

TreeItem Tree::HitTest(Point point) const {
    const auto* tree = NativeOf<QTreeWidget>(*this);
    if (!tree)
        return 0;
    // itemAt expects viewport coordinates, while the point is relative to the control's window; a
    // frame shifts one against the other.
    const QPoint inViewport = tree->viewport()->mapFrom(WidgetOf(*this), QPoint(point.x, point.y));
    return HandleOf(tree->itemAt(inViewport));
}

Rect Tree::GetItemRect(TreeItem item) const {
    const auto* tree = NativeOf<QTreeWidget>(*this);
    if (!tree || !item)
        return {};
    const QRect inViewport = tree->visualItemRect(ItemOf(item));
    // Qt gives an empty rectangle for an item that is not laid out, such as one under a collapsed
    // parent. Mapping it would yield a position that means nothing.
    if (inViewport.isEmpty())
        return {};
    const QPoint topLeft = tree->viewport()->mapTo(WidgetOf(*this), inViewport.topLeft());
    return RectOfSize(topLeft.x(), topLeft.y(), inViewport.width(), inViewport.height());
}

void Tree::EditLabel(TreeItem item) {
    if (auto* tree = NativeOf<QTreeWidget>(*this); tree && item)
        tree->editItem(ItemOf(item));
}

bool Tree::IsEditingLabel() const {
    return m_labelEditor && m_labelEditor->Editing();
}

} // namespace platform
