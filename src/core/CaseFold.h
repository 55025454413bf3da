// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

// Lower case of the letters the program's names use (Latin, Latin-1, Greek, Cyrillic), for comparing
// names without regard to case.
std::u16string FoldCase(const std::u16string& text);
char16_t FoldCaseChar(char16_t c);
bool EqualNoCase(const std::u16string& a, const std::u16string& b);
