// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string>

// Reads day, month and year from the first ten characters of "dd.mm.yyyy[ ...]" and gives local
// midnight of that day; 0 when the text is malformed.
std::int64_t ParseDate(const std::u16string& value);

// "%d.%m.%Y" of local time: how dates are shown.
std::u16string FormatDate(std::int64_t seconds);
