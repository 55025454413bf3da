// SPDX-License-Identifier: GPL-3.0-or-later
#include "visual/MainWin.h"

#include "platform/Application.h"
#include "platform/Pointer.h"

namespace {
// Runs the launcher window: its creation, its buttons and its dragging. A left press notes the
// pointer position and starts a timer; each tick moves the window by the pointer's travel since
// the last one, until the button is up. Commands close or minimize the launcher or show the
// component whose launch button carries the id. The components are held as plain pointers and
// never released here, so they must outlive the window.
constexpr int kDragTimer = 1;
}

CMainWin::CMainWin(std::vector<IVisualComponent*> components)
    : m_font(LauncherTitleFont()), m_closeButton(130, PICTURE_LEFT, u""),
      m_minimizeButton(131, PICTURE_LEFT, u""), m_components(std::move(components)) {}

CMainWin::~CMainWin() {
    // Destroyed while the object is still a CMainWin; from a base destructor the OnDestroy
    // override would no longer be reached.
    Destroy();
}

bool CMainWin::Create(const std::u16string& caption) {
    using platform::CW_USEDEFAULT;
    // Frameless: only the client area shows, without caption or border.
    return platform::Window::Create(
        {nullptr,
         caption,
         platform::WS_VISIBLE | platform::WS_POPUP,
         {CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT + kWidth, CW_USEDEFAULT + kHeight},
         0,
         128});
}

void CMainWin::OnCreate() {
    m_sidePicture = platform::Bitmap::Load(103);
    m_topStrip = platform::Bitmap::Load(104);
    // With a client width of 520 the close button spans 502 to 520 and the minimize button 484 to
    // 502.
    const int cw = GetClientRect().Width();
    m_closeButton.Create(*this, {cw - 18, 0, cw, 30}, kCloseId);
    m_minimizeButton.Create(*this, {cw - 36, 0, cw - 18, 30}, kMinimizeId);
    // The returned buttons are not needed: asking for one is what creates it on this window.
    for (IVisualComponent* component : m_components)
        component->GetLaunchButton();
}

void CMainWin::OnDestroy() {
    KillTimer(kDragTimer);
    m_dragging = false;
    platform::Application::Quit(0);
}

bool CMainWin::OnMouse(const platform::MouseEvent& event) {
    if (event.kind != platform::WM_LBUTTONDOWN)
        return false;
    m_dragging = true;
    m_lastCursor = platform::GetPointerPosition();
    // The drag follows the pointer until the button comes up; a launcher at rest keeps no timer.
    SetTimer(kDragTimer, 10);
    // Where the window system keeps window positions to itself, it moves the window for us.
    if (!CanMoveTopLevel())
        StartSystemMove();
    return true;
}

void CMainWin::OnTimer(int) {
    // The button state is polled, so the drag also ends when the release happens outside the
    // window.
    if (!platform::IsLeftButtonDown()) {
        m_dragging = false;
        KillTimer(kDragTimer);
        return;
    }
    if (!m_dragging || !CanMoveTopLevel())
        return;
    // A pointer that went from (100, 100) to (107, 98) shifts the window by 7 and -2.
    const platform::Point cursor = platform::GetPointerPosition();
    const platform::Rect moved = GetScreenRect().Offset(cursor.x - m_lastCursor.x, cursor.y - m_lastCursor.y);
    m_lastCursor = cursor;
    if (moved != GetScreenRect())
        platform::Window::Move(moved);
}

void CMainWin::OnCommand(int id, int, platform::Window*) {
    // Posted, so the window still stands while the loop below runs and the button's click returns.
    if (id == kCloseId)
        PostMsg(platform::WM_CLOSE);
    else if (id == kMinimizeId)
        Minimize();
    for (IVisualComponent* component : m_components)
        if (id == component->GetLaunchButton()->GetId())
            component->Show();
}

std::u16string LauncherTitle(const std::u16string& text) {
    // Counts UTF-16 units; a shorter or empty text comes back whole.
    return text.substr(0, 6);
}
