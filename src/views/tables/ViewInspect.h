// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "views/right/PeriodRow.h"
#include "views/tables/ViewTable.h"

#include <cstdint>

// The inspections of the selected family within the journal window's period (shared with the family's
// chart, picked with the two date pickers and ">>"), and under them the housing rows of the selected
// inspection. The housing rows show the housings' names of now: a change of the
// housings refills the view. The housing grid and the period row sit in the band of the
// inspections grid window, above its button strip.
class CViewInspect final : public CViewTable {
public:
    static constexpr int kDateColumn = 768;
    static constexpr int kHousingNameColumn = 778;
    static constexpr int kUserColumnBase = 784;
    static constexpr int kHousingGridId = 12325;
    static constexpr int kApplyPeriodButton = CPeriodRow::kApplyButton;

    explicit CViewInspect(NavigationState* state);
    std::u16string PrintTitle() const override;

    void Activate() override { ActivateAs(VIEW_INSPECTIONS, false); }
    bool Accepts(int tab, int kind, int action) override {
        return tab == 0 && kind == KIND_FAMILY && action == NAV_NONE;
    }

    std::int64_t PeriodStart() { return State().period.Current().start; }
    std::int64_t PeriodEnd() { return State().period.Current().end; }
    CGridWindow& HousingGrid() { return m_housings; }
    platform::DatePicker& StartPicker() { return m_periodRow.StartPicker(); }
    platform::DatePicker& EndPicker() { return m_periodRow.EndPicker(); }
    platform::Button& ApplyPeriodButton() { return m_periodRow.ApplyButton(); }

protected:
    void Fill(CTableDrawer& drawer) override;
    void OnGridSelection(int gridId, int rowId) override;
    // An inspection opened: its change form (a housing row opens nothing).
    void OpenRow(int gridId, int rowId) override;

    void OnCreate() override;
    void OnSize(int width, int height) override;
    void OnCommand(int id, int code, platform::Window* from) override;

private:
    void FillHousingRows(int id_journal);

    CGridWindow m_housings;
    CPeriodRow m_periodRow;
};
