#include "visual/WndImpl.h"

void CWndImpl::Release() {
    delete this;
}

std::intptr_t CWndImpl::SendMsg(unsigned message, std::intptr_t first, std::intptr_t second) {
    return platform::Window::SendMsg(message, first, second);
}

bool CWndImpl::PostMsg(unsigned message, std::intptr_t first, std::intptr_t second) {
    return platform::Window::PostMsg(message, first, second);
}

void CWndImpl::Invalidate() {
    platform::Window::Invalidate();
}

bool CWndImpl::IsValid() {
    return Exists();
}

int CWndImpl::GetId() {
    return platform::Window::GetId();
}

void CWndImpl::Move(int left, int top, int width, int height) {
    platform::Window::Move(platform::RectOfSize(left, top, width, height));
}

void CWndImpl::SetFocus() {
    platform::Window::SetFocus();
}

platform::Window* PlatformWindowOf(IWnd* wnd) {
    return dynamic_cast<platform::Window*>(wnd);
}
