// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstdint>
#include <limits>
#include <string_view>

// The program keeps a journal's ids (keys, the ids rows refer to, record numbers and type ids) as ints.
// A journal that holds one beyond them is refused at start, and no new one is given beyond them: read
// into an int, two ids would become one.
inline constexpr std::int64_t kLowestId = std::numeric_limits<int>::min();
inline constexpr std::int64_t kHighestId = std::numeric_limits<int>::max();

inline constexpr bool IsKeptId(std::int64_t id) {
    return id >= kLowestId && id <= kHighestId;
}

struct IdColumn {
    std::u16string_view table;
    std::u16string_view column;
};

// Every column the stores read as an id. An inspection's housing comes through the join with housings, whose
// key is here: a reference to no housing reads as 0.
// clang-format off
inline constexpr std::array<IdColumn, 19> kIdColumns = {{
    {u"points", u"id_point"},
    {u"points", u"id_record"},
    {u"families", u"id_family"},
    {u"families", u"id_point"},
    {u"families", u"id_record"},
    {u"journal", u"id_journal"},
    {u"journal", u"id_family"},
    {u"journal", u"id_record"},
    {u"inspect", u"id_journal"},
    {u"housings", u"id_housing"},
    {u"housings", u"id_family"},
    {u"housings", u"type_housing"},
    {u"housings", u"type_frame"},
    {u"queen_bee", u"id_queen_bee"},
    {u"queen_bee", u"id_family"},
    {u"queen_bee", u"id_parent_queen_bee"},
    {u"type_housing", u"id_type"},
    {u"type_frame", u"id_type"},
    {u"field_values", u"id_record"},
}};
// clang-format on
