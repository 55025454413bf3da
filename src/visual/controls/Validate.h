// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/Base.h"

#include <string>

// A character-time check of an edit field's candidate text.
class IValidate : public IBase {
public:
    // partial: the text is still being typed, so only what can no longer be mended is refused.
    virtual bool Check(const std::u16string& candidate, bool partial) = 0;
};
