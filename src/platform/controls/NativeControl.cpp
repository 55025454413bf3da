// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/controls/NativeControl.h"

#include "platform/Dialog.h"
#include "platform/private/FontImpl.h"
#include "platform/private/KeyCodes.h"
#include "platform/private/NativeHost.h"
#include "platform/private/PointerState.h"
#include "platform/private/QtText.h"
#include "platform/private/WindowWidget.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWheelEvent>

namespace platform {

NativeControl::NativeControl() : m_host(std::make_unique<NativeHost>(*this)) {}

NativeControl::~NativeControl() {
    Destroy();
}

void NativeControl::SetFont(const Font& font) {
    if (QWidget* native = NativeOf<QWidget>(*this))
        native->setFont(font.Get().font);
}

Size NativeControl::MeasureText(const std::u16string& text) const {
    const QWidget* native = NativeOf<QWidget>(*this);
    const QFontMetrics metrics = native ? native->fontMetrics() : QFontMetrics(QFont());
    return {metrics.horizontalAdvance(ToQString(text)), metrics.height()};
}

void NativeControl::DefaultKey() {
    m_host->RunDefault();
}

void NativeControl::DefaultMouse() {
    m_host->RunDefault();
}

void NativeControl::NotifyParent(int code) {
    if (Window* parent = GetParent())
        parent->SendMsg(WM_COMMAND, MakeParam(GetId(), code),
                        reinterpret_cast<std::intptr_t>(static_cast<Window*>(this)));
}

WindowParams NativeHost::ChildSpec(Window& parent, const Rect& rect, int id, unsigned style) {
    WindowParams params;
    params.parent = &parent;
    params.style = WS_CHILD | (style & (WS_VISIBLE | WS_DISABLED));
    params.rect = rect;
    params.id = id;
    return params;
}

bool NativeHost::Create(const WindowParams& params, QWidget* native) {
    if (!m_control.Create(params)) {
        delete native;
        return false;
    }
    AttachNative(m_control, native);
    m_native = native;
    // Installed after the window's own filter, so it sees the control's input first.
    native->installEventFilter(this);
    native->show();
    return true;
}

QWidget* NativeHost::Native() const {
    return m_native.data();
}

void NativeHost::Watch(QWidget* inner) {
    inner->installEventFilter(this);
}

namespace {

// The character a key types, as the program sees it: Delete types none, Ctrl with a letter types the
// letter's control character (Ctrl+V is 0x16) whatever text the toolkit gives.
char16_t TypedCharacter(const QKeyEvent& key) {
    const bool control = (key.modifiers() & Qt::ControlModifier) && !(key.modifiers() & Qt::AltModifier);
    if (control && key.key() >= Qt::Key_A && key.key() <= Qt::Key_Z)
        return static_cast<char16_t>(key.key() - Qt::Key_A + 1);
    const QString text = key.text();
    if (text.size() != 1 || key.key() == Qt::Key_Delete || text.at(0).unicode() == 0x7F)
        return 0;
    return static_cast<char16_t>(text.at(0).unicode());
}

bool IsTab(const QKeyEvent& key) {
    return key.key() == Qt::Key_Tab || key.key() == Qt::Key_Backtab;
}

} // namespace

void NativeHost::RunDefault() {
    if (m_defaultDone || !m_event || !m_target)
        return;
    m_defaultDone = true;
    // Tab belongs to the program (it moves the focus its own way), never to the control.
    if (m_event->type() == QEvent::KeyPress && IsTab(*static_cast<QKeyEvent*>(m_event)))
        return;
    m_event->accept();
    if (m_target == m_native) {
        // Straight to the control's handler: the filters on it, ours and the window's, have run already.
        m_target->event(m_event);
    } else {
        // An inner widget (a list's viewport) is served by its control through a filter of the control's
        // own: deliver again, past ours.
        m_passThrough = true;
        QCoreApplication::sendEvent(m_target, m_event);
        m_passThrough = false;
    }
    m_leftUnused = !m_event->isAccepted();
}

bool NativeHost::eventFilter(QObject* watched, QEvent* event) {
    // A disabled control takes no input: the toolkit drops it after the filters.
    if (m_passThrough || !m_native || !m_native->isEnabled())
        return false;
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
        return DispatchKey(watched, event);
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Wheel:
        return DispatchMouse(watched, event);
    default:
        return false;
    }
}

bool NativeHost::DispatchKey(QObject* target, QEvent* event) {
    auto* qtKey = static_cast<QKeyEvent*>(event);
    const bool pressed = event->type() == QEvent::KeyPress;
    const char16_t character = pressed ? TypedCharacter(*qtKey) : u'\0';
    KeyEvent key;
    key.kind = pressed ? WM_KEYDOWN : WM_KEYUP;
    key.key = VirtualKeyOf(qtKey->key());
    key.character = character;
    key.modifiers = ModifierFlagsOf(qtKey->modifiers());
    key.autoRepeat = qtKey->isAutoRepeat();

    m_target = target;
    m_event = event;
    m_leftUnused = false;
    // A key that types a character is handled by the control at the character, not at the key-down.
    m_defaultDone = character != 0;
    bool used = m_control.OnKey(key);
    if (!used)
        RunDefault();
    if (character != 0 && m_control.Exists()) {
        m_defaultDone = false;
        key.kind = WM_CHAR;
        used = m_control.OnKey(key) || used;
        if (!used)
            RunDefault();
    }
    m_target = nullptr;
    m_event = nullptr;
    // As in any dialog: Tab and Shift+Tab that the program leaves move among the dialog's tab stops, and
    // Enter and Escape that the focused control leaves unused answer the dialog.
    const bool forDialog = IsTab(*qtKey) ? !used : m_leftUnused;
    if (pressed && forDialog && m_control.Exists())
        for (Window* owner = m_control.GetParent(); owner; owner = owner->GetParent())
            if (auto* dialog = dynamic_cast<Dialog*>(owner)) {
                dialog->TakeKey(key.key, (key.modifiers & MOD_SHIFT) != 0);
                break;
            }
    return true;
}

bool NativeHost::DispatchMouse(QObject* target, QEvent* event) {
    MouseEvent mouse;
    QPointF position;
    if (event->type() == QEvent::Wheel) {
        const auto* wheel = static_cast<QWheelEvent*>(event);
        mouse.kind = WM_MOUSEWHEEL;
        mouse.wheelDelta = wheel->angleDelta().y();
        mouse.modifiers = ModifierFlagsOf(wheel->modifiers());
        position = wheel->position();
    } else {
        const auto* press = static_cast<QMouseEvent*>(event);
        const bool right = press->button() == Qt::RightButton;
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
            NoteButton(press->button(), true);
            mouse.kind = right ? WM_RBUTTONDOWN : WM_LBUTTONDOWN;
            break;
        case QEvent::MouseButtonRelease:
            NoteButton(press->button(), false);
            mouse.kind = right ? WM_RBUTTONUP : WM_LBUTTONUP;
            break;
        default:
            mouse.kind = WM_MOUSEMOVE;
            break;
        }
        mouse.modifiers = ModifierFlagsOf(press->modifiers());
        position = press->position();
    }
    // In the control's client coordinates, whichever inner widget received the event.
    auto* receiver = static_cast<QWidget*>(target);
    const QPoint client = receiver->mapTo(WidgetOf(m_control), position.toPoint());
    mouse.x = client.x();
    mouse.y = client.y();
    mouse.leftDown = IsLeftButtonDown();
    NotePointerOver(WidgetOf(m_control));

    m_target = target;
    m_event = event;
    m_defaultDone = false;
    bool handled = false;
    if (event->type() == QEvent::MouseButtonDblClick && mouse.kind == WM_LBUTTONDOWN) {
        MouseEvent doubleClick = mouse;
        doubleClick.kind = WM_LBUTTONDBLCLK;
        handled = m_control.OnMouse(doubleClick);
    }
    if (!handled && m_control.Exists() && !m_control.OnMouse(mouse))
        RunDefault();
    m_target = nullptr;
    m_event = nullptr;
    return true;
}

} // namespace platform
