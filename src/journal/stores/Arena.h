// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <algorithm>
#include <cstddef>
#include <memory>
#include <span>
#include <vector>

// Runs of items that records hold by span (notes, hive rows), kept one after another in large blocks that
// never move: no object, heap header or hash entry per run. What is kept stays until the arena goes, so a
// record that changes leaves its old run behind until the next load.
template <class T, std::size_t BlockItems> class TArena {
public:
    // The kept copy of items, valid as long as the arena; an empty run takes no room.
    std::span<const T> Keep(std::span<const T> items) {
        if (items.empty())
            return {};
        T* at = Place(items.size());
        std::copy(items.begin(), items.end(), at);
        return {at, items.size()};
    }

    // kept with item after it: in place when kept ends where the arena goes on, else kept again whole (a
    // load whose rows of one record come together copies nothing).
    std::span<const T> Append(std::span<const T> kept, const T& item) {
        if (!kept.empty() && m_used < BlockItems &&
            kept.data() + kept.size() == m_blocks.back().get() + m_used) {
            m_blocks.back()[m_used++] = item;
            return {kept.data(), kept.size() + 1};
        }
        T* at = Place(kept.size() + 1);
        std::copy(kept.begin(), kept.end(), at);
        at[kept.size()] = item;
        return {at, kept.size() + 1};
    }

    void Clear() {
        m_blocks.clear();
        m_used = BlockItems;
    }

private:
    // Room for count items: a long run gets a block of its own, before the one being filled.
    T* Place(std::size_t count) {
        if (count > BlockItems / 4) {
            auto block = std::make_unique_for_overwrite<T[]>(count);
            T* at = block.get();
            m_blocks.insert(m_blocks.empty() ? m_blocks.end() : std::prev(m_blocks.end()), std::move(block));
            if (m_blocks.size() == 1)
                m_used = BlockItems;
            return at;
        }
        if (BlockItems - m_used < count) {
            m_blocks.push_back(std::make_unique_for_overwrite<T[]>(BlockItems));
            m_used = 0;
        }
        T* at = m_blocks.back().get() + m_used;
        m_used += count;
        return at;
    }

    std::vector<std::unique_ptr<T[]>> m_blocks; // the last one is being filled
    std::size_t m_used = BlockItems;            // items used in the last block
};
