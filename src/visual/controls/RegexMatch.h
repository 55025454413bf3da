// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

// True when the whole, non-empty subject matches the pattern (compiled without options, matched from
// offset 0). A pattern that does not compile gives false.
bool IsRegexMatch(const std::u16string& pattern, const std::u16string& subject);
