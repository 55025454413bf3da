// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "language/LanguageManager.h"

#include <initializer_list>
#include <string>

// The language text of id with each "%s" in turn replaced by the next of the values.
std::u16string FormatText(TextId id, std::initializer_list<std::u16string> values);
