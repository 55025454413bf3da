// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <memory>
#include <string_view>
#include <vector>

// Texts that records mostly do not share (inspection notes), kept one after another in large blocks that
// never move: no string object, heap header or hash entry per text. A kept text stays until the arena goes,
// so a record that changes its text leaves the old one behind until the next load.
class CTextArena {
public:
    // The kept copy of text, valid as long as the arena; an empty text takes no room.
    std::u16string_view Keep(std::u16string_view text);
    void Clear();

private:
    static constexpr std::size_t kBlockChars = std::size_t{1} << 16;
    std::vector<std::unique_ptr<char16_t[]>> m_blocks; // the last one is being filled
    std::size_t m_used = kBlockChars;                  // characters used in the last block
};
