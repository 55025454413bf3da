// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "print/PagedDocument.h"

#include <memory>

// The yard sheet of a point, to take to the hives: one row per family with the figures of its last
// inspection, then an empty box for each inspection field the inspections table shows (its user
// fields too), tall enough to write in by pen. On its side, for the many boxes.
std::unique_ptr<CPagedDocument> MakeYardSheet(int id_point);
