// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/TestInput.h"

#include "platform/private/KeyCodes.h"
#include "platform/private/WindowWidget.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QThread>
#include <QTimer>
#include <QWheelEvent>
#include <QWindow>

// The toolkit's own entry points for synthetic input (the ones its test library uses): events take the
// same road as the window system's, so button state, grabs and focus behave as for a user.
Q_GUI_EXPORT void qt_handleMouseEvent(QWindow* window, const QPointF& local, const QPointF& global,
                                      Qt::MouseButtons state, Qt::MouseButton button, QEvent::Type type,
                                      Qt::KeyboardModifiers mods, int timestamp);
Q_GUI_EXPORT bool qt_handleKeyEvent(QWindow* window, QEvent::Type type, int key, Qt::KeyboardModifiers mods,
                                    const QString& text, bool autorep, ushort count);

namespace platform::test {

namespace {
// The buttons held after the last synthetic mouse event, shared by all windows; each event carries
// this state to the toolkit.
Qt::MouseButtons g_buttons;
// A made-up clock in milliseconds that only delivered mouse events advance. It is not reset, so
// gaps count across calls and windows.
int g_timestamp = 0;
// Milliseconds between two synthetic mouse events: more than the double-click interval, so that separate
// clicks never make a double click by chance.
int g_eventGap = 500;

// Every mouse helper but Wheel ends here. The client point is mapped to the top-level window,
// since that is where the toolkit takes events in, and the queue is run before returning, so the
// handlers' effects can be checked at once.
void SendMouse(Window& window, Point p, QEvent::Type type, Qt::MouseButton button) {
    QWidget* widget = WidgetOf(window);
    if (!widget)
        return;
    // Without a platform window, as before the first show, nothing is sent and the button state
    // stays as it was.
    QWidget* top = widget->window();
    if (!top->windowHandle())
        return;
    const QPoint local = widget->mapTo(top, QPoint(p.x, p.y));
    const QPoint global = widget->mapToGlobal(QPoint(p.x, p.y));
    // The state describes the moment after the event: a left press sends LeftButton as held, its
    // release sends it as no longer held.
    if (type == QEvent::MouseButtonPress)
        g_buttons |= button;
    else if (type == QEvent::MouseButtonRelease)
        g_buttons &= ~button;
    // The real pointer moves too, so code that asks QCursor::pos sees the same place as the event.
    QCursor::setPos(global);
    qt_handleMouseEvent(top->windowHandle(), local, global, g_buttons, button, type, Qt::NoModifier,
                        g_timestamp += g_eventGap);
    QCoreApplication::processEvents();
}

// The toolkit's focus window comes first; failing that, the top-level window of the focused
// widget, which may still have no platform window and then gives null.
QWindow* FocusWindow() {
    if (QWindow* window = QGuiApplication::focusWindow())
        return window;
    if (QWidget* widget = QApplication::focusWidget())
        return widget->window()->windowHandle();
    return nullptr;
}
} // namespace

void MouseMove(Window& window, Point p) {
    SendMouse(window, p, QEvent::MouseMove, Qt::NoButton);
}

void MouseDown(Window& window, Point p) {
    SendMouse(window, p, QEvent::MouseButtonPress, Qt::LeftButton);
}

void MouseUp(Window& window, Point p) {
    SendMouse(window, p, QEvent::MouseButtonRelease, Qt::LeftButton);
}

void RightDown(Window& window, Point p) {
    SendMouse(window, p, QEvent::MouseButtonPress, Qt::RightButton);
}

void RightUp(Window& window, Point p) {
    SendMouse(window, p, QEvent::MouseButtonRelease, Qt::RightButton);
}

void Click(Window& window, Point p) {
    MouseDown(window, p);
    MouseUp(window, p);
}

void DoubleClick(Window& window, Point p) {
    // The first press still comes 500 ms after any earlier event, so it cannot join a previous
    // click. With that press at time t, the release is at t+20, the second press at t+40 and its
    // release at t+60.
    MouseDown(window, p);
    g_eventGap = 20;
    MouseUp(window, p);
    Click(window, p);
    g_eventGap = 500;
}

void Wheel(Window& window, Point p, int delta) {
    QWidget* widget = WidgetOf(window);
    if (!widget)
        return;
    const QPoint local(p.x, p.y);
    // Sent straight to the widget, so it needs no platform window and is handled before the call
    // returns. The delta is the vertical angle in eighths of a degree: 120 is one notch of a
    // common wheel.
    QWheelEvent event(local, widget->mapToGlobal(local), QPoint(), QPoint(0, delta), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(widget, &event);
}

void Key(int virtualKey, char16_t character, unsigned modifiers) {
    QWindow* window = FocusWindow();
    if (!window)
        return;
    const QString text = character ? QString(QChar(character)) : QString();
    // Without a virtual key the upper-case character serves as the key code: 'é' is sent as key
    // 0xC9 with the text "é".
    const int key = virtualKey ? QtKeyOf(virtualKey) : QChar(character).toUpper().unicode();
    qt_handleKeyEvent(window, QEvent::KeyPress, key, QtModifiersOf(modifiers), text, false, 1);
    qt_handleKeyEvent(window, QEvent::KeyRelease, key, QtModifiersOf(modifiers), text, false, 1);
    QCoreApplication::processEvents();
}

void Type(const std::u16string& text) {
    for (const char16_t c : text) {
        // Clearing bit 0x20 turns 'a' (0x61) into 'A' (0x41), so both cases share a key and only
        // capitals add Shift. Other characters than letters, digits and the space pass 0, and Key
        // takes the code from the character.
        const bool letter = (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
        const int key = letter ? (c & ~0x20) : (c >= u'0' && c <= u'9') ? c : c == u' ' ? VK_SPACE : 0;
        Key(key, c, (c >= u'A' && c <= u'Z') ? MOD_SHIFT : 0);
    }
}

void Pump() {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    // processEvents leaves objects marked with deleteLater alone when no event loop runs, so they
    // are deleted here.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

int ExposeShownWindows() {
    int shown = 0;
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (!top->isVisible())
            continue;
        ++shown;
        top->update();
        top->activateWindow();
        Pump();
    }
    return shown;
}

bool PumpUntil(const std::function<bool()>& condition, int deadlineMilliseconds) {
    QElapsedTimer timer;
    timer.start();
    for (;;) {
        // Pumping comes before the check, so even a deadline of 0 gives the condition one chance.
        Pump();
        if (condition())
            return true;
        if (timer.elapsed() >= deadlineMilliseconds)
            return false;
        // What is awaited comes from a timer or another process: give them the processor meanwhile.
        QThread::msleep(1);
    }
}

void PumpTimersDue(int milliseconds) {
    bool fired = false;
    const QObject guard; // cancels the timer should the deadline pass first
    QTimer::singleShot(milliseconds, &guard, [&fired] { fired = true; });
    // The 5 extra seconds are only a limit for a slow machine; normally the wait ends as soon as
    // the timer fires.
    PumpUntil([&fired] { return fired; }, milliseconds + 5000);
}

void RunEventLoopFor(int milliseconds) {
    QEventLoop loop;
    // The timer can fire only once exec runs the loop, so quit cannot come too early.
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    loop.exec();
}

void SteadyCarets() {
    QApplication::setCursorFlashTime(0);
}

} // namespace platform::test
