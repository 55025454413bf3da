// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "grid/editor/EditDraw.h"

#include <cstdint>
#include <string>

// Measures characters in the system font, as the text editors lay them out.
CharMeasure SystemCharMeasure();
// Height of one line of the system font.
int SystemLineHeight();
