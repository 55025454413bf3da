// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

// The program's own event vocabulary: message numbers, mouse kinds, virtual keys, modifier flags and
// scroll request codes. The platform translates toolkit events into these numbers.
namespace platform {

// Window messages.
constexpr unsigned WM_CREATE = 0x0001;
constexpr unsigned WM_DESTROY = 0x0002;
constexpr unsigned WM_SIZE = 0x0005;
constexpr unsigned WM_SETFOCUS = 0x0007;
constexpr unsigned WM_KILLFOCUS = 0x0008;
constexpr unsigned WM_PAINT = 0x000F;
constexpr unsigned WM_CLOSE = 0x0010;
constexpr unsigned WM_SETCURSOR = 0x0020; // mouse kind 32: the window is asked for its pointer shape
constexpr unsigned WM_NOTIFY = 0x004E;
constexpr unsigned WM_KEYDOWN = 0x0100;
constexpr unsigned WM_KEYUP = 0x0101;
constexpr unsigned WM_CHAR = 0x0102;
constexpr unsigned WM_COMMAND = 0x0111;
constexpr unsigned WM_TIMER = 0x0113;
constexpr unsigned WM_HSCROLL = 0x0114;
constexpr unsigned WM_VSCROLL = 0x0115;
constexpr unsigned WM_MOUSEMOVE = 0x0200;     // 512
constexpr unsigned WM_LBUTTONDOWN = 0x0201;   // 513
constexpr unsigned WM_LBUTTONUP = 0x0202;     // 514
constexpr unsigned WM_LBUTTONDBLCLK = 0x0203; // 515
constexpr unsigned WM_RBUTTONDOWN = 0x0204;   // 516
constexpr unsigned WM_RBUTTONUP = 0x0205;     // 517
constexpr unsigned WM_MOUSEWHEEL = 0x020A;    // 522
constexpr unsigned WM_MOUSELEAVE = 0x02A3;    // 675
constexpr unsigned WM_USER = 0x0400;

// Notification codes carried in the high word of WM_COMMAND's first parameter.
constexpr unsigned BN_CLICKED = 0;

// Modifier flags of mouse and key events.
constexpr unsigned MOD_SHIFT = 1;
constexpr unsigned MOD_ALT = 2;
constexpr unsigned MOD_CTRL = 4;

// Virtual-key codes. Letters and digits are their upper-case ASCII codes ('A' = 65, '0' = 48).
constexpr int VK_BACK = 8;
constexpr int VK_TAB = 9;
constexpr int VK_RETURN = 13;
constexpr int VK_SHIFT = 16;
constexpr int VK_CONTROL = 17;
constexpr int VK_MENU = 18;
constexpr int VK_CAPITAL = 20;
constexpr int VK_ESCAPE = 27;
constexpr int VK_SPACE = 32;
constexpr int VK_PRIOR = 33;
constexpr int VK_NEXT = 34;
constexpr int VK_END = 35;
constexpr int VK_HOME = 36;
constexpr int VK_LEFT = 37;
constexpr int VK_UP = 38;
constexpr int VK_RIGHT = 39;
constexpr int VK_DOWN = 40;
constexpr int VK_INSERT = 45;
constexpr int VK_DELETE = 46;
constexpr int VK_APPS = 93; // the context-menu key
constexpr int VK_F1 = 112;  // F1 to F12 are 112 to 123

// Scroll request codes (WM_HSCROLL and WM_VSCROLL).
constexpr int SB_LINEUP = 0;
constexpr int SB_LINELEFT = 0;
constexpr int SB_LINEDOWN = 1;
constexpr int SB_LINERIGHT = 1;
constexpr int SB_PAGEUP = 2;
constexpr int SB_PAGELEFT = 2;
constexpr int SB_PAGEDOWN = 3;
constexpr int SB_PAGERIGHT = 3;
constexpr int SB_THUMBPOSITION = 4;
constexpr int SB_THUMBTRACK = 5;
constexpr int SB_TOP = 6;
constexpr int SB_LEFT = 6;
constexpr int SB_BOTTOM = 7;
constexpr int SB_RIGHT = 7;
constexpr int SB_ENDSCROLL = 8;

// Packing of two 16-bit halves into a message parameter.
constexpr std::intptr_t MakeParam(int low, int high) {
    return static_cast<std::intptr_t>((static_cast<std::uint32_t>(high & 0xFFFF) << 16) |
                                      static_cast<std::uint32_t>(low & 0xFFFF));
}
constexpr int LowWord(std::intptr_t value) {
    return static_cast<int>(value & 0xFFFF);
}
constexpr int HighWord(std::intptr_t value) {
    return static_cast<int>((value >> 16) & 0xFFFF);
}

// A mouse event in the receiving window's client coordinates. kind is one of 512, 513, 514, 515, 516,
// 517, 522, 32 (pointer-shape request, sent before every move) and 675 (pointer left the window).
struct MouseEvent {
    unsigned kind = 0;
    int x = 0;
    int y = 0;
    int wheelDelta = 0; // 120 per notch away from the user, for 522
    unsigned modifiers = 0;
    bool leftDown = false;
};

// A key event: WM_KEYDOWN or WM_KEYUP with the virtual key, then WM_CHAR with the character the key
// produced under the current layout, Shift and Caps Lock (character 0 when it produced none).
struct KeyEvent {
    unsigned kind = 0;
    int key = 0;
    char16_t character = 0;
    unsigned modifiers = 0;
    bool autoRepeat = false;
};

class Window;

// A scroll request from a scroll bar control (or the mouse wheel routed to one).
struct ScrollEvent {
    bool vertical = false;
    int code = 0;
    int position = 0;      // the thumb position for SB_THUMBTRACK and SB_THUMBPOSITION
    Window* bar = nullptr; // the scroll bar control that asked
};

} // namespace platform
