// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/Geometry.h"

#include <functional>
#include <string>

class CGridWindow;

// The right-click menu of a journal table (a right press, the menu key or Shift+F10 on the grid): what
// can be done with the table shown. Each item is one entry of the list in TableMenu.cpp, with its
// command id (13312 on), text and action.
// fileName: the name the table's files are offered under ("points", ...), without extension; title:
// what the table's print is headed with, asked when it prints.
using TableTitle = std::function<std::u16string()>;
void ShowTableMenu(CGridWindow& grid, platform::Point screenPoint, const char* fileName,
                   const TableTitle& title);
// Gives the grid this menu.
void GiveTableMenu(CGridWindow& grid, const char* fileName, TableTitle title);
