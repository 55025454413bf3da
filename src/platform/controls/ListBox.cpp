// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/controls/ListBox.h"

#include "platform/private/BitmapImpl.h"
#include "platform/private/NativeHost.h"
#include "platform/private/QtText.h"

#include <QGuiApplication>
#include <QListWidget>
#include <QPainter>
#include <QStyledItemDelegate>

namespace platform {

namespace {
// Wraps a QListWidget that holds the texts, with each item's data value stored in the item itself
// under DataRole. Create connects the widget's signals to OnSelChange and OnDoubleClick, while
// calls that insert, delete or select block those signals, so only user actions notify. An
// owner-drawn list also gets a ListItemPainter, which passes items to OnDrawItem. When there is no
// native widget, the methods do nothing or return -1, 0 or an empty result.
constexpr int DataRole = Qt::UserRole;
constexpr int DefaultItemHeight = 16;
} // namespace

// Hands each item of an owner-drawn list to the owner's drawing.
class ListItemPainter final : public QStyledItemDelegate {
public:
    ListItemPainter(ListBox& owner, QObject* parent) : QStyledItemDelegate(parent), m_owner(owner) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        // Drawn off-screen and copied, since the view's painter holds the device.
        Bitmap image(option.rect.width(), option.rect.height());
        DrawItem item;
        // Relative to this item's own image, not to the list: a row 16 high at y = 32 is still
        // drawn from 0 to 16.
        item.rect = {0, 0, option.rect.width(), option.rect.height()};
        item.index = index.row();
        // An item that was never given a data value yields 0 here.
        item.data = index.data(DataRole).value<qlonglong>();
        item.selected = option.state & QStyle::State_Selected;
        item.focused = option.state & QStyle::State_HasFocus;
        item.disabled = !(option.state & QStyle::State_Enabled);
        {
            // The inner block ends the canvas before the image is read below.
            Canvas canvas(image);
            m_owner.OnDrawItem(canvas, item);
        }
        painter->drawImage(option.rect.topLeft(), image.Get().image);
    }

    // A width of 0 is enough because the list view stretches its rows to the viewport; only the
    // height counts.
    QSize sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const override { return {0, m_height}; }
    // Takes effect at the next layout, so SetItemHeight asks for one right after.
    void SetHeight(int height) { m_height = height; }

private:
    ListBox& m_owner;
    int m_height = DefaultItemHeight;
};

bool ListBox::Create(Window& parent, const Rect& rect, int id, unsigned style) {
    m_sorted = (style & LBS_SORT) != 0;
    m_notify = (style & LBS_NOTIFY) != 0;
    // Has no parent yet; host.Create takes it over and deletes it on failure, and the delegate, as
    // its child, goes with it.
    auto* list = new QListWidget;
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setFrameShape((style & WS_BORDER) ? QFrame::StyledPanel : QFrame::NoFrame);
    list->setVerticalScrollBarPolicy((style & WS_VSCROLL) ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The view may then take one item's size for all, which holds because the delegate gives every
    // row the same height.
    list->setUniformItemSizes(true);
    if (style & LBS_OWNERDRAWFIXED)
        list->setItemDelegate(new ListItemPainter(*this, list));
    NativeHost& host = NativeHost::Of(*this);
    // A press on an item notifies even when it selects the item already selected; the keyboard notifies
    // when it moves the selection.
    QObject::connect(list, &QListWidget::currentRowChanged, &host, [this] {
        // A click on another row changes the current row while the button is down. It is skipped
        // here and reported once by the pressed signal below.
        if (m_notify && QGuiApplication::mouseButtons() == Qt::NoButton)
            OnSelChange();
    });
    QObject::connect(list, &QAbstractItemView::pressed, &host, [this] {
        if (m_notify)
            OnSelChange();
    });
    QObject::connect(list, &QListWidget::itemDoubleClicked, &host, [this] {
        if (m_notify)
            OnDoubleClick();
    });
    if (!host.Create(NativeHost::ChildSpec(parent, rect, id, style), list))
        return false;
    // Item views receive their mouse input on the viewport, so without this OnMouse would miss
    // clicks on items.
    host.Watch(list->viewport());
    return true;
}

// Sorted, the item goes before the first one whose text is greater, so equal texts keep their
// order of arrival: "b" added to "A", "B", "c" gets index 2. If none is greater, the loop ends at
// the count and the item is appended.
int ListBox::AddString(const std::u16string& text) {
    auto* list = NativeOf<QListWidget>(*this);
    if (!list)
        return -1;
    int index = list->count();
    if (m_sorted) {
        const QString item = ToQString(text);
        for (index = 0; index < list->count(); ++index)
            if (QString::compare(item, list->item(index)->text(), Qt::CaseInsensitive) < 0)
                break;
    }
    return InsertString(index, text);
}

int ListBox::InsertString(int index, const std::u16string& text) {
    auto* list = NativeOf<QListWidget>(*this);
    if (!list)
        return -1;
    // An index out of range appends: 9 in a list of 3 becomes 3, and that is what the caller gets
    // back.
    if (index < 0 || index > list->count())
        index = list->count();
    const QSignalBlocker quiet(list);
    list->insertItem(index, ToQString(text));
    return index;
}

void ListBox::DeleteString(int index) {
    auto* list = NativeOf<QListWidget>(*this);
    if (!list || index < 0 || index >= list->count())
        return;
    // Removing the current row makes the view choose another, which would otherwise look like a
    // choice by the user.
    const QSignalBlocker quiet(list);
    // takeItem hands the item over to the caller, so it must be deleted here.
    delete list->takeItem(index);
}

void ListBox::ResetContent() {
    if (auto* list = NativeOf<QListWidget>(*this)) {
        const QSignalBlocker quiet(list);
        list->clear();
    }
}

int ListBox::GetCount() const {
    const auto* list = NativeOf<QListWidget>(*this);
    return list ? list->count() : 0;
}

std::u16string ListBox::GetItemText(int index) const {
    const auto* list = NativeOf<QListWidget>(*this);
    const QListWidgetItem* item = list ? list->item(index) : nullptr;
    return item ? FromQString(item->text()) : u"";
}

void ListBox::SetItemData(int index, std::intptr_t data) {
    const auto* list = NativeOf<QListWidget>(*this);
    // Stored as qlonglong; GetItemData and the painter must read the same type.
    if (QListWidgetItem* item = list ? list->item(index) : nullptr)
        item->setData(DataRole, QVariant::fromValue<qlonglong>(data));
}

std::intptr_t ListBox::GetItemData(int index) const {
    const auto* list = NativeOf<QListWidget>(*this);
    const QListWidgetItem* item = list ? list->item(index) : nullptr;
    return item ? static_cast<std::intptr_t>(item->data(DataRole).value<qlonglong>()) : 0;
}

// Qt keeps the current item apart from the selection, so a current item that is not selected
// counts as none.
int ListBox::GetCurSel() const {
    const auto* list = NativeOf<QListWidget>(*this);
    return list && list->currentItem() && list->currentItem()->isSelected() ? list->currentRow() : -1;
}

void ListBox::SetCurSel(int index) {
    auto* list = NativeOf<QListWidget>(*this);
    if (!list)
        return;
    const QSignalBlocker quiet(list);
    if (index < 0 || index >= list->count()) {
        // The current item and the highlight are separate, so both are cleared.
        list->setCurrentRow(-1);
        list->clearSelection();
        return;
    }
    list->setCurrentRow(index);
    list->scrollToItem(list->item(index));
}

int ListBox::ItemFromPoint(Point point) const {
    const auto* list = NativeOf<QListWidget>(*this);
    if (!list)
        return -1;
    const QPoint inViewport = list->viewport()->mapFrom(list, QPoint(point.x, point.y));
    // Only the height of the point counts: x is set to 0 so that the whole width of a row hits its
    // item.
    const QListWidgetItem* item = list->itemAt(QPoint(0, inViewport.y()));
    return item ? list->row(item) : -1;
}

Rect ListBox::GetItemRect(int index) const {
    const auto* list = NativeOf<QListWidget>(*this);
    const QListWidgetItem* item = list ? list->item(index) : nullptr;
    if (!item)
        return {};
    const QRect r = list->visualItemRect(item).translated(list->viewport()->pos());
    // QRect's right and bottom are the last pixels inside, while Rect ends one past them: a row at
    // 32, 16 high, has bottom() 47 and gives 48.
    return {r.left(), r.top(), r.right() + 1, r.bottom() + 1};
}

void ListBox::SetItemHeight(int height) {
    auto* list = NativeOf<QListWidget>(*this);
    // Only an owner-drawn list has this delegate; for other lists the cast gives null and the
    // height stays as it is.
    if (auto* painter = list ? dynamic_cast<ListItemPainter*>(list->itemDelegate()) : nullptr) {
        painter->SetHeight(height);
        list->doItemsLayout();
    }
}

} // namespace platform
