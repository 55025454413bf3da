// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/Base.h"
#include "lineage/pages/DialogWnd.h"

// The pages of the queen bee manager by type.
enum PageType : int {
    PAGE_DETAILS = 0,          // CQueenDetailsPage
    PAGE_LINEAGE = 1,          // CLineagePage
    PAGE_ADD_QUEEN_BEE = 2,    // CQueenEditPage, add mode
    PAGE_CHANGE_QUEEN_BEE = 3, // CQueenEditPage, change mode
    PAGE_CHANGE_FAMILY = 4,    // CLineageChangePage, family mode
    PAGE_CHANGE_MOTHER = 5,    // CLineageChangePage, mother mode
};

// Makes the page of the type and opens it in the dialog; null for an unknown type.
Owned<IDialogWnd> CreatePage(int type, platform::Window& parent);
