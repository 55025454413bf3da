// SPDX-License-Identifier: GPL-3.0-or-later
#include "views/print/PrintMenus.h"

#include "grid/host/GridWindow.h"
#include "language/TextIds.h"
#include "platform/PopupMenu.h"
#include "print/ColonyCard.h"
#include "print/Pedigree.h"
#include "print/PrintActions.h"
#include "print/TableDocument.h"
#include "print/YardSheet.h"
#include "views/journal/Navigation.h"
#include "visual/LanguageText.h"

#include <memory>

namespace {

// The print and the PDF entry of one document.
struct DocumentEntries {
    // A text id serves both as the entry's label and as its command id, so one pair is enough for
    // Append to build the two entries and for Run to recognise them.
    TextId print;
    TextId pdf;
};

constexpr DocumentEntries kTableEntries{text_id::kPrintMenu, text_id::kSavePdfMenu};
constexpr DocumentEntries kColonyCardEntries{text_id::kPrintColonyCard, text_id::kColonyCardPdf};
constexpr DocumentEntries kYardSheetEntries{text_id::kPrintYardSheet, text_id::kYardSheetPdf};
constexpr DocumentEntries kPedigreeEntries{text_id::kPrintPedigree, text_id::kPedigreePdf};

void Append(platform::PopupMenu& menu, DocumentEntries entries) {
    // The separator sets the pair off from entries already there. A menu that starts with the pair
    // gets no line at its top.
    if (!menu.Items().empty())
        menu.AppendSeparator();
    menu.AppendItem(static_cast<int>(entries.print), LanguageText(entries.print));
    menu.AppendItem(static_cast<int>(entries.pdf), LanguageText(entries.pdf));
}

// Prints or saves the document the entry names; false when the command is neither of its entries.
template <class MakeDocument>
bool Run(int commandId, DocumentEntries entries, platform::Window& owner, MakeDocument make) {
    // Checked before make is called, so a command that belongs elsewhere builds no document and
    // the caller can go on to its other entries.
    if (commandId != static_cast<int>(entries.print) && commandId != static_cast<int>(entries.pdf))
        return false;
    // Owned here and destroyed when Run returns, after the call that prints or saves it has come
    // back.
    const std::unique_ptr<CPagedDocument> document = make();
    if (commandId == static_cast<int>(entries.print))
        PrintWithPreview(&owner, *document, document->Title());
    else
        SaveAsPdf(&owner, *document, document->Title());
    // True even when the user cancels: it tells that the entry was recognised, not that anything
    // was printed or saved.
    return true;
}

} // namespace

void AppendTablePrintItems(platform::PopupMenu& menu) {
    Append(menu, kTableEntries);
}

bool RunTablePrintCommand(int commandId, CGridWindow& grid, const std::function<std::u16string()>& title) {
    // The title is asked for inside the callable, so only when one of the entries was chosen.
    // Capturing by reference holds because Run calls it before returning.
    return Run(commandId, kTableEntries, grid,
               [&] { return MakeTableDocument(title(), grid.Grid().Drawer()); });
}

void AppendTreePrintItems(platform::PopupMenu& menu, int kind) {
    // Any other kind, such as KIND_NONE, adds neither entries nor a separator.
    if (kind == KIND_FAMILY)
        Append(menu, kColonyCardEntries);
    else if (kind == KIND_POINT)
        Append(menu, kYardSheetEntries);
}

bool RunTreePrintCommand(int commandId, platform::Window& owner, int kind, int id) {
    // The kind decides which pair the command is compared with, so it must be the kind the menu
    // was built for. A yard sheet command with KIND_FAMILY gives false.
    if (kind == KIND_FAMILY)
        return Run(commandId, kColonyCardEntries, owner, [id] { return MakeColonyCard(id); });
    if (kind == KIND_POINT)
        return Run(commandId, kYardSheetEntries, owner, [id] { return MakeYardSheet(id); });
    return false;
}

void AppendPedigreeItems(platform::PopupMenu& menu) {
    Append(menu, kPedigreeEntries);
}

bool RunPedigreeCommand(int commandId, platform::Window& owner, int id_queen_bee) {
    return Run(commandId, kPedigreeEntries, owner, [id_queen_bee] { return MakePedigree(id_queen_bee); });
}
