// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/private/WindowWidget.h"

#include "platform/PaintObserver.h"
#include "platform/private/CanvasImpl.h"
#include "platform/private/KeyCodes.h"
#include "platform/private/PointerState.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMouseEvent>
#include <QPainter>
#include <QVBoxLayout>
#include <QWheelEvent>

namespace platform {

namespace {
// Mouse kinds of the buttons, pressed and released.
unsigned PressKind(Qt::MouseButton button) {
    // Every button except the right one counts as the left, so a middle press goes out as
    // WM_LBUTTONDOWN.
    return button == Qt::RightButton ? WM_RBUTTONDOWN : WM_LBUTTONDOWN;
}
unsigned ReleaseKind(Qt::MouseButton button) {
    return button == Qt::RightButton ? WM_RBUTTONUP : WM_LBUTTONUP;
}
} // namespace

namespace {
// The static local registers the number once, on first use. The constructor of PostedMessage and
// the test in WindowWidget::event therefore compare the same value for the whole run.
QEvent::Type PostedMessageType() {
    static const auto type = static_cast<QEvent::Type>(QEvent::registerEventType());
    return type;
}

struct PostedMessage final : QEvent {
    PostedMessage(unsigned message, std::intptr_t first, std::intptr_t second)
        : QEvent(PostedMessageType()), message(message), first(first), second(second) {}
    unsigned message;
    std::intptr_t first;
    std::intptr_t second;
};
} // namespace

// Returns before the message is handled. The event queue owns the new event and deletes it after
// delivery, so it must be on the heap; WindowWidget::event later unpacks it for OnMessage.
void PostMessageTo(QWidget* widget, unsigned message, std::intptr_t first, std::intptr_t second) {
    QCoreApplication::postEvent(widget, new PostedMessage(message, first, second));
}

WindowWidget::WindowWidget(Window* owner, QWidget* parent) : QWidget(parent), m_owner(owner) {
    // Without tracking, Qt reports moves only while a button is held, and mouseMoveEvent could not
    // keep the pointer shape current.
    setMouseTracking(true);
    setFocusPolicy(Qt::ClickFocus);
}

// Qt may delete the widget by itself, for instance along with its parent, so an owner that is
// still linked is told here.
WindowWidget::~WindowWidget() {
    if (m_owner)
        m_owner->Detach();
}

// The layout without margins makes the native control fill this widget and reparents it here. The
// focus proxy hands keyboard focus on to the control, and the event filter lets eventFilter see
// the control's keys before the control does.
void WindowWidget::AttachNative(QWidget* native) {
    m_native = native;
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(native);
    setFocusProxy(native);
    native->installEventFilter(this);
}

bool WindowWidget::event(QEvent* event) {
    if (event->type() == PostedMessageType()) {
        const auto* posted = static_cast<PostedMessage*>(event);
        if (m_owner)
            m_owner->OnMessage(posted->message, posted->first, posted->second);
        // Consumed even without an owner, because the type means nothing to QWidget. The result of
        // OnMessage is dropped, since the poster is no longer waiting.
        return true;
    }
    // A window that edits text itself keeps the editing keys from its top-level window's command keys.
    if (event->type() == QEvent::ShortcutOverride && m_owner && m_owner->KeepsEditingKeys()) {
        // Qt sends ShortcutOverride before it looks for a matching shortcut. Accepting it makes
        // the key arrive as an ordinary key press instead. Ctrl+Y is tested by itself because the
        // standard Redo keys differ between platforms.
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->matches(QKeySequence::Undo) || key->matches(QKeySequence::Redo) ||
            ((key->modifiers() & Qt::ControlModifier) && key->key() == Qt::Key_Y)) {
            event->accept();
            return true;
        }
    }
    // Tab reaches the window as a key like any other; only when the window leaves it alone does the
    // focus move on to the next (or, with Shift, the previous) tab stop, as in a dialog.
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        // DeliverKey comes first in the condition so that the window sees Tab before the focus
        // moves. A plain Tab passes true (next); Backtab, or Tab with Shift, passes false
        // (previous).
        if (!DeliverKey(key, true) && (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab))
            focusNextPrevChild(key->key() == Qt::Key_Tab && !(key->modifiers() & Qt::ShiftModifier));
        return true;
    }
    return QWidget::event(event);
}

// Returning true keeps a key from the native control, so the result of DeliverKey decides whether
// the control still gets to type it. Focus changes are reported here because the control, as focus
// proxy, receives them in place of this widget; they still go on to the control.
bool WindowWidget::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_native && m_owner) {
        if (event->type() == QEvent::KeyPress)
            return DeliverKey(static_cast<QKeyEvent*>(event), true);
        if (event->type() == QEvent::KeyRelease)
            return DeliverKey(static_cast<QKeyEvent*>(event), false);
        if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut)
            m_owner->OnFocus(event->type() == QEvent::FocusIn);
    }
    return QWidget::eventFilter(watched, event);
}

void WindowWidget::paintEvent(QPaintEvent*) {
    if (!m_owner)
        return;
    {
        // The inner block destroys the canvas before the observer is told that the window was
        // painted.
        Canvas canvas(std::make_unique<Canvas::Impl>(this));
        m_owner->OnPaint(canvas);
    }
    PaintObserver::Painted(*m_owner);
}

void WindowWidget::resizeEvent(QResizeEvent*) {
    if (m_owner)
        m_owner->OnSize(width(), height());
}

// Common path of all mouse events. The result is false both when the window leaves the event alone
// and when there is no owner, so callers can fall back in either case. Fractions are cut off: x =
// 12.8 becomes 12.
bool WindowWidget::DeliverMouse(unsigned kind, const QPointF& position, Qt::KeyboardModifiers modifiers,
                                int wheelDelta) {
    if (!m_owner)
        return false;
    NotePointerOver(this);
    MouseEvent mouse;
    mouse.kind = kind;
    mouse.x = static_cast<int>(position.x());
    mouse.y = static_cast<int>(position.y());
    mouse.wheelDelta = wheelDelta;
    mouse.modifiers = ModifierFlagsOf(modifiers);
    mouse.leftDown = IsLeftButtonDown();
    return m_owner->OnMouse(mouse);
}

void WindowWidget::mousePressEvent(QMouseEvent* event) {
    // The button is noted before delivery because DeliverMouse fills leftDown from the tracked
    // state, not from the event.
    NoteButton(event->button(), true);
    DeliverMouse(PressKind(event->button()), event->position(), event->modifiers());
}

void WindowWidget::mouseDoubleClickEvent(QMouseEvent* event) {
    NoteButton(event->button(), true);
    // Qt sends a double click in place of the second press. If the window does not handle
    // WM_LBUTTONDBLCLK, or the button is not the left one, the event goes out as a normal press,
    // so rapid clicking loses none.
    if (event->button() == Qt::LeftButton &&
        DeliverMouse(WM_LBUTTONDBLCLK, event->position(), event->modifiers()))
        return;
    DeliverMouse(PressKind(event->button()), event->position(), event->modifiers());
}

void WindowWidget::mouseReleaseEvent(QMouseEvent* event) {
    NoteButton(event->button(), false);
    DeliverMouse(ReleaseKind(event->button()), event->position(), event->modifiers());
}

void WindowWidget::mouseMoveEvent(QMouseEvent* event) {
    if (!m_owner)
        return;
    // The shape request goes before the move, and the class pointer is only the fallback for an
    // unhandled request. The owner is tested again because its handler may have destroyed the
    // window.
    if (!DeliverMouse(WM_SETCURSOR, event->position(), event->modifiers()) && m_owner)
        ShowPointer(this, m_owner->m_classPointer);
    DeliverMouse(WM_MOUSEMOVE, event->position(), event->modifiers());
}

void WindowWidget::wheelEvent(QWheelEvent* event) {
    // An ignored wheel event travels on to the parent widget, so a parent can scroll when the
    // child does not.
    if (!DeliverMouse(WM_MOUSEWHEEL, event->position(), event->modifiers(), event->angleDelta().y()))
        event->ignore();
}

void WindowWidget::leaveEvent(QEvent*) {
    // A leave event brings no position here, so (-1, -1) stands for a point outside the client
    // area.
    DeliverMouse(WM_MOUSELEAVE, QPointF(-1, -1), Qt::NoModifier);
}

// One press can produce two calls of OnKey: WM_KEYDOWN, then WM_CHAR if the key yields exactly one
// UTF-16 unit. The A key gives both; an arrow key has no text and gives only the first, as does
// text of two units.
bool WindowWidget::DeliverKey(QKeyEvent* event, bool pressed) {
    if (!m_owner)
        return false;
    KeyEvent key;
    key.kind = pressed ? WM_KEYDOWN : WM_KEYUP;
    key.key = VirtualKeyOf(event->key());
    key.modifiers = ModifierFlagsOf(event->modifiers());
    key.autoRepeat = event->isAutoRepeat();
    const QString text = event->text();
    key.character = text.size() == 1 ? static_cast<char16_t>(text.at(0).unicode()) : u'\0';
    bool handled = m_owner->OnKey(key);
    // The first OnKey may have destroyed the window, so the owner is tested again.
    if (pressed && key.character != 0 && m_owner) {
        key.kind = WM_CHAR;
        // OnKey stands left of the || so that WM_CHAR is delivered even when WM_KEYDOWN was
        // already handled; swapping the operands would skip it.
        handled = m_owner->OnKey(key) || handled;
    }
    return handled;
}

void WindowWidget::keyPressEvent(QKeyEvent* event) {
    DeliverKey(event, true);
}

void WindowWidget::keyReleaseEvent(QKeyEvent* event) {
    DeliverKey(event, false);
}

void WindowWidget::focusInEvent(QFocusEvent*) {
    if (m_owner)
        m_owner->OnFocus(true);
}

void WindowWidget::focusOutEvent(QFocusEvent*) {
    if (m_owner)
        m_owner->OnFocus(false);
}

void WindowWidget::timerEvent(QTimerEvent* event) {
    if (!m_owner)
        return;
    // Maps the toolkit's timer id back to the program's. The loop must end right after OnTimer,
    // since the handler may set or kill timers and so change the map being walked.
    for (const auto& [id, qtId] : m_owner->m_timers)
        if (qtId == event->timerId()) {
            m_owner->OnTimer(id);
            return;
        }
}

void WindowWidget::closeEvent(QCloseEvent* event) {
    // A refusal by OnClose ignores the event, which keeps the window open. Otherwise the owner is
    // tested once more, as OnClose may itself have destroyed the window.
    if (m_owner && !m_owner->OnClose()) {
        event->ignore();
        return;
    }
    event->accept();
    if (m_owner)
        m_owner->Destroy();
}

QWidget* WidgetOf(const Window& window) {
    return WindowWidget::Of(window);
}

// Climbs from any widget, such as the edit field inside a control, to the nearest WindowWidget.
// The search stops there even if that widget has no owner, so the result can be null in two ways.
Window* WindowOf(const QWidget* widget) {
    for (; widget; widget = widget->parentWidget())
        if (const auto* own = dynamic_cast<const WindowWidget*>(widget))
            return own->Owner();
    return nullptr;
}

void AttachNative(Window& window, QWidget* native) {
    // The cast holds because WidgetOf returns what WindowWidget::Of gives. Without a platform
    // window nothing is attached, so the window has to be created first.
    if (auto* widget = static_cast<WindowWidget*>(WidgetOf(window)))
        widget->AttachNative(native);
}

} // namespace platform
