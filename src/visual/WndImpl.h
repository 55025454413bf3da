#pragma once

#include "platform/Window.h"
#include "visual/Wnd.h"

// IWnd implemented once for every own window: one object answers both as a platform window and as IWnd.
class CWndImpl : public IWnd, public platform::Window {
public:
    CWndImpl() = default;
    ~CWndImpl() override = default;

    void Release() override;
    std::intptr_t SendMsg(unsigned message, std::intptr_t first = 0, std::intptr_t second = 0) override;
    bool PostMsg(unsigned message, std::intptr_t first = 0, std::intptr_t second = 0) override;
    void Invalidate() override;
    bool IsValid() override;
    int GetId() override;
    using platform::Window::Move;
    void Move(int left, int top, int width, int height) override;
    void SetFocus() override;
};

// The platform window behind an IWnd of the program (nullptr for anything else).
platform::Window* PlatformWindowOf(IWnd* wnd);
