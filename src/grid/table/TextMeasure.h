// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/Font.h"
#include "platform/Geometry.h"

#include <string_view>

// Width and height of a text split into lines at "\n", in a font. With widthLimit <= 0 the width is
// the widest line (never less than the limit) and the height the sum of the line heights. With a
// positive limit the width is the limit and each line is wrapped at spaces, a word going to a new
// line when it no longer fits after the words before it.
platform::Size MeasureText(std::u16string_view text, int widthLimit, const platform::Font& font);
