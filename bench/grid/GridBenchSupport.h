// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "grid/table/TableDrawer.h"

#include <string>
#include <vector>

// Shared pieces of the grid benchmarks: the processor-time clock, medians and a grid filled the way a
// view fills it.
namespace gridbench {

// Milliseconds of processor time of this process: the machine may be shared, and waiting for a core
// is not our cost.
double Now();
double MillisecondsSince(double start);
double Median(std::vector<double> values);

// Generated family names, the same for the same count.
std::vector<std::u16string> FamilyNames(int count);

// Builds the grid as a view does: Clear, columns, rows with one cell per column, then optionally the
// sort by the names. With one column the rows hold just the names; with five they look like the
// families table.
void Fill(CTableDrawer& drawer, const std::vector<std::u16string>& names, bool sort, int columnCount = 5);

} // namespace gridbench
