// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "language/LanguageManager.h"

#include <cstdint>
#include <initializer_list>
#include <string>

// A language text with "%s" replaced by the caption and each "%d" in turn by the next number.
std::u16string FormatFormText(TextId id, const std::u16string& caption,
                              std::initializer_list<std::int64_t> numbers);
// The caption of a list's choice that keeps a stored value the list does not offer.
std::u16string UnlistedChoiceText(int key);
