// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/Geometry.h"

class CGridWindow;

// The right-click menu of a journal table (a right press, the menu key or Shift+F10 on the grid): what
// can be done with the table shown. Each item is one entry of the list in TableMenu.cpp, with its
// command id (13312 on), text and action.
// fileName: the name the table's files are offered under ("points", ...), without extension.
void ShowTableMenu(CGridWindow& grid, platform::Point screenPoint, const char* fileName);
// Gives the grid this menu.
void GiveTableMenu(CGridWindow& grid, const char* fileName);
