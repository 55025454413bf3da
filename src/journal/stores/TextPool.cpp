// SPDX-License-Identifier: GPL-3.0-or-later
#include "journal/stores/TextPool.h"

// Searches by view first, so a repeated text builds no string; rehashing leaves element pointers
// valid.
const std::u16string* CTextPool::Intern(std::u16string_view text) {
    if (const auto found = m_texts.find(text); found != m_texts.end())
        return &*found;
    return &*m_texts.emplace(text).first;
}
