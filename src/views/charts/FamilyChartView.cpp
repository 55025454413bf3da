// SPDX-License-Identifier: GPL-3.0-or-later
#include "views/charts/FamilyChartView.h"

#include "core/Date.h"
#include "core/Text.h"
#include "journal/stores/PointFamilyModel.h"
#include "language/TextIds.h"
#include "views/charts/ChartData.h"
#include "visual/LanguageText.h"

// Turns the inspections of the selected family into a line chart and paints it. Build reads the
// family and the period from the navigation state and replaces m_chart as a whole, so nothing of
// an earlier selection stays behind. PaintChart draws only what the last Build stored, so a change
// of family or period shows after another Build.
void CFamilyChartView::Build() {
    const CJournalPeriod::Range period = State().period.Current();
    const std::vector<InspectFigures> figures = FamilyFigures(State().currentId, period);
    m_chart = {};
    m_chart.title = LanguageText(text_id::kFamilyChartTitle);
    // Each call fills the first %s still left, so the title's text must name the family, the start
    // and the end in this order.
    text::ReplaceFirst(m_chart.title, u"%s", GetPointFamilyModel()->GetFamily(State().currentId).name);
    text::ReplaceFirst(m_chart.title, u"%s", FormatDate(period.start));
    text::ReplaceFirst(m_chart.title, u"%s", FormatDate(period.end));
    m_chart.emptyText = LanguageText(text_id::kFamilyChartEmpty);
    using text_id::kColumnBase;
    // Strength, frames, honey, brood: the column captions of the tables.
    const std::pair<TextId, int InspectFigures::*> lines[] = {{kColumnBase + 5, &InspectFigures::strength},
                                                              {kColumnBase + 4, &InspectFigures::frame},
                                                              {kColumnBase + 6, &InspectFigures::honey},
                                                              {kColumnBase + 7, &InspectFigures::brood}};
    // The order of the lines decides their looks, since the painter picks colour, dash and marker
    // by the index of the series.
    for (const auto& [caption, figure] : lines) {
        LineChart::Series& series = m_chart.series.emplace_back(LineChart::Series{LanguageText(caption), {}});
        series.values.reserve(figures.size());
        for (const InspectFigures& inspect : figures)
            series.values.push_back(inspect.*figure);
    }
    // Dates and values come from the same sorted list, so values[i] belongs to dates[i] and the
    // dates ascend, as the painter needs.
    for (const InspectFigures& inspect : figures)
        m_chart.dates.push_back(inspect.date);
}

void CFamilyChartView::PaintChart(platform::Canvas& canvas, const platform::Rect& rect, int,
                                  std::vector<ChartHit>* hits) const {
    PaintLineChart(canvas, rect, m_chart, Fonts(), hits);
}

std::u16string CFamilyChartView::PictureName() const {
    return GetPointFamilyModel()->GetFamily(State().currentId).name;
}
