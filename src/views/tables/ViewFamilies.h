// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "views/tables/ViewTable.h"

// The families table of the selected point, with the latest inspection's figures of each family.
class CViewFamilies final : public CViewTable {
public:
    static constexpr int kNameColumn = 512;
    static constexpr int kUserColumnBase = 523;

    explicit CViewFamilies(NavigationState* state);
    std::u16string PrintTitle() const override;

    void Activate() override { ActivateAs(VIEW_FAMILIES, false); }
    bool Accepts(int tab, int kind, int action) override {
        return tab == 0 && kind == KIND_POINT && action == NAV_NONE;
    }

protected:
    void Fill(CTableDrawer& drawer) override;
    // A family opened: its inspections.
    void OpenRow(int gridId, int rowId) override;
};
