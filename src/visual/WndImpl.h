// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/Window.h"
#include "visual/WndAdapter.h"

// An own window: one object answers both as a platform window and as IWnd. Called through the class,
// the window operations are the platform window's; through IWnd they reach the same window.
class CWndImpl : public platform::Window, public CWndAdapter {
public:
    CWndImpl() : CWndAdapter(static_cast<platform::Window&>(*this)) {}
    ~CWndImpl() override = default;

    void Release() override;
    using CWndAdapter::Move;
    using platform::Window::GetId;
    using platform::Window::Invalidate;
    using platform::Window::Move;
    using platform::Window::PostMsg;
    using platform::Window::SendMsg;
    using platform::Window::SetFocus;
};
