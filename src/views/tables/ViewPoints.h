// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "views/tables/ViewTable.h"

// The points table: every point by ascending id, shown while nothing is selected in the tree.
class CViewPoints final : public CViewTable {
public:
    static constexpr int kNameColumn = 256;
    static constexpr int kNoteColumn = 257;
    static constexpr int kUserColumnBase = 258;

    explicit CViewPoints(NavigationState* state);
    std::u16string PrintTitle() const override;

    void Activate() override { ActivateAs(VIEW_POINTS, true); }
    bool Accepts(int tab, int kind, int action) override {
        return tab == 0 && kind == KIND_NONE && action == NAV_NONE;
    }

protected:
    void Fill(CTableDrawer& drawer) override;
    // A point opened: its families.
    void OpenRow(int gridId, int rowId) override;
};
