// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Messages the drawn surfaces and their host windows send or post to their owners.
enum GridMessage : unsigned {
    // A push button was pressed (a drawn one, or one of a host window's button strip): first parameter
    // the command id, second 0. Posted.
    UM_BUTTON_PRESSED = 0x40B,
    // The selected row of a grid window changed: first parameter the grid window's id, second the
    // selected row's id or 0 when no row is selected. Sent.
    UM_GRID_SELCHANGE = 0x410,
    // A row of a grid window was opened: double-clicked, or Enter pressed while it was selected. First
    // parameter the grid window's id, second the row's id. Posted, so that the owner may close the
    // grid in answer.
    UM_GRID_DBLCLK = 0x411,
    // Tab, Shift+Tab or Escape was pressed on a strip button: first parameter the key, second
    // MakeParam(button id, modifier flags). Sent to the host; nonzero when the host moved the focus or
    // acted, so the button leaves the key alone.
    UM_STRIP_KEY = 0x412,
    // The menu of a grid window was asked for (right press, the menu key, Shift+F10), after a right
    // press selected the row under it: first parameter the grid window's id, second MakeParam(x, y),
    // where to open it in the grid window's client coordinates. Sent.
    UM_GRID_MENU = 0x450,
};
