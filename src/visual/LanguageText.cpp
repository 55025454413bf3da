// SPDX-License-Identifier: GPL-3.0-or-later
#include "visual/LanguageText.h"

#include "language/LanguageManager.h"

// Asks the language manager anew on each call; nothing is cached here.
std::u16string LanguageText(std::uint32_t textId) {
    return GetLanguageManager()->GetText(textId);
}
