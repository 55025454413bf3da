// SPDX-License-Identifier: GPL-3.0-or-later
#include "views/tables/TableMenu.h"

#include "grid/host/GridWindow.h"
#include "language/TextIds.h"
#include "platform/PopupMenu.h"
#include "views/print/PrintMenus.h"
#include "views/tables/TableExport.h"
#include "visual/LanguageText.h"

#include <array>

namespace {

struct MenuEntry {
    int commandId;
    TextId textId;
    void (*run)(CGridWindow& grid, const char* fileName);
};

// A new menu item needs only a line here: ShowTableMenu both appends the items and finds the
// action from this list.
constexpr std::array kEntries{
    MenuEntry{13312, text_id::kExportCsvMenu, SaveShownTableAsCsv},
};

} // namespace

void ShowTableMenu(CGridWindow& grid, platform::Point screenPoint, const char* fileName,
                   const TableTitle& title) {
    platform::PopupMenu menu;
    for (const MenuEntry& entry : kEntries)
        menu.AppendItem(entry.commandId, LanguageText(entry.textId));
    AppendTablePrintItems(menu);
    const int chosen = menu.TrackPopup(grid, screenPoint);
    // The chosen id is offered to this list and then to the print commands as well, so the two
    // sets of ids must not overlap.
    for (const MenuEntry& entry : kEntries)
        if (entry.commandId == chosen)
            entry.run(grid, fileName);
    RunTablePrintCommand(chosen, grid, title);
}

void GiveTableMenu(CGridWindow& grid, const char* fileName, TableTitle title) {
    // The lambda owns the title but keeps only the pointer to fileName, so the name must live as
    // long as the grid can ask for its menu; a string literal does.
    grid.SetMenuRequest(
        [fileName, title = std::move(title)](CGridWindow& shown, platform::Point screenPoint) {
            ShowTableMenu(shown, screenPoint, fileName, title);
        });
}
