// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

// The names of one first-character list of the queen bee store, sorted, for the search as the user types:
// the longest common prefix with the typed text is found next to where the text would sort, and the
// earliest listed among the names sharing it through a minimum tree over list positions, so that a search
// neither walks nor copies the list.
class CPrefixIndex {
public:
    // names[i] is the name of the i-th id of the list; the pointers must outlive the index.
    CPrefixIndex(const std::vector<int>& ids, const std::vector<const std::u16string*>& names);

    // The id whose name shares the longest prefix with text (which begins with the list's character),
    // the earliest listed among equals.
    int Find(const std::u16string& text) const;

private:
    struct Name {
        const std::u16string* text;
        int position; // in the list
    };
    // The earliest list position among the sorted names [from, to).
    int EarliestIn(std::size_t from, std::size_t to) const;

    std::vector<int> m_ids;      // by list position
    std::vector<Name> m_sorted;  // by name, then list position
    std::vector<int> m_earliest; // minimum tree over m_sorted's positions, leaves from m_leaves
    std::size_t m_leaves = 1;
};
