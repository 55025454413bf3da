// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <unordered_set>

// Texts that many records repeat (housing names, notes), each kept once. A record holds a pointer to its
// pooled text, valid as long as the pool; texts are never removed, so one a record stopped using stays
// until the pool goes.
class CTextPool {
public:
    const std::u16string* Intern(std::u16string_view text);

private:
    struct Hash {
        using is_transparent = void;
        std::size_t operator()(std::u16string_view text) const noexcept {
            return std::hash<std::u16string_view>{}(text);
        }
    };
    std::unordered_set<std::u16string, Hash, std::equal_to<>> m_texts;
};
