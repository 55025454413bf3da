// SPDX-License-Identifier: GPL-3.0-or-later
#include "views/charts/PointChartView.h"

#include "core/Date.h"
#include "core/Text.h"
#include "journal/stores/PointFamilyModel.h"
#include "language/TextIds.h"
#include "views/charts/ChartData.h"
#include "visual/LanguageText.h"

#include <algorithm>

namespace {

// Fills the placeholders from left to right, one per value, so the values must come in the order
// in which the text uses them.
std::u16string Titled(TextId id, std::initializer_list<std::u16string> values) {
    std::u16string title = LanguageText(id);
    for (const std::u16string& value : values)
        text::ReplaceFirst(title, u"%s", value);
    return title;
}

} // namespace

// Fills two separate charts: the families' harvest within the current period, and the point's
// harvest per year, which ignores the period and covers all its inspections.
void CPointChartView::Build() {
    const int id_point = State().currentId;
    const std::u16string point = GetPointFamilyModel()->GetPoint(id_point).name;
    const std::u16string kilograms = LanguageText(text_id::kKilogramsShort);
    const CJournalPeriod::Range period = State().period.Current();
    const PointHarvest harvest = HarvestOfPoint(id_point, period);
    m_families = {};
    m_families.title =
        Titled(text_id::kPointHarvestTitle,
               {point, FormatDate(period.start), FormatDate(period.end), text::FromInt(harvest.total)});
    m_families.note = LanguageText(text_id::kChartClickHint);
    m_families.emptyText = LanguageText(text_id::kHarvestEmpty);
    m_families.unit = kilograms;
    // The rows keep the order of HarvestOfPoint, most honey first, and carry the family's id so
    // that a click can select it.
    for (const FamilyHarvest& family : harvest.families)
        m_families.rows.push_back({family.name, family.id_family, {family.honey}});

    const SeasonTable seasons = HarvestBySeason({id_point});
    m_seasons = {};
    m_seasons.title = Titled(text_id::kPointSeasonsTitle, {point});
    m_seasons.emptyText = LanguageText(text_id::kSeasonsEmpty);
    m_seasons.unit = kilograms;
    // One point was asked for, so the table has exactly one row, whose honey runs parallel to the
    // seasons. The id of 0 marks these bars as belonging to no family.
    for (std::size_t i = 0; i < seasons.seasons.size(); ++i)
        m_seasons.rows.push_back({text::FromInt(seasons.seasons[i]), 0, {seasons.rows.front().honey[i]}});
}

// The seasons take the height their rows need, up to two fifths of the whole.
std::pair<platform::Rect, platform::Rect> CPointChartView::Split(const platform::Rect& rect) const {
    // Counting at least one row leaves space for the message when there are no seasons. In a
    // rectangle 500 high the seasons get at most 200, and the families take the rest.
    const int seasonsHeight = std::min(
        BarChartHeight(m_seasons, Fonts(), std::max<int>(1, m_seasons.rows.size())), rect.Height() * 2 / 5);
    return {{rect.left, rect.top, rect.right, rect.top + seasonsHeight},
            {rect.left, rect.top + seasonsHeight, rect.right, rect.bottom}};
}

// Counts the families' rows alone, using the same split as the painting, so that the count agrees
// with what is drawn.
int CPointChartView::RowsShown(const platform::Rect& rect) const {
    return BarRowsThatFit(Split(rect).second, m_families, Fonts());
}

void CPointChartView::PaintChart(platform::Canvas& canvas, const platform::Rect& rect, int firstRow,
                                 std::vector<ChartHit>* hits) const {
    const auto [seasons, families] = Split(rect);
    // The seasons start at their first row whatever firstRow says; only the families below scroll.
    // Both charts append to the same hits.
    PaintBarChart(canvas, seasons, m_seasons, Fonts(), 0, hits);
    PaintBarChart(canvas, families, m_families, Fonts(), firstRow, hits);
}

std::u16string CPointChartView::PictureName() const {
    return GetPointFamilyModel()->GetPoint(State().currentId).name;
}
