// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <vector>

class CTableDrawer;
class CTableHeader;

// Fills a table as a view refills it: five columns of generated families (one of each column type),
// the rows, then a sort by the first column (512). Returns the columns, left to right.
std::vector<CTableHeader*> FillFamilies(CTableDrawer& drawer, int rowCount);
