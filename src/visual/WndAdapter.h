// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/Window.h"
#include "visual/Wnd.h"

// IWnd over a platform window: the one implementation of the interface's window operations. Own
// windows get it through CWndImpl; a control that is a platform window of another kind names its
// window. Release does nothing here: a class that is handed out by interface destroys itself.
class CWndAdapter : public IWnd {
public:
    explicit CWndAdapter(platform::Window& window) : m_window(window) {}

    void Release() override {}
    std::intptr_t SendMsg(unsigned message, std::intptr_t first, std::intptr_t second) override;
    bool PostMsg(unsigned message, std::intptr_t first, std::intptr_t second) override;
    void Invalidate() override;
    bool IsValid() override;
    int GetId() override;
    void Move(int left, int top, int width, int height) override;
    void SetFocus() override;

    platform::Window& PlatformWindow() const { return m_window; }

protected:
    ~CWndAdapter() override = default;

private:
    platform::Window& m_window;
};

// The platform window behind an IWnd of the program (nullptr for anything else).
platform::Window* PlatformWindowOf(IWnd* wnd);
