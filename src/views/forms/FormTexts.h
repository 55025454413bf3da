#pragma once

#include "language/LanguageManager.h"

#include <cstddef>
#include <string>

// A language text with "%s" replaced by the caption and "%d" by the number.
std::u16string FormatFormText(TextId id, const std::u16string& caption, std::size_t number);
// The caption of a list's choice that keeps a stored value the list does not offer.
std::u16string UnlistedChoiceText(int key);
// Whether the digits of a whole-number row read as a number a 64-bit column holds.
bool FitsWholeNumber(const std::u16string& value);
