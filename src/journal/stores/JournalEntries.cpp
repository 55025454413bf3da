// SPDX-License-Identifier: GPL-3.0-or-later
#include "journal/stores/JournalEntries.h"

namespace {
// Finds entries by id in one of two places: ids from 0 to 1048575 in blocks of 4096, the rest in a
// map. Lookups go through Slot, which also returns entries that were made or reset but hold
// nothing; Find and FindInspection filter those out. Reading allocates nothing, while operator[]
// makes the block or map node it needs.
bool Holds(const JournalEntry& entry) {
    return entry.present || !entry.housings.empty();
}
} // namespace

JournalEntry* CJournalEntries::DenseSlot(int id) const {
    const auto index = static_cast<std::size_t>(id);
    const std::size_t block = index >> kBlockBits;
    if (block >= m_blocks.size() || !m_blocks[block])
        return nullptr;
    // Id 5000 lies in block 1 at position 904, as 5000 - 4096 = 904.
    return &m_blocks[block][index & (kBlockSize - 1)];
}

const JournalEntry* CJournalEntries::Slot(int id) const {
    if (IsDense(id))
        return DenseSlot(id);
    const auto found = m_sparse.find(id);
    return found != m_sparse.end() ? &found->second : nullptr;
}

const JournalEntry* CJournalEntries::Find(int id) const {
    const JournalEntry* entry = Slot(id);
    return entry && Holds(*entry) ? entry : nullptr;
}

const JournalEntry* CJournalEntries::FindInspection(int id) const {
    const JournalEntry* entry = Slot(id);
    return entry && entry->present ? entry : nullptr;
}

JournalEntry& CJournalEntries::operator[](int id) {
    if (!IsDense(id))
        return m_sparse[id];
    const auto index = static_cast<std::size_t>(id);
    const std::size_t block = index >> kBlockBits;
    if (block >= m_blocks.size())
        m_blocks.resize(block + 1);
    if (!m_blocks[block])
        m_blocks[block] = std::make_unique<JournalEntry[]>(kBlockSize);
    return m_blocks[block][index & (kBlockSize - 1)];
}

// A dense entry is reset in place, since its block is shared with 4095 neighbours.
void CJournalEntries::Erase(int id) {
    if (!IsDense(id))
        m_sparse.erase(id);
    else if (JournalEntry* entry = DenseSlot(id))
        *entry = JournalEntry{};
}

void CJournalEntries::Clear() {
    m_blocks.clear();
    m_sparse.clear();
}
