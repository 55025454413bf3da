// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <stdexcept>
#include <string>

namespace migration {

// A journal the upgrade cannot carry to the current version without losing or bending data. The
// text gives the reason in the user's words; the run is rolled back like any failed statement.
class UpgradeRefused : public std::runtime_error {
public:
    explicit UpgradeRefused(const std::string& reason) : std::runtime_error(reason) {}
};

} // namespace migration
