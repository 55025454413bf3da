// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Database/operations/UserFieldValues.h"
#include "journal/stores/InspectRecords.h"

#include <cstddef>
#include <optional>
#include <vector>

// One family's inspection of a yard round, with its per-hive rows and user-field values.
struct RoundInspection {
    InspectInfo inspect;
    std::vector<InspectHousingInfo> housings;
    UserFieldValues values;
};

// What a round's save did: every inspection stored, or none, and then the index of the inspection
// whose statement failed (none when the failure came at the commit).
struct RoundSaveResult {
    bool stored = false;
    std::optional<std::size_t> failedAt;
};

// Stores the inspections of a round in one all-or-nothing command: the stores change and the
// inspections' event fires once, only after the commit.
RoundSaveResult StoreYardRound(const std::vector<RoundInspection>& inspections);
