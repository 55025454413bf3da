// SPDX-License-Identifier: GPL-3.0-or-later
#include "visual/Style.h"

#include "visual/LanguageText.h"

// Looks up the text anew on each GetText call; Release deletes the object, so it must come from
// new.
void CStyle::Release() {
    delete this;
}

std::u16string CStyle::GetText() {
    return LanguageText(m_textId);
}
