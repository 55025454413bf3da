// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <map>
#include <string>
#include <string_view>

// User-field name to value text, ordered by name.
using UserFieldValues = std::map<std::u16string, std::u16string>;

// Kinds of record user fields belong to (the itable code).
enum UserFieldTable : int { USER_FIELDS_POINT = 1, USER_FIELDS_FAMILY = 2, USER_FIELDS_INSPECTION = 3 };

// Base of operation records, which are never read from result rows.
struct InputRecord {
    void Assign(std::u16string_view, const std::u16string&) {}
};
