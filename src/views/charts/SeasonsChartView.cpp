// SPDX-License-Identifier: GPL-3.0-or-later
#include "views/charts/SeasonsChartView.h"

#include "core/Text.h"
#include "language/TextIds.h"
#include "views/charts/ChartData.h"
#include "visual/LanguageText.h"

// Turns the journal's harvest into a bar chart, a row per point and a series per season. Build
// fills m_chart, and painting and row counting only read it. Series names follow the order of
// table.seasons, so each row's honey needs its values in that order. Without seasons no rows are
// added, which leaves nothing to scroll and the empty text set.
void CSeasonsChartView::Build() {
    const SeasonTable table = HarvestBySeason(PointsByName());
    m_chart = {};
    m_chart.title = PictureName();
    m_chart.emptyText = LanguageText(text_id::kSeasonsEmpty);
    m_chart.unit = LanguageText(text_id::kKilogramsShort);
    for (int season : table.seasons)
        m_chart.seriesNames.push_back(text::FromInt(season));
    if (table.seasons.empty())
        return;
    for (const SeasonTable::Row& row : table.rows)
        m_chart.rows.push_back({row.name, 0, row.honey});
}

int CSeasonsChartView::RowsShown(const platform::Rect& rect) const {
    return BarRowsThatFit(rect, m_chart, Fonts());
}

void CSeasonsChartView::PaintChart(platform::Canvas& canvas, const platform::Rect& rect, int firstRow,
                                   std::vector<ChartHit>* hits) const {
    PaintBarChart(canvas, rect, m_chart, Fonts(), firstRow, hits);
}

std::u16string CSeasonsChartView::PictureName() const {
    return LanguageText(text_id::kSeasonsTitle);
}
