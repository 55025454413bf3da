// SPDX-License-Identifier: GPL-3.0-or-later
#include "journal/stores/TextArena.h"

#include <algorithm>

// Copies texts into large shared blocks, so that many short ones need few allocations. Blocks are
// not resized, so a returned view holds until Clear frees them all.
std::u16string_view CTextArena::Keep(std::u16string_view text) {
    if (text.empty())
        return {};
    char16_t* at = nullptr;
    if (text.size() > kBlockChars / 4) {
        // A long text gets a block of its own, before the one being filled.
        auto block = std::make_unique_for_overwrite<char16_t[]>(text.size());
        at = block.get();
        m_blocks.insert(m_blocks.empty() ? m_blocks.end() : std::prev(m_blocks.end()), std::move(block));
        // With only a long text's block present, marking it full makes the next short text open a
        // new block instead of writing into this one.
        if (m_blocks.size() == 1)
            m_used = kBlockChars;
    } else {
        if (kBlockChars - m_used < text.size()) {
            m_blocks.push_back(std::make_unique_for_overwrite<char16_t[]>(kBlockChars));
            m_used = 0;
        }
        at = m_blocks.back().get() + m_used;
        m_used += text.size();
    }
    std::copy(text.begin(), text.end(), at);
    return {at, text.size()};
}

void CTextArena::Clear() {
    m_blocks.clear();
    m_used = kBlockChars;
}
