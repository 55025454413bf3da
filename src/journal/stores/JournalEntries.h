// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "journal/stores/JournalEntry.h"

#include <cstddef>
#include <map>
#include <memory>
#include <vector>

// The inspections store's entries by journal id. A journal's ids are dense and start low, so such an id
// indexes blocks of entries that never move: a lookup is two indexings, an entry costs no node of its own,
// and a load grows without copying what it read. An id beyond the first million, or negative, goes to a
// map, so that scattered ids can never cost more than a block table of that size.
class CJournalEntries {
public:
    // The entry of id, or null when the store holds nothing under it.
    const JournalEntry* Find(int id) const;
    // The entry of id when it holds the inspection itself, not only per-housing rows; else null.
    const JournalEntry* FindInspection(int id) const;
    // The entry of id, empty when first asked for.
    JournalEntry& operator[](int id);
    void Erase(int id);
    void Clear();

private:
    static constexpr unsigned kBlockBits = 12;
    static constexpr std::size_t kBlockSize = std::size_t{1} << kBlockBits;
    static constexpr int kDenseIds = 1 << 20;
    static bool IsDense(int id) { return id >= 0 && id < kDenseIds; }
    JournalEntry* DenseSlot(int id) const;
    // The entry of id, or null when none was made for it.
    const JournalEntry* Slot(int id) const;

    std::vector<std::unique_ptr<JournalEntry[]>> m_blocks;
    std::map<int, JournalEntry> m_sparse;
};
