// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class IDatabase;

namespace migration {

// From 0.1.1: families and queen_bee get Dorvane's definition texts, keeping their rows.
void UpgradeTo020(IDatabase& database);

} // namespace migration
