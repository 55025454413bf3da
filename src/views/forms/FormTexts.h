#pragma once

#include "language/LanguageManager.h"

#include <cstddef>
#include <string>

// A language text with "%s" replaced by the caption and "%d" by the number.
std::u16string FormatFormText(TextId id, const std::u16string& caption, std::size_t number);
// Whether the digits of a whole-number row read as a number a 64-bit column holds.
bool FitsWholeNumber(const std::u16string& value);
