// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "views/charts/ChartModel.h"
#include "views/charts/ViewChart.h"

// The selected point's harvest: above, its honey extracted in every season of the journal, year against
// year; below, the honey extracted from each of its families in the journal window's period, most first,
// with the point's total. A click on a family's bar selects the family.
class CPointChartView final : public CViewChart {
public:
    explicit CPointChartView(NavigationState* state) : CViewChart(state, true) {}

    void Activate() override { ActivateAs(VIEW_POINT_CHART); }
    bool Accepts(int tab, int kind, int action) override {
        return tab == 2 && kind == KIND_POINT && action == NAV_NONE;
    }
    void PaintChart(platform::Canvas& canvas, const platform::Rect& rect, int firstRow,
                    std::vector<ChartHit>* hits) const override;

    const BarChart& Families() const { return m_families; }
    const BarChart& Seasons() const { return m_seasons; }

protected:
    void Build() override;
    int ScrolledRows() const override { return static_cast<int>(m_families.rows.size()); }
    int RowsShown(const platform::Rect& rect) const override;
    std::u16string PictureName() const override;

private:
    // The seasons above, the families below.
    std::pair<platform::Rect, platform::Rect> Split(const platform::Rect& rect) const;

    BarChart m_families;
    BarChart m_seasons;
};
