// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <string>
#include <string_view>

// The tables the upgrade touches and the definition texts Dorvane writes. They differ from Velmor's
// in spacing (and families in one clause) but declare the same columns; SQLite keeps them verbatim.
namespace migration {

inline constexpr std::u16string_view kVersionTable = u"version_db";
inline constexpr std::u16string_view kFamiliesTable = u"families";
inline constexpr std::u16string_view kQueenBeeTable = u"queen_bee";
inline constexpr std::u16string_view kInspectTable = u"inspect";
inline constexpr std::u16string_view kHousingTypeTable = u"type_housing";
inline constexpr std::u16string_view kHousingsTable = u"housings";

extern const std::u16string_view kFamiliesDefinition;
extern const std::u16string_view kQueenBeeDefinition;
extern const std::u16string_view kInspectDefinition;

// The columns of Dorvane's queen_bee table; required ones refuse NULL and are not filled in by SQLite.
struct QueenBeeColumn {
    std::u16string_view name;
    bool required;
};
extern const std::array<QueenBeeColumn, 9> kQueenBeeColumns;

// "CREATE TABLE IF NOT EXISTS " followed by the name and the definition text.
std::u16string CreateTableText(std::u16string_view table, std::u16string_view definition);

} // namespace migration
