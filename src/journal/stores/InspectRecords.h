// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Database/tables/InspectFields.h"

#include <cstdint>
#include <string>

// The records the inspections store hands out.
struct InspectInfo : InspectFields {
    int id_family = 0;
    bool operator==(const InspectInfo&) const = default;
};

struct InspectHousingInfo {
    std::u16string name;
    int id_housing = 0; // 0: a row that names a housing without referring to one
    int honey = 0;
    int brood = 0;
    int goods_honey = 0;
    int open_brood = 0;
    int close_brood = 0;
    bool operator==(const InspectHousingInfo&) const = default;
};

// The latest inspection of a family in brief; honey and brood summed over its housing rows.
struct FamilySummary {
    int id_journal = 0;
    int frame = 0;
    int strength = 0;
    int honey = 0;
    int brood = 0;
    int housings = 0;
    int wax = 0;
    int is_queen_bee = 0;
    bool operator==(const FamilySummary&) const = default;
};

// An inspection's figures for a chart: honey and brood summed over its housing rows.
struct InspectFigures {
    int id_journal = 0;
    std::int64_t date = 0;
    int frame = 0;
    int strength = 0;
    int evacuation = 0; // the honey extracted at the inspection
    int honey = 0;
    int brood = 0;
    bool operator==(const InspectFigures&) const = default;
};
