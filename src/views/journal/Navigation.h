// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "views/journal/JournalPeriod.h"

// How the tree, the tables and the forms ask the journal window for another right-hand view or for a
// delete: UM_NAVIGATE with an action (first parameter) and a record id (second parameter).
inline constexpr unsigned UM_NAVIGATE = 0x40A;

enum NavigationAction : int {
    NAV_NONE = 0, // the browsing view of the current tab and tree selection
    NAV_ADD_POINT = 1,
    NAV_CHANGE_POINT = 2,
    NAV_DELETE_POINT = 3,
    NAV_ADD_FAMILY = 4,
    NAV_CHANGE_FAMILY = 5,
    NAV_DELETE_FAMILY = 6,
    NAV_ADD_INSPECT = 7,
    NAV_CHANGE_INSPECT = 8,
    NAV_DELETE_INSPECT = 9,
    NAV_ADD_QUEEN_BEE = 10,
    NAV_CHANGE_QUEEN_BEE = 11,
    NAV_DELETE_QUEEN_BEE = 12,
    NAV_REPEAT_INSPECT = 13, // a new inspection of the family, copied from its latest
    NAV_YARD_ROUND = 14,     // the yard round of the point
};

// What the selected tree item is.
enum TreeItemKind : int { KIND_NONE = 0, KIND_POINT = 1, KIND_FAMILY = 2 };

// View codes the right-hand views write when activated: 0 the empty view, 1 to 6 the browsing views
// (tables and queen bee views), 7 to 14 the forms, 15 to 17 the charts, which browse too, 18 the
// repeated inspection's form and 19 the yard round, which stay like forms.
enum ViewCode : int {
    VIEW_EMPTY = 0,
    VIEW_POINTS = 1,
    VIEW_FAMILIES = 2,
    VIEW_INSPECTIONS = 3,
    VIEW_QUEEN_BEES_OF_POINTS = 4,
    VIEW_QUEEN_BEES_OF_POINT = 5,
    VIEW_QUEEN_BEES_OF_FAMILY = 6,
    VIEW_LAST_BROWSING = 6,
    VIEW_SEASONS_CHART = 15,
    VIEW_POINT_CHART = 16,
    VIEW_FAMILY_CHART = 17,
    VIEW_REPEAT_INSPECT = 18,
    VIEW_YARD_ROUND = 19,
};

// Whether the view follows the tree's selection (a form stays until it is saved or cancelled).
constexpr bool IsBrowsingView(int viewCode) {
    return viewCode <= VIEW_LAST_BROWSING ||
           (viewCode >= VIEW_SEASONS_CHART && viewCode <= VIEW_FAMILY_CHART);
}

// The right-hand view shown now and the record it shows or edits, shared by the journal tree view and
// its right-hand views.
struct NavigationState {
    int viewCode = VIEW_EMPTY;
    int currentId = 0;
    CJournalPeriod period; // of the inspections table and the family's chart
};

// True for the delete actions, which run a command and leave the view as it is.
constexpr bool IsDeleteAction(int action) {
    return action == NAV_DELETE_POINT || action == NAV_DELETE_FAMILY || action == NAV_DELETE_INSPECT ||
           action == NAV_DELETE_QUEEN_BEE;
}
