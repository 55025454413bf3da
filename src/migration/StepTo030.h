// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class IDatabase;

namespace migration {

// From 0.2.0: inspect gains name_housing, and housing type 7 is made free and added unnamed, the
// types from 7 up moving one place with their housings.
void UpgradeTo030(IDatabase& database);

} // namespace migration
