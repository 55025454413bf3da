#pragma once

#include "platform/controls/Button.h"
#include "platform/controls/DatePicker.h"
#include "views/tables/ViewTable.h"

#include <cstdint>

// The inspections of the selected family within a period, and under them the housing rows of the
// selected inspection. The period starts at 00:00 on 1 January of the current year and ends now; the
// two date pickers and ">>" choose another.
class CViewInspect final : public CViewTable {
public:
    static constexpr int kDateColumn = 768;
    static constexpr int kHousingNameColumn = 778;
    static constexpr int kUserColumnBase = 784;
    static constexpr int kHousingGridId = 12325;
    static constexpr int kStartPicker = 12328;
    static constexpr int kEndPicker = 12329;
    static constexpr int kApplyPeriodButton = 12330;
    static constexpr int kPeriodBand = 80; // the pickers and the button strip under the grids

    explicit CViewInspect(NavigationState* state);

    void Activate() override { ActivateAs(VIEW_INSPECTIONS, false); }
    bool Accepts(int tab, int kind, int action) override {
        return tab == 0 && kind == KIND_FAMILY && action == NAV_NONE;
    }

    std::int64_t PeriodStart() const { return m_start; }
    std::int64_t PeriodEnd() const { return m_end; }
    GridHostWindow& HousingGrid() { return m_housings; }
    platform::DatePicker& StartPicker() { return m_startPicker; }
    platform::DatePicker& EndPicker() { return m_endPicker; }

protected:
    void Fill(CTableDrawer& drawer) override;
    void LayoutGrids(const platform::Rect& area) override;
    void OnGridSelection(int gridId, int rowId) override;

    void OnCreate() override;
    void OnPaint(platform::Canvas& canvas) override;
    void OnCommand(int id, int code, platform::Window* from) override;

private:
    void FillHousingRows(int id_journal);
    // Takes the period from the pickers: from the start day's midnight to the end of the end day.
    void ApplyPickedPeriod();

    std::int64_t m_start;
    std::int64_t m_end;
    GridHostWindow m_housings;
    platform::DatePicker m_startPicker;
    platform::DatePicker m_endPicker;
    platform::Button m_applyPeriod;
};
