// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Window.h"

#include "platform/Bitmap.h"
#include "platform/private/PointerState.h"
#include "platform/private/QtText.h"
#include "platform/private/Resources.h"
#include "platform/private/WindowWidget.h"

#include <QApplication>
#include <QGuiApplication>
#include <QIcon>
#include <QPixmap>
#include <QScreen>
#include <QStyle>
#include <QWindow>
#include <algorithm>
#include <vector>

namespace platform {

namespace {
// Gives each Window object a Qt widget to live through. Create makes the widget and Destroy or
// Detach lets it go; a null m_widget means the window does not exist, and calls that need it then
// do nothing or return an empty, false or unchanged value. SendMsg runs OnMessage directly, which
// splits commands and scrolls into their own handlers. The program's timer ids are kept beside the
// toolkit's in m_timers, which is emptied whenever the widget goes.
Qt::WindowFlags TopLevelFlags(unsigned style) {
    if (style & WS_POPUP)
        return Qt::Window | Qt::FramelessWindowHint;
    Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint;
    if (style & WS_CAPTION)
        flags |= Qt::WindowTitleHint;
    if (style & WS_SYSMENU)
        flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    if (style & WS_MINIMIZEBOX)
        flags |= Qt::WindowMinimizeButtonHint;
    if (style & WS_MAXIMIZEBOX)
        flags |= Qt::WindowMaximizeButtonHint;
    return flags;
}

// A window whose place the program leaves to the platform: centred on the active window (on the
// screen, when none is active) and moved whole onto that screen's free area, title bar included, so
// the window manager never puts it partly off the screen (openbox puts it under the pointer).
void PlaceOnScreen(QWidget& window) {
    const QWidget* active = QApplication::activeWindow();
    QScreen* screen = active ? active->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = screen->availableGeometry();
    // The frame is not known before the window shows; a title bar is all the room it takes above.
    const QSize outer(window.width(),
                      window.height() + window.style()->pixelMetric(QStyle::PM_TitleBarHeight));
    const QPoint centre = active ? active->frameGeometry().center() : area.center();
    // The last start that fits is last + 1 - size: in 0..1919 a width of 400 wanted at 1700 is
    // moved to 1520. The lower bound is applied last, so a window larger than the area keeps its
    // left or top edge visible.
    const auto within = [](int wanted, int first, int last, int size) {
        return std::max(first, std::min(wanted, last + 1 - size));
    };
    window.move(within(centre.x() - outer.width() / 2, area.left(), area.right(), outer.width()),
                within(centre.y() - outer.height() / 2, area.top(), area.bottom(), outer.height()));
}

// The program's windows below a widget, parents before their children.
void CollectWindows(QWidget* widget, std::vector<Window*>& windows) {
    // Widgets that are not the program's own are searched too, so a window nested inside a native
    // control is found.
    for (QObject* child : widget->children())
        if (auto* childWidget = qobject_cast<QWidget*>(child)) {
            if (auto* own = dynamic_cast<WindowWidget*>(childWidget); own && own->Owner())
                windows.push_back(own->Owner());
            CollectWindows(childWidget, windows);
        }
}
} // namespace

Window::Window() = default;

Window::~Window() {
    // Virtual calls from here no longer reach a derived class, so a class whose OnDestroy must run
    // on deletion calls Destroy in its own destructor.
    Destroy();
}

// Fails when the window already exists or when a child's parent has no widget. It also returns
// false if OnCreate destroyed the window.
bool Window::Create(const WindowParams& params) {
    if (m_widget)
        return false;
    const bool child = (params.style & WS_CHILD) != 0;
    QWidget* parentWidget = params.parent ? WidgetOf(*params.parent) : nullptr;
    if (child && !parentWidget)
        return false;
    m_widget = new WindowWidget(this, parentWidget);
    m_parent = params.parent;
    m_id = params.id;
    m_classPointer = params.pointer;
    m_widget->setWindowTitle(ToQString(params.caption));
    if (!child) {
        m_widget->setWindowFlags(TopLevelFlags(params.style));
        // Closing must not delete the widget, since m_widget would still point to it.
        m_widget->setAttribute(Qt::WA_DeleteOnClose, false);
        if (params.iconId)
            SetIcon(params.iconId);
    }
    const Rect& r = params.rect;
    // CW_USEDEFAULT in left leaves only the position open; the size is still right - left by
    // bottom - top, so right must hold CW_USEDEFAULT plus the width.
    if (!child && r.left == CW_USEDEFAULT) {
        m_widget->resize(r.right - r.left, r.bottom - r.top);
        PlaceOnScreen(*m_widget);
    } else
        Place(r);
    // Without a sizing border the size is frozen, which has to wait until the rectangle is
    // applied. Move recognises such a window by its equal minimum and maximum.
    if (!child && !(params.style & WS_THICKFRAME) && !(params.style & WS_POPUP))
        m_widget->setFixedSize(m_widget->size());
    m_widget->setEnabled(!(params.style & WS_DISABLED));
    if (child && (params.style & WS_TABSTOP))
        m_widget->setFocusPolicy(Qt::StrongFocus);
    // Runs before the window shows, so children made here appear together with it. The handler may
    // destroy the window, hence the check that follows.
    OnCreate();
    if (m_widget && (params.style & WS_VISIBLE))
        m_widget->show();
    return m_widget != nullptr;
}

void Window::Destroy() {
    if (!m_widget)
        return;
    WindowWidget* widget = m_widget;
    // The list is gathered before any handler runs, this window first and then those below it,
    // parents ahead of children.
    std::vector<Window*> windows{this};
    CollectWindows(widget, windows);
    // The first pass only notifies, so in OnDestroy a parent can still use its children. The
    // widget is checked each time because an earlier handler may already have destroyed a later
    // window.
    for (Window* window : windows)
        if (window->m_widget)
            window->OnDestroy();
    // The second pass cuts every window from its widget. Clearing m_timers is enough, as the
    // toolkit's timers end with the widgets.
    for (Window* window : windows)
        if (window->m_widget) {
            window->m_widget->Forget();
            window->m_widget = nullptr;
            window->m_timers.clear();
        }
    // It disappears at once but is deleted only from the event loop, because Destroy may be
    // running inside one of this widget's own event handlers.
    widget->hide();
    widget->deleteLater();
}

// Lets go of the widget without hiding or deleting it, and touches only this window, not those
// below it.
void Window::Detach() {
    if (!m_widget)
        return;
    OnDestroy();
    m_widget = nullptr;
    m_timers.clear();
}

void Window::Close() {
    if (!m_widget)
        return;
    // A top-level window goes through the toolkit's close event, which can be refused; a child is
    // destroyed directly.
    if (m_widget->isWindow())
        m_widget->close();
    else
        Destroy();
}

// Runs the handler before returning, so its result is available; a window that does not exist
// answers 0.
std::intptr_t Window::SendMsg(unsigned message, std::intptr_t first, std::intptr_t second) {
    return m_widget ? OnMessage(message, first, second) : 0;
}

// True means only that the message was handed over for posting; its result is not reported.
bool Window::PostMsg(unsigned message, std::intptr_t first, std::intptr_t second) {
    if (!m_widget)
        return false;
    PostMessageTo(m_widget, message, first, second);
    return true;
}

std::intptr_t Window::OnMessage(unsigned message, std::intptr_t first, std::intptr_t second) {
    switch (message) {
    case WM_CLOSE:
        Close();
        break;
    case WM_COMMAND:
        // The first parameter packs two values: for a toolbar click the low word is the command id
        // and the high word BN_CLICKED, with the sender in the second. A shortcut passes 0 there,
        // so the sender is null.
        OnCommand(LowWord(first), HighWord(first), reinterpret_cast<Window*>(second));
        break;
    case WM_HSCROLL:
    case WM_VSCROLL:
        OnScroll({message == WM_VSCROLL, LowWord(first), HighWord(first), reinterpret_cast<Window*>(second)});
        break;
    default:
        break;
    }
    return 0;
}

int Window::GetId() const {
    return m_widget ? m_id : 0;
}

Window* Window::GetParent() const {
    return m_widget ? m_parent : nullptr;
}

std::u16string Window::GetText() const {
    return m_widget ? FromQString(m_widget->windowTitle()) : u"";
}

void Window::SetText(const std::u16string& text) {
    if (m_widget)
        m_widget->setWindowTitle(ToQString(text));
}

// Only asks for a paint, and several requests may merge into one; Update paints before it returns.
void Window::Invalidate() {
    if (m_widget)
        m_widget->update();
}

void Window::Update() {
    if (m_widget)
        m_widget->repaint();
}

void Window::Move(const Rect& rect, bool repaint) {
    if (!m_widget)
        return;
    // A frozen size would hold a plain resize to the old limits, so the limits move first.
    // Resizable windows skip this and stay resizable.
    if (m_widget->isWindow() && m_widget->minimumSize() == m_widget->maximumSize())
        m_widget->setFixedSize(rect.Width(), rect.Height());
    Place(rect);
    if (repaint)
        m_widget->update();
}

// A top-level window's position is that of its frame, so a window placed at (0, 0) keeps its title
// bar and close box on the screen; a child's is that of its client area within the parent.
void Window::Place(const Rect& rect) {
    if (m_widget->isWindow()) {
        m_widget->resize(rect.Width(), rect.Height());
        m_widget->move(rect.left, rect.top);
    } else {
        m_widget->setGeometry(rect.left, rect.top, rect.Width(), rect.Height());
    }
}

void Window::Show(bool visible) {
    if (m_widget)
        m_widget->setVisible(visible);
}

bool Window::IsVisible() const {
    return m_widget && m_widget->isVisible();
}

void Window::Minimize() {
    if (m_widget)
        m_widget->showMinimized();
}

bool Window::IsMinimized() const {
    return m_widget && m_widget->isMinimized();
}

void Window::Enable(bool enabled) {
    if (m_widget)
        m_widget->setEnabled(enabled);
}

bool Window::IsEnabled() const {
    return m_widget && m_widget->isEnabled();
}

void Window::SetFocus() {
    if (!m_widget)
        return;
    // The top-level window is activated first, because a widget gets the keyboard only while its
    // window is active.
    if (QWidget* top = m_widget->window(); !top->isActiveWindow()) {
        top->raise();
        top->activateWindow();
    }
    m_widget->setFocus(Qt::OtherFocusReason);
}

bool Window::HasFocus() const {
    const QWidget* focus = QApplication::focusWidget();
    // The native control inside the widget counts as well, since it may hold the keyboard in the
    // window's place.
    return m_widget && focus && (focus == m_widget || focus == m_widget->Native());
}

void Window::SetIcon(int iconId) {
    if (m_widget)
        m_widget->setWindowIcon(QIcon(QPixmap::fromImage(ResourceImage(ResourceKind::Icon, iconId))));
}

void Window::StartSystemMove() {
    // There is no platform window to move before the widget is first shown.
    if (!m_widget || !m_widget->windowHandle())
        return;
    // The window system takes the press over; its release never reaches the program.
    NoteButton(Qt::LeftButton, false);
    m_widget->windowHandle()->startSystemMove();
}

Rect Window::GetClientRect() const {
    return m_widget ? Rect{0, 0, m_widget->width(), m_widget->height()} : Rect{};
}

// Covers the client area in screen coordinates, without the frame or title bar.
Rect Window::GetScreenRect() const {
    if (!m_widget)
        return {};
    const QPoint origin = m_widget->mapToGlobal(QPoint(0, 0));
    return RectOfSize(origin.x(), origin.y(), m_widget->width(), m_widget->height());
}

Point Window::ClientToScreen(Point p) const {
    if (!m_widget)
        return p;
    const QPoint global = m_widget->mapToGlobal(QPoint(p.x, p.y));
    return {global.x(), global.y()};
}

Point Window::ScreenToClient(Point p) const {
    if (!m_widget)
        return p;
    const QPoint local = m_widget->mapFromGlobal(QPoint(p.x, p.y));
    return {local.x(), local.y()};
}

void Window::SetTimer(int id, int milliseconds) {
    if (!m_widget)
        return;
    // The old timer is stopped first; overwriting its entry would leave it ticking with no id left
    // to stop it by.
    KillTimer(id);
    m_timers[id] = m_widget->startTimer(milliseconds, Qt::PreciseTimer);
}

void Window::KillTimer(int id) {
    const auto found = m_timers.find(id);
    // Stopping an unknown or already stopped id does nothing.
    if (found == m_timers.end())
        return;
    if (m_widget)
        m_widget->killTimer(found->second);
    m_timers.erase(found);
}

void Window::SetClassPointer(Pointer pointer) {
    m_classPointer = pointer;
}

Window* Window::FocusedWindow() {
    return WindowOf(QApplication::focusWidget());
}

bool Window::CanMoveTopLevel() {
    // Wayland does not let a program position its own top-level windows. The prefix also covers
    // variants such as "wayland-egl".
    return !QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

} // namespace platform
