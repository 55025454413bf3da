// SPDX-License-Identifier: GPL-3.0-or-later
#include "views/charts/ChartData.h"

#include "core/NaturalOrder.h"
#include "core/Text.h"
#include "journal/stores/InspectModel.h"
#include "journal/stores/PointFamilyModel.h"

#include <algorithm>
#include <ctime>
#include <map>
#include <set>

namespace {

// The season (local calendar year) of an instant. The families' inspections mostly fall in few years,
// so the bounds of the last year found answer nearly every question without asking the C library.
class SeasonOfDate {
public:
    int operator()(std::int64_t date) {
        // The cached year covers m_start up to but not including m_next. Both bounds begin at 0,
        // which leaves an empty range, so the first call always looks the year up.
        if (date < m_start || date >= m_next) {
            const std::time_t time = static_cast<std::time_t>(date);
            std::tm local{};
            localtime_r(&time, &local);
            m_year = local.tm_year + 1900;
            // The bounds are local midnights of 1 January, matching the local time of localtime_r.
            // A date in 2023 caches 1 January 2023 up to 1 January 2024, and further dates of 2023
            // return at once.
            m_start = text::LocalMidnight(1, 1, m_year);
            m_next = text::LocalMidnight(1, 1, m_year + 1);
        }
        return m_year;
    }

private:
    int m_year = 0;
    std::int64_t m_start = 0;
    std::int64_t m_next = 0;
};

// Builds the sort key of a name once, so that the sorts below compare ready strings instead of
// deriving a key in each comparison.
std::u16string NaturalKey(std::u16string_view name) {
    std::u16string key;
    AppendNaturalKey(name, key);
    return key;
}

} // namespace

std::vector<InspectFigures> FamilyFigures(int id_family, const CJournalPeriod::Range& period) {
    std::vector<InspectFigures> figures = GetInspectModel()->GetFiguresOfFamily(id_family);
    std::erase_if(figures, [&](const InspectFigures& inspect) { return !period.Holds(inspect.date); });
    // The sort is stable, so inspections of equal date stay in the order the model gave them. The
    // order by id promised in the header therefore rests on the model returning them by id.
    std::stable_sort(figures.begin(), figures.end(),
                     [](const InspectFigures& a, const InspectFigures& b) { return a.date < b.date; });
    return figures;
}

PointHarvest HarvestOfPoint(int id_point, const CJournalPeriod::Range& period) {
    PointHarvest harvest;
    std::vector<std::u16string> keys;
    for (auto& [id_family, family] : GetPointFamilyModel()->GetFamiliesOfPoint(id_point)) {
        std::int64_t honey = 0;
        for (const InspectFigures& inspect : GetInspectModel()->GetFiguresOfFamily(id_family))
            if (period.Holds(inspect.date))
                honey += inspect.evacuation;
        // A family without an inspection in the period is still listed, with 0 honey, and leaves
        // the total unchanged.
        harvest.total += honey;
        harvest.families.push_back({id_family, std::move(family.name), honey});
    }
    // The sort moves positions, not families. The keys lie in a separate vector under the same
    // index, and moving the families themselves would part them from their keys.
    std::vector<std::size_t> order(harvest.families.size());
    for (std::size_t i = 0; i < order.size(); ++i) {
        order[i] = i;
        keys.push_back(NaturalKey(harvest.families[i].name));
    }
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        const FamilyHarvest& first = harvest.families[a];
        const FamilyHarvest& second = harvest.families[b];
        // Honey of 12, 30 and 12 for "Hive 10", "Hive 9" and "Hive 2" gives the order 1, 2, 0: the
        // largest amount first, then 2 before 10 among the equal ones.
        return first.honey != second.honey ? first.honey > second.honey : keys[a] < keys[b];
    });
    std::vector<FamilyHarvest> sorted;
    sorted.reserve(order.size());
    // The order holds each position exactly once, so no family is read after it has been moved
    // from.
    for (std::size_t i : order)
        sorted.push_back(std::move(harvest.families[i]));
    harvest.families = std::move(sorted);
    return harvest;
}

// Works in two passes: the first sums honey per point and year and gathers the years of all
// points, the second lays every row out over that common list. So honey[i] of any row belongs to
// seasons[i].
SeasonTable HarvestBySeason(const std::vector<int>& points) {
    const CPointFamilyModel& pointsAndFamilies = *GetPointFamilyModel();
    SeasonOfDate seasonOf;
    std::vector<std::map<int, std::int64_t>> bySeason(points.size());
    std::set<int> seasons;
    for (std::size_t row = 0; row < points.size(); ++row)
        for (const auto& [id_family, family] : pointsAndFamilies.GetFamiliesOfPoint(points[row]))
            for (const InspectFigures& inspect : GetInspectModel()->GetFiguresOfFamily(id_family)) {
                const int season = seasonOf(inspect.date);
                // An inspection that extracted nothing still creates its year here, so a season
                // with inspections but no honey is shown as 0.
                bySeason[row][season] += inspect.evacuation;
                seasons.insert(season);
            }
    SeasonTable table;
    // The set yields its years ascending and without duplicates, which gives the table its column
    // order.
    for (int season : seasons)
        table.seasons.push_back(season);
    for (std::size_t row = 0; row < points.size(); ++row) {
        SeasonTable::Row& line = table.rows.emplace_back(
            SeasonTable::Row{points[row], pointsAndFamilies.GetPoint(points[row]).name, {}});
        for (int season : table.seasons) {
            const auto found = bySeason[row].find(season);
            // A point without inspections in a year that another point has gets 0, which keeps all
            // rows equally long.
            line.honey.push_back(found == bySeason[row].end() ? 0 : found->second);
        }
    }
    return table;
}

std::vector<int> PointsByName() {
    std::vector<std::pair<std::u16string, int>> keyed;
    for (const auto& [id_point, point] : GetPointFamilyModel()->GetPoints())
        keyed.emplace_back(NaturalKey(point.name), id_point);
    // Points whose names give equal keys keep the order in which the model lists them.
    std::stable_sort(keyed.begin(), keyed.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<int> ids;
    for (const auto& entry : keyed)
        ids.push_back(entry.second);
    return ids;
}
