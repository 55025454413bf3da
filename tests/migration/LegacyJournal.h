// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string_view>

class IDatabase;

// Journals as the older versions of Velmor left them, and as the current one writes them, for the
// upgrade's tests and benchmark. Tables only: each caller fills in the rows it needs.
namespace legacy {

// 0.1.1: no version table, families without AUTOINCREMENT, an older queen_bee table, and inspect
// without name_housing.
void CreateTables011(IDatabase& database);

// 0.2.0: version table at "0.2.0", families as Dorvane writes it, inspect without
// name_housing.
void CreateTables020(IDatabase& database);

// The current Velmor: the eleven tables with their definition texts, no version table.
void CreateCurrentTables(IDatabase& database);

// Housing types 0 to count - 1, named after their ids.
void AddHousingTypes(IDatabase& database, int count);

// The texts of the older tables, to check that the upgrade wrote new ones.
extern const std::u16string_view kFamilies011;
extern const std::u16string_view kQueenBee011;
extern const std::u16string_view kInspect020;

} // namespace legacy
