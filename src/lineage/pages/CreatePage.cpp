// SPDX-License-Identifier: GPL-3.0-or-later
#include "lineage/pages/CreatePage.h"

#include "lineage/pages/LineageChangePage.h"
#include "lineage/pages/LineagePage.h"
#include "lineage/pages/QueenDetailsPage.h"
#include "lineage/pages/QueenEditPage.h"

namespace {
// Turns a page type into an opened page: NewPage chooses the class and mode, and CreatePage takes
// ownership before opening the page in the parent window.
IDialogWnd* NewPage(int type) {
    switch (type) {
    case PAGE_DETAILS:
        return new CQueenDetailsPage;
    case PAGE_LINEAGE:
        return new CLineagePage;
    case PAGE_ADD_QUEEN_BEE:
        return new CQueenEditPage(CQueenEditPage::Mode::Add);
    case PAGE_CHANGE_QUEEN_BEE:
        return new CQueenEditPage(CQueenEditPage::Mode::Change);
    case PAGE_CHANGE_FAMILY:
        return new CLineageChangePage(CLineageChangePage::Mode::Family);
    case PAGE_CHANGE_MOTHER:
        return new CLineageChangePage(CLineageChangePage::Mode::Mother);
    default:
        return nullptr;
    }
}
} // namespace

Owned<IDialogWnd> CreatePage(int type, platform::Window& parent) {
    // Ownership is taken at once, so the page is released even if opening throws.
    Owned<IDialogWnd> page(NewPage(type));
    // The result of Open is dropped, so a non-null return proves only that the type was known.
    if (page)
        page->Open(parent);
    return page;
}
