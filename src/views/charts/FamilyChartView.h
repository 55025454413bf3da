// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "views/charts/ChartModel.h"
#include "views/charts/ViewChart.h"

// The selected family's strength, frames, honey and brood (both summed over each inspection's hives) at
// its inspections of the journal window's period: one line per figure, a dot per inspection.
class CFamilyChartView final : public CViewChart {
public:
    explicit CFamilyChartView(NavigationState* state) : CViewChart(state, true) {}

    void Activate() override { ActivateAs(VIEW_FAMILY_CHART); }
    bool Accepts(int tab, int kind, int action) override {
        return tab == 2 && kind == KIND_FAMILY && action == NAV_NONE;
    }
    void PaintChart(platform::Canvas& canvas, const platform::Rect& rect, int firstRow,
                    std::vector<ChartHit>* hits) const override;

    const LineChart& Chart() const { return m_chart; }

protected:
    void Build() override;
    std::u16string PictureName() const override;

private:
    LineChart m_chart;
};
