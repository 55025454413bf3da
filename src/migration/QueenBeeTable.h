// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class IDatabase;

namespace migration {

// Gives queen_bee Dorvane's definition text. The rows of an older table are carried over column by
// column where the names agree; a name or date the older row lacks becomes the empty text, since the
// new table refuses NULL there and no queen bee may be lost.
void ReplaceQueenBeeTable(IDatabase& database);

} // namespace migration
