// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <utility>
#include <vector>

// Display name to number; names compared without regard to case, the first of equal names kept,
// 0 for a name not held.
class TypeMap {
public:
    void Insert(const std::u16string& name, int number);
    int NumberOf(const std::u16string& name) const;
    void Clear() { m_entries.clear(); }

private:
    std::vector<std::pair<std::u16string, int>> m_entries;
};
