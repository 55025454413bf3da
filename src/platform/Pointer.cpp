// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Pointer.h"

#include "platform/private/PointerState.h"

#include <QCursor>
#include <QGuiApplication>
#include <QPointer>
#include <QWidget>

namespace platform {

namespace {
// Sets the pointer shape on the widget last noted under the pointer, and reads or moves the
// pointer itself. NotePointerOver must have named a widget before SetPointer has an effect. The
// QPointer turns null when that widget is destroyed, and ShowPointer then does nothing.
QPointer<QWidget> g_pointerOver;
bool g_leftDown = false;

Qt::CursorShape ShapeOf(Pointer pointer) {
    switch (pointer) {
    case Pointer::Hand:
        return Qt::PointingHandCursor;
    case Pointer::IBeam:
        return Qt::IBeamCursor;
    case Pointer::Wait:
        return Qt::WaitCursor;
    case Pointer::SplitColumns:
        return Qt::SplitHCursor;
    case Pointer::SplitRows:
        return Qt::SplitVCursor;
    case Pointer::Arrow:
        break;
    }
    return Qt::ArrowCursor;
}
} // namespace

void NotePointerOver(QWidget* widget) {
    g_pointerOver = widget;
}

void NoteButton(Qt::MouseButton button, bool down) {
    if (button == Qt::LeftButton)
        g_leftDown = down;
}

void ShowPointer(QWidget* widget, Pointer pointer) {
    // The shapes are compared first, so a request repeated on every mouse move does not set the
    // same cursor again.
    if (widget && widget->cursor().shape() != ShapeOf(pointer))
        widget->setCursor(ShapeOf(pointer));
}

void SetPointer(Pointer pointer) {
    ShowPointer(g_pointerOver.data(), pointer);
}

Point GetPointerPosition() {
    const QPoint p = QCursor::pos();
    return {p.x(), p.y()};
}

void SetPointerPosition(Point position) {
    QCursor::setPos(position.x, position.y);
}

bool IsLeftButtonDown() {
    return QGuiApplication::mouseButtons() & Qt::LeftButton;
}

} // namespace platform
