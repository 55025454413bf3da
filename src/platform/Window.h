// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/Geometry.h"
#include "platform/Messages.h"
#include "platform/Pointer.h"

#include <cstdint>
#include <map>
#include <string>

namespace platform {

class Canvas;
class WindowWidget;

// Window styles, as the program's own flags spell them.
enum WindowStyle : unsigned {
    WS_POPUP = 0x80000000u, // a top-level window without caption or frame
    WS_CHILD = 0x40000000u,
    WS_VISIBLE = 0x10000000u,
    WS_DISABLED = 0x08000000u,
    WS_CAPTION = 0x00C00000u,
    WS_BORDER = 0x00800000u,
    WS_VSCROLL = 0x00200000u,
    WS_HSCROLL = 0x00100000u,
    WS_SYSMENU = 0x00080000u,
    WS_THICKFRAME = 0x00040000u,
    WS_MINIMIZEBOX = 0x00020000u,
    WS_MAXIMIZEBOX = 0x00010000u,
    WS_TABSTOP = 0x00010000u, // same bit as WS_MAXIMIZEBOX: meaningful for child windows only
    WS_OVERLAPPEDWINDOW = WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_MINIMIZEBOX | WS_MAXIMIZEBOX,
};

// A left or top of CW_USEDEFAULT places a top-level window where the platform chooses.
constexpr int CW_USEDEFAULT = static_cast<int>(0x80000000u);

struct WindowParams {
    Window* parent = nullptr; // the parent of a child window, the owner of a top-level one
    std::u16string caption;
    unsigned style = WS_VISIBLE;
    Rect rect; // client rectangle: in the parent's client coordinates for a child, on screen otherwise
    int id = 0;
    int iconId = 0;                   // icon resource of a top-level window; 0 for none
    Pointer pointer = Pointer::Arrow; // the shape shown when the window does not choose one
};

// A window of the program. The object outlives its platform window: Create may be called again after
// the platform window was destroyed (by Destroy, by the user closing it, or with its parent). Every
// operation is harmless while no platform window exists.
//
// Events arrive through the virtual On... hooks in the program's own vocabulary; messages sent with
// SendMsg or posted with PostMsg arrive at OnMessage, whose default handles WM_CLOSE, WM_COMMAND (to
// OnCommand) and WM_HSCROLL/WM_VSCROLL (to OnScroll).
class Window {
public:
    Window();
    virtual ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    bool Create(const WindowParams& params);
    // Destroys the platform window and those of its children; OnDestroy runs for each, parent first.
    void Destroy();
    // Asks a top-level window to close as if the user closed it (OnClose decides); destroys a child.
    void Close();
    bool Exists() const { return m_widget != nullptr; }

    std::intptr_t SendMsg(unsigned message, std::intptr_t first = 0, std::intptr_t second = 0);
    bool PostMsg(unsigned message, std::intptr_t first = 0, std::intptr_t second = 0);

    int GetId() const;
    Window* GetParent() const;
    std::u16string GetText() const;
    void SetText(const std::u16string& text);

    void Invalidate();
    // Paints now when an update is pending.
    void Update();
    // Client rectangle in the parent's client coordinates (screen for a top-level window).
    void Move(const Rect& rect, bool repaint = true);
    void Show(bool visible);
    bool IsVisible() const;
    void Minimize();
    bool IsMinimized() const;
    void Enable(bool enabled);
    bool IsEnabled() const;
    void SetFocus();
    bool HasFocus() const;
    void SetIcon(int iconId);
    // Lets the platform's window manager move the window with the mouse (frameless windows).
    void StartSystemMove();

    Rect GetClientRect() const; // (0, 0, width, height)
    Rect GetScreenRect() const; // the window's rectangle on the screen
    Point ClientToScreen(Point p) const;
    Point ScreenToClient(Point p) const;

    void SetTimer(int id, int milliseconds);
    void KillTimer(int id);

    // The shape shown when the pointer-shape request (kind 32) is not handled.
    void SetClassPointer(Pointer pointer);

    // The window that has the keyboard focus, when it is one of the program's windows.
    static Window* FocusedWindow();
    // Whether a top-level window can be moved by the program; false where only the user may move it.
    static bool CanMoveTopLevel();

protected:
    virtual void OnCreate() {}
    virtual void OnDestroy() {}
    // A top-level window is about to close; false keeps it open.
    virtual bool OnClose() { return true; }
    virtual void OnPaint(Canvas& /*canvas*/) {}
    virtual void OnSize(int /*width*/, int /*height*/) {}
    // Returns true when handled. For kind 32 (pointer shape) a handler sets the shape with SetPointer.
    virtual bool OnMouse(const MouseEvent& /*event*/) { return false; }
    // Returns true when handled; an unhandled key goes on to the toolkit (a native control's own typing).
    virtual bool OnKey(const KeyEvent& /*event*/) { return false; }
    // Whether the window edits text itself and keeps the editing keys (Ctrl+Z, Ctrl+Y) from the commands
    // of its top-level window (CommandKeys) while it has the keyboard.
    virtual bool KeepsEditingKeys() const { return false; }
    virtual void OnTimer(int /*id*/) {}
    virtual void OnFocus(bool /*gained*/) {}
    virtual void OnCommand(int /*id*/, int /*code*/, Window* /*from*/) {}
    virtual void OnScroll(const ScrollEvent& /*event*/) {}
    virtual std::intptr_t OnMessage(unsigned message, std::intptr_t first, std::intptr_t second);

private:
    friend class WindowWidget;
    void Detach();
    void Place(const Rect& rect);

    WindowWidget* m_widget = nullptr;
    Window* m_parent = nullptr;
    int m_id = 0;
    Pointer m_classPointer = Pointer::Arrow;
    std::map<int, int> m_timers; // program timer id -> toolkit timer id
};

} // namespace platform
