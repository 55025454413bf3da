// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>

class IDatabase;

namespace migration {

// The version recorded in the file's version table, or none when the file records none. The table
// is created when missing, and seeded with "0.1.1" when it has no row, so that WriteVersion always
// has a row to update.
std::optional<std::u16string> ReadRecordedVersion(IDatabase& database);

void WriteVersion(IDatabase& database, const std::u16string& version);

} // namespace migration
