// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/store/TypeMap.h"

#include "core/CaseFold.h"

#include <algorithm>

// Maps names to numbers with a linear search over case-folded names. Both methods fold the name
// first, so after inserting "Mass" with 1 and then "MASS" with 2, either spelling gives 1.
void TypeMap::Insert(const std::u16string& name, int number) {
    const std::u16string folded = FoldCase(name);
    const bool held = std::any_of(m_entries.begin(), m_entries.end(),
                                  [&](const auto& entry) { return entry.first == folded; });
    if (!held)
        m_entries.emplace_back(folded, number);
}

int TypeMap::NumberOf(const std::u16string& name) const {
    const std::u16string folded = FoldCase(name);
    const auto found = std::find_if(m_entries.begin(), m_entries.end(),
                                    [&](const auto& entry) { return entry.first == folded; });
    return found == m_entries.end() ? 0 : found->second;
}
