// SPDX-License-Identifier: GPL-3.0-or-later
#include "journal/stores/JournalEntries.h"

#include <cstdint>

namespace {
// Negative ids come after every positive one.
std::size_t IndexOf(int id) {
    return static_cast<std::uint32_t>(id);
}

bool Holds(const JournalEntry& entry) {
    return entry.present || !entry.housings.empty();
}
} // namespace

JournalEntry* CJournalEntries::Slot(int id) const {
    const std::size_t index = IndexOf(id);
    const std::size_t block = index >> kBlockBits;
    if (block >= m_blocks.size() || !m_blocks[block])
        return nullptr;
    return &m_blocks[block][index & (kBlockSize - 1)];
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
    const std::size_t index = IndexOf(id);
    const std::size_t block = index >> kBlockBits;
    if (block >= m_blocks.size())
        m_blocks.resize(block + 1);
    if (!m_blocks[block])
        m_blocks[block] = std::make_unique<JournalEntry[]>(kBlockSize);
    return m_blocks[block][index & (kBlockSize - 1)];
}

void CJournalEntries::Erase(int id) {
    if (JournalEntry* entry = Slot(id))
        *entry = JournalEntry{};
}

void CJournalEntries::Clear() {
    m_blocks.clear();
}
