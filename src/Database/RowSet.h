// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <utility>
#include <vector>

// One result row: (column name, value text) pairs in statement order; SQL NULL reads as the empty text.
using RowData = std::vector<std::pair<std::u16string, std::u16string>>;
using RowSet = std::vector<RowData>;
