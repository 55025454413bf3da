// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "views/charts/ChartModel.h"
#include "views/charts/ViewChart.h"

// With nothing selected: the honey extracted at each point in each season of the journal, a row of bars
// per point, a bar per season.
class CSeasonsChartView final : public CViewChart {
public:
    explicit CSeasonsChartView(NavigationState* state) : CViewChart(state, false) {}

    void Activate() override { ActivateAs(VIEW_SEASONS_CHART); }
    bool Accepts(int tab, int kind, int action) override {
        return tab == 2 && kind == KIND_NONE && action == NAV_NONE;
    }
    void PaintChart(platform::Canvas& canvas, const platform::Rect& rect, int firstRow,
                    std::vector<ChartHit>* hits) const override;

    const BarChart& Chart() const { return m_chart; }

protected:
    void Build() override;
    int ScrolledRows() const override { return static_cast<int>(m_chart.rows.size()); }
    int RowsShown(const platform::Rect& rect) const override;
    std::u16string PictureName() const override;

private:
    BarChart m_chart;
};
