// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "lineage/pages/DialogWnd.h"
#include "platform/controls/Tree.h"

// The queen bee manager's tree: every point, under it its families, under each family its queen bees,
// and last an item holding every queen bee; each level sorted by name. Item data hold the kind below
// the whole id.
void FillQueenBeeTree(platform::Tree& tree);
TreePick PickOf(const platform::Tree& tree, platform::TreeItem item);
// The first item, in tree order, of the kind and id; 0 when there is none.
platform::TreeItem FindPick(const platform::Tree& tree, TreePick pick);
// Selects the item, opening its parents so it shows.
void SelectShown(platform::Tree& tree, platform::TreeItem item);
