// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string_view>

class IDatabase;

namespace migration {

// The housing type id that 0.3.0 adds; the types from it up move one place to make room.
inline constexpr std::int64_t kNewHousingType = 7;

// The ids the per-number statements "UPDATE t SET c=k+1 WHERE c=k", for k from highest down to 7,
// would move, each moved one place up; the rows end exactly as those statements leave them, while
// only ids that exist cost a statement, so a gap up to a large id costs nothing.
//
// type_housing runs the same statements, from the top down, for its ids that exist: its ids are
// unique, and each one's place above is free by then. housings, which only refers to types, moves
// every reference in one pass.
//
// Raises UpgradeRefused when an id to move is the largest a file can hold.
void ShiftHousingTypes(IDatabase& database, std::int64_t highest);
void ShiftHousingReferences(IDatabase& database, std::int64_t highest);

} // namespace migration
