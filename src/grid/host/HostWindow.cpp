#include "grid/host/HostWindow.h"

#include "grid/GridMessages.h"
#include "platform/controls/NativeControl.h"

CHostWindow::CHostWindow(std::vector<StripButton> buttons) : m_strip(std::move(buttons)) {}

bool CHostWindow::Create(platform::Window& parent, const platform::Rect& rect, int id) {
    platform::WindowParams params;
    params.parent = &parent;
    params.style = platform::WS_CHILD | platform::WS_VISIBLE;
    params.rect = rect;
    params.id = id;
    return platform::Window::Create(params);
}

platform::Rect CHostWindow::ContentArea() const {
    platform::Rect area = GetClientRect();
    area.bottom -= m_strip.Height();
    return area;
}

void CHostWindow::OnCreate() {
    m_strip.Create(*this);
    m_strip.Place(GetClientRect());
    LayoutContent();
}

void CHostWindow::OnSize(int, int) {
    m_strip.Place(GetClientRect());
    LayoutContent();
    Invalidate();
}

void CHostWindow::OnPaint(platform::Canvas& canvas) {
    PaintContent(canvas);
    m_strip.Paint(canvas);
}

void CHostWindow::OnCommand(int id, int code, platform::Window*) {
    if (code == platform::CN_CLICKED && m_strip.Find(id))
        PostToParent(UM_BUTTON_PRESSED, id, 0);
}

std::intptr_t CHostWindow::OnMessage(unsigned message, std::intptr_t first, std::intptr_t second) {
    if (message != UM_BUTTON_PRESSED)
        return CWndImpl::OnMessage(message, first, second);
    PostToParent(message, first, second);
    return 0;
}

std::intptr_t CHostWindow::SendToParent(unsigned message, std::intptr_t first, std::intptr_t second) {
    platform::Window* parent = GetParent();
    return parent ? parent->SendMsg(message, first, second) : 0;
}

void CHostWindow::PostToParent(unsigned message, std::intptr_t first, std::intptr_t second) {
    if (platform::Window* parent = GetParent())
        parent->PostMsg(message, first, second);
}
