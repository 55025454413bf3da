// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "journal/stores/InspectRecords.h"
#include "views/journal/JournalPeriod.h"

#include <cstdint>
#include <string>
#include <vector>

// The figures the season charts plot, read from the journal's stores. Honey extracted is the figure
// each inspection records as extracted (the inspection's own extraction column); a season is a
// calendar year of local time.

// The family's inspections within the period, by date (equal dates by id).
std::vector<InspectFigures> FamilyFigures(int id_family, const CJournalPeriod::Range& period);

struct FamilyHarvest {
    int id_family = 0;
    std::u16string name;
    std::int64_t honey = 0;
};

// Every family of a point with the honey extracted from it within a period: most honey first, equal
// amounts in the natural order of the names; and the point's total.
struct PointHarvest {
    std::vector<FamilyHarvest> families;
    std::int64_t total = 0;
};
PointHarvest HarvestOfPoint(int id_point, const CJournalPeriod::Range& period);

// The honey extracted per point and season: one row per point asked for, one value per season of
// `seasons`, which lists in ascending order every year in which any of the points has an inspection.
struct SeasonTable {
    struct Row {
        int id_point = 0;
        std::u16string name;
        std::vector<std::int64_t> honey; // per season
    };
    std::vector<int> seasons;
    std::vector<Row> rows;
};
// The rows keep the order of the points given.
SeasonTable HarvestBySeason(const std::vector<int>& points);
// Every point of the journal, in the natural order of their names.
std::vector<int> PointsByName();
