// SPDX-License-Identifier: GPL-3.0-or-later
#include "journal/stores/PrefixIndex.h"

#include <algorithm>
#include <climits>
#include <string_view>

namespace {
// How many code units text and name share from the start, counting the first as shared (the list is that
// of text's first character), up to the shorter length.
std::size_t CommonLength(const std::u16string& text, const std::u16string& name) {
    const std::size_t limit = std::min(text.size(), name.size());
    std::size_t common = 1;
    while (common < limit && text[common] == name[common])
        ++common;
    return common;
}
} // namespace

CPrefixIndex::CPrefixIndex(const std::vector<int>& ids, const std::vector<const std::u16string*>& names)
    : m_ids(ids) {
    m_sorted.reserve(ids.size());
    for (std::size_t i = 0; i < names.size(); ++i)
        m_sorted.push_back({names[i], static_cast<int>(i)});
    std::sort(m_sorted.begin(), m_sorted.end(), [](const Name& a, const Name& b) {
        return *a.text != *b.text ? *a.text < *b.text : a.position < b.position;
    });
    while (m_leaves < m_sorted.size())
        m_leaves *= 2;
    m_earliest.assign(2 * m_leaves, INT_MAX);
    for (std::size_t i = 0; i < m_sorted.size(); ++i)
        m_earliest[m_leaves + i] = m_sorted[i].position;
    for (std::size_t node = m_leaves - 1; node > 0; --node)
        m_earliest[node] = std::min(m_earliest[2 * node], m_earliest[2 * node + 1]);
}

int CPrefixIndex::EarliestIn(std::size_t from, std::size_t to) const {
    int earliest = INT_MAX;
    for (from += m_leaves, to += m_leaves; from < to; from /= 2, to /= 2) {
        if (from % 2 == 1)
            earliest = std::min(earliest, m_earliest[from++]);
        if (to % 2 == 1)
            earliest = std::min(earliest, m_earliest[--to]);
    }
    return earliest;
}

int CPrefixIndex::Find(const std::u16string& text) const {
    if (m_sorted.empty())
        return 0;
    // In code-unit order, the longest common prefix with text is that of a neighbour of text's place.
    const auto place =
        std::lower_bound(m_sorted.begin(), m_sorted.end(), text,
                         [](const Name& name, const std::u16string& t) { return *name.text < t; });
    std::size_t longest = 1;
    if (place != m_sorted.end())
        longest = std::max(longest, CommonLength(text, *place->text));
    if (place != m_sorted.begin())
        longest = std::max(longest, CommonLength(text, *std::prev(place)->text));
    // The names sharing that much lie together from where the shared prefix would sort: all of the list
    // when only the first character is shared.
    auto from = m_sorted.begin(), to = m_sorted.end();
    if (longest > 1) {
        const std::u16string prefix = text.substr(0, longest);
        from = std::lower_bound(m_sorted.begin(), m_sorted.end(), prefix,
                                [](const Name& name, const std::u16string& p) { return *name.text < p; });
        to = std::partition_point(from, m_sorted.end(), [&](const Name& name) {
            return std::u16string_view(*name.text).starts_with(prefix);
        });
    }
    return m_ids[static_cast<std::size_t>(EarliestIn(static_cast<std::size_t>(from - m_sorted.begin()),
                                                     static_cast<std::size_t>(to - m_sorted.begin())))];
}
