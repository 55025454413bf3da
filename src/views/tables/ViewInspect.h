// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/controls/Button.h"
#include "platform/controls/DatePicker.h"
#include "platform/controls/Static.h"
#include "views/tables/ViewTable.h"

#include <cstdint>

// The inspections of the selected family within a period, and under them the housing rows of the
// selected inspection. Until the user picks a period with the two date pickers and ">>", the period is
// this year's up to the end of today, taken anew at every refill: a view left open overnight or over
// New Year follows the date. The housing rows show the housings' names of now: a change of the
// housings refills the view. The housing grid and the period row sit in the band of the
// inspections grid window, above its button strip.
class CViewInspect final : public CViewTable {
public:
    static constexpr int kDateColumn = 768;
    static constexpr int kHousingNameColumn = 778;
    static constexpr int kUserColumnBase = 784;
    static constexpr int kHousingGridId = 12325;
    static constexpr int kStartPicker = 12328;
    static constexpr int kEndPicker = 12329;
    static constexpr int kApplyPeriodButton = 12330;
    static constexpr int kPeriodRowHeight = 30; // the row of the pickers, above the button strip
    static constexpr int kPickerWidth = 110;    // wide enough for a whole date and the drop-down arrow

    explicit CViewInspect(NavigationState* state);
    std::u16string PrintTitle() const override;

    void Activate() override { ActivateAs(VIEW_INSPECTIONS, false); }
    bool Accepts(int tab, int kind, int action) override {
        return tab == 0 && kind == KIND_FAMILY && action == NAV_NONE;
    }

    std::int64_t PeriodStart() const { return m_start; }
    std::int64_t PeriodEnd() const { return m_end; }
    CGridWindow& HousingGrid() { return m_housings; }
    platform::DatePicker& StartPicker() { return m_startPicker; }
    platform::DatePicker& EndPicker() { return m_endPicker; }
    platform::Button& ApplyPeriodButton() { return m_applyPeriod; }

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
    // Takes the period from the pickers: from the start day's midnight to the end of the end day.
    void ApplyPickedPeriod();
    // The default period: from 00:00 on 1 January of this year to the end of today.
    void FollowToday();
    // Sets the pickers to the period when they exist.
    void ShowPeriod();

    std::int64_t m_start = 0;
    std::int64_t m_end = 0;
    bool m_periodPicked = false;
    CGridWindow m_housings;
    platform::Static m_fromLabel;
    platform::Static m_toLabel;
    platform::DatePicker m_startPicker;
    platform::DatePicker m_endPicker;
    platform::Button m_applyPeriod;
};
