// SPDX-License-Identifier: GPL-3.0-or-later
#include "lineage/pages/CreatePage.h"

#include "lineage/pages/ChangeGLWnd.h"
#include "lineage/pages/ChangeQBWnd.h"
#include "lineage/pages/GLWin.h"
#include "lineage/pages/QBWnd.h"

namespace {
IDialogWnd* NewPage(int type) {
    switch (type) {
    case PAGE_DETAILS:
        return new CQBWnd;
    case PAGE_LINEAGE:
        return new CGLWin;
    case PAGE_ADD_QUEEN_BEE:
        return new CChangeQBWnd(CChangeQBWnd::Mode::Add);
    case PAGE_CHANGE_QUEEN_BEE:
        return new CChangeQBWnd(CChangeQBWnd::Mode::Change);
    case PAGE_CHANGE_FAMILY:
        return new CChangeGLWnd(CChangeGLWnd::Mode::Family);
    case PAGE_CHANGE_MOTHER:
        return new CChangeGLWnd(CChangeGLWnd::Mode::Mother);
    default:
        return nullptr;
    }
}
} // namespace

Owned<IDialogWnd> CreatePage(int type, platform::Window& parent) {
    Owned<IDialogWnd> page(NewPage(type));
    if (page)
        page->Open(parent);
    return page;
}
