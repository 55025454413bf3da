// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ToolBar.h"

#include "platform/private/BitmapImpl.h"
#include "platform/private/QtText.h"
#include "platform/private/WindowWidget.h"

#include <QAction>
#include <QEvent>
#include <QHelpEvent>
#include <QIcon>
#include <QPixmap>
#include <QToolBar>
#include <QToolButton>
#include <QToolTip>

namespace platform {

namespace {
// Builds a toolbar as a platform window around a QToolBar. Create cuts each button's pictures from
// bitmap strips and adds one QAction per command, with the command id as its data; that id is how
// the later calls find the button again. Clicks travel from the action to the parent as
// WM_COMMAND, while DockedBar filters the events of the parent and the buttons to follow the width
// and fetch tooltips.
QPixmap Cut(const Bitmap& strip, int index, int size, Color mask) {
    if (strip.IsNull())
        return {};
    QImage image = strip.Get().image.copy(index * size, 0, size, size).convertToFormat(QImage::Format_ARGB32);
    const QRgb transparent = qRgb(mask.r, mask.g, mask.b);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if ((image.pixel(x, y) & 0xFFFFFF) == (transparent & 0xFFFFFF))
                image.setPixel(x, y, 0);
    return QPixmap::fromImage(image);
}

// Follows the parent's width and answers tooltips from the owner at the moment they show.
class DockedBar final : public QToolBar {
public:
    DockedBar(ToolBar& owner, QWidget* parent) : QToolBar(parent), m_owner(owner), m_parent(parent) {
        parent->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // Only the width follows the parent. The event is not consumed, so the parent still
        // handles its own resize.
        if (watched == m_parent && event->type() == QEvent::Resize)
            m_owner.Move({0, 0, m_parent->width(), m_owner.GetClientRect().Height()});
        if (event->type() == QEvent::ToolTip)
            if (auto* button = qobject_cast<QToolButton*>(watched); button && button->defaultAction()) {
                const QString text = ToQString(m_owner.TooltipOf(button->defaultAction()->data().toInt()));
                QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(), text, button);
                // Consuming the event keeps the button from showing a tooltip of its own; an empty
                // text hides the one that is up.
                return true;
            }
        return QToolBar::eventFilter(watched, event);
    }

private:
    ToolBar& m_owner;
    QWidget* m_parent;
};

// Null when the bar does not exist, holds no QToolBar yet or has no such command; of duplicate ids
// the first button wins.
QAction* ActionOf(const Window& bar, int commandId) {
    auto* widget = static_cast<WindowWidget*>(WidgetOf(bar));
    auto* toolbar = widget ? qobject_cast<QToolBar*>(widget->Native()) : nullptr;
    if (!toolbar)
        return nullptr;
    for (QAction* action : toolbar->actions())
        if (action->data().toInt() == commandId)
            return action;
    return nullptr;
}
} // namespace

ToolBar::~ToolBar() {
    // Done here, while the ToolBar part still exists: virtual calls made from ~Window reach only
    // Window's own versions. The base destructor's Destroy then finds no widget and returns.
    Destroy();
}

bool ToolBar::Create(Window& parent, int id, const Images& images, const std::vector<int>& commandIds) {
    // Ten pixels more than the picture: 32-pixel images give a bar 42 high.
    const int height = images.size + 10;
    if (!Window::Create(
            {&parent, u"", WS_CHILD | WS_VISIBLE, {0, 0, parent.GetClientRect().Width(), height}, id}))
        return false;
    auto* bar = new DockedBar(*this, WidgetOf(parent));
    bar->setIconSize(QSize(images.size, images.size));
    bar->setMovable(false);
    bar->setFloatable(false);
    int shared = 0; // the next face of the shared strips
    for (const int command : commandIds) {
        QIcon icon;
        if (const auto own = images.ownFaces.find(command); own != images.ownFaces.end()) {
            icon.addPixmap(Cut(own->second, 0, images.size, images.mask));
            icon.addPixmap(Cut(own->second, 1, images.size, images.mask), QIcon::Disabled);
        } else {
            icon.addPixmap(Cut(images.normal, shared, images.size, images.mask));
            // The index advances once per button, after both strips were cut at the same face. For
            // commands 1, 2, 3 where 2 has its own faces, 1 takes shared face 0 and 3 takes face
            // 1.
            icon.addPixmap(Cut(images.disabled, shared++, images.size, images.mask), QIcon::Disabled);
        }
        QAction* action = bar->addAction(icon, QString());
        action->setData(command);
        // The pointer is cast to Window* before it becomes an integer, because Window::OnMessage
        // turns the integer back into a Window*.
        QObject::connect(action, &QAction::triggered, bar, [this, command] {
            if (Window* owner = GetParent())
                owner->SendMsg(WM_COMMAND, MakeParam(command, BN_CLICKED),
                               reinterpret_cast<std::intptr_t>(static_cast<Window*>(this)));
        });
        // Tooltip events go to the button, not to the bar, so each button needs the filter as
        // well.
        if (QWidget* button = bar->widgetForAction(action))
            button->installEventFilter(bar);
    }
    AttachNative(*this, bar);
    return true;
}

void ToolBar::EnableButton(int commandId, bool enabled) {
    if (QAction* action = ActionOf(*this, commandId))
        action->setEnabled(enabled);
}

bool ToolBar::IsButtonEnabled(int commandId) const {
    const QAction* action = ActionOf(*this, commandId);
    return action && action->isEnabled();
}

Rect ToolBar::GetButtonRect(int commandId) const {
    QAction* action = ActionOf(*this, commandId);
    auto* toolbar =
        action ? qobject_cast<QToolBar*>(static_cast<WindowWidget*>(WidgetOf(*this))->Native()) : nullptr;
    QWidget* button = toolbar ? toolbar->widgetForAction(action) : nullptr;
    if (!button)
        return {};
    const QRect r(button->mapTo(WidgetOf(*this), QPoint(0, 0)), button->size());
    // Right and bottom are exclusive, unlike QRect::right(): a button at x = 4 that is 38 wide
    // ends at 42.
    return {r.left(), r.top(), r.left() + r.width(), r.top() + r.height()};
}

} // namespace platform
