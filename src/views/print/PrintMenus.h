// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <string>

namespace platform {
class PopupMenu;
class Window;
} // namespace platform
class CGridWindow;

// The print entries of the journal window's menus, each a print with its preview or a PDF file. Their
// command ids are their text ids, apart from every other entry of those menus.

// A table's menu: the table shown, printed or saved as PDF.
void AppendTablePrintItems(platform::PopupMenu& menu);
// Runs the entry when it is one of the table's print entries, headed with the title; false when it is none.
bool RunTablePrintCommand(int commandId, CGridWindow& grid, const std::function<std::u16string()>& title);

// The tree's menu of a point (the yard sheet) and of a family (the colony card); kind is the item's.
void AppendTreePrintItems(platform::PopupMenu& menu, int kind);
bool RunTreePrintCommand(int commandId, platform::Window& owner, int kind, int id);

// The queen bee manager's pedigree menu, of the queen bee it shows.
void AppendPedigreeItems(platform::PopupMenu& menu);
bool RunPedigreeCommand(int commandId, platform::Window& owner, int id_queen_bee);
