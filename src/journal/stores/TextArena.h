// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "journal/stores/Arena.h"

#include <string_view>

// Texts that records mostly do not share (inspection notes), kept in an arena.
class CTextArena {
public:
    // The kept copy of text, valid as long as the arena; an empty text takes no room.
    std::u16string_view Keep(std::u16string_view text) {
        const std::span<const char16_t> kept = m_chars.Keep(text);
        return {kept.data(), kept.size()};
    }
    void Clear() { m_chars.Clear(); }

private:
    TArena<char16_t, std::size_t{1} << 16> m_chars;
};
