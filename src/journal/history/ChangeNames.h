// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Database/changes/RowImages.h"

#include <cstddef>
#include <string>

// The row change that names a whole command's changes: the first change of the table that matters most to
// a beekeeper (apiaries, colonies, queens, inspections, hives, types, columns, then the rows that belong to
// those), and how many changes of that table and kind the command made.
struct NamingChange {
    std::size_t index = 0;
    std::size_t count = 0;
};
NamingChange FindNamingChange(const CRowImages& rows);

// "delete colony Birch", "add inspection of 01.05.2024 and 11 more", in the current language; empty when the
// changes hold no row.
std::u16string NameOfChange(const CRowImages& rows, NamingChange naming);

// The record a row change touched: "colony Birch".
std::u16string NameOfRecord(const CRowImages& rows, std::size_t index);
