// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/Window.h"

#include <QWidget>

// Platform-internal: the toolkit widget behind a Window, and the hooks the native controls use.
namespace platform {

class WindowWidget final : public QWidget {
public:
    WindowWidget(Window* owner, QWidget* parent);
    ~WindowWidget() override;

    Window* Owner() const { return m_owner; }
    void Forget() { m_owner = nullptr; }
    // A native control that fills this window: keys reach the owner's OnKey first, focus goes to it.
    void AttachNative(QWidget* native);
    QWidget* Native() const { return m_native; }
    static WindowWidget* Of(const Window& window) { return window.m_widget; }
    // The focus to the next (or previous) widget of the window that takes it by Tab, as Tab does.
    bool MoveFocus(bool next) { return focusNextPrevChild(next); }

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void timerEvent(QTimerEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    bool DeliverMouse(unsigned kind, const QPointF& position, Qt::KeyboardModifiers modifiers,
                      int wheelDelta = 0);
    bool DeliverKey(QKeyEvent* event, bool pressed);

    Window* m_owner;
    QWidget* m_native = nullptr;
};

// The widget of a window (nullptr while it has none).
QWidget* WidgetOf(const Window& window);
// The program's window a widget belongs to (the widget itself, or a native control hosted by it).
Window* WindowOf(const QWidget* widget);
// Creates the window and lets the native control fill it; the window takes ownership of the control.
void AttachNative(Window& window, QWidget* native);

// Queues a message for the window of the widget; it reaches OnMessage when the loop gets to it.
void PostMessageTo(QWidget* widget, unsigned message, std::intptr_t first, std::intptr_t second);

} // namespace platform
