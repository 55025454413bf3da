// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string_view>

// Small scans of text used by the rows and the number editors.

// Number of lines of a text split at "\n".
int CountLines(std::u16string_view text);

bool IsDigit(char16_t c);
// Whether a text of digits is empty or zeros only, so that it reads as the number 0.
bool ReadsAsZero(std::u16string_view digits);
// How many leading zeros of a number's text say nothing: all of them but one that stands alone or
// before the point ("007" 2, "00.5" 1, "0" 0).
int NeedlessLeadingZeros(std::u16string_view number);
