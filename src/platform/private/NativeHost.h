// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/controls/NativeControl.h"

#include <QObject>
#include <QPointer>
#include <QWidget>

class QEvent;

// Platform-internal: the bridge between a NativeControl and the toolkit control that fills it.
namespace platform {

class NativeHost final : public QObject {
public:
    explicit NativeHost(NativeControl& control) : m_control(control) {}

    // A child window's creation data; only the visible and disabled bits of the style count here.
    static WindowParams ChildSpec(Window& parent, const Rect& rect, int id, unsigned style);
    // Creates the control's window with the widget inside; the window owns the widget.
    bool Create(const WindowParams& params, QWidget* native);
    QWidget* Native() const;
    // Extra widgets whose input counts as the control's own (the inner edit field of a drop-down list).
    void Watch(QWidget* inner);

    void RunDefault();

    static NativeHost& Of(NativeControl& control) { return *control.m_host; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool DispatchKey(QObject* target, QEvent* event);
    bool DispatchMouse(QObject* target, QEvent* event);

    NativeControl& m_control;
    QPointer<QWidget> m_native;
    // The event being dispatched, so that DefaultKey and DefaultMouse can hand it to the control.
    QObject* m_target = nullptr;
    QEvent* m_event = nullptr;
    bool m_defaultDone = false;
    // The control's own handling ran and left the key unused (an edit line leaves Enter and Escape).
    bool m_leftUnused = false;
    bool m_passThrough = false;
};

// The toolkit control of a native control, cast to its type; nullptr while the window does not exist.
template <class W> W* NativeOf(NativeControl& control) {
    return control.Exists() ? static_cast<W*>(NativeHost::Of(control).Native()) : nullptr;
}
template <class W> W* NativeOf(const NativeControl& control) {
    return NativeOf<W>(const_cast<NativeControl&>(control));
}

} // namespace platform
