// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string>

// The language text of an id in the current language; empty when the language files lack it.
std::u16string LanguageText(std::uint32_t textId);
