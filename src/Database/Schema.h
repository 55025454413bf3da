// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <string_view>

// The eleven journal tables in creation order. The definition texts are stored by SQLite in the
// file's catalogue, so they stay exactly as older files have them (tabs included).
namespace schema {

struct TableDefinition {
    std::u16string_view name;
    std::u16string_view definition;
};

extern const std::array<TableDefinition, 11> kTables;

// The definition text of a journal table; empty for an unknown name.
std::u16string_view DefinitionOf(std::u16string_view table);

} // namespace schema
