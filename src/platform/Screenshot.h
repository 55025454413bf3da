// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/Bitmap.h"

#include <string>

namespace platform {

class DatePicker;
class Window;

// The window and its children as they paint now; a null bitmap when it does not exist.
Bitmap RenderWindow(Window& window);

// Renders the window and its children as they paint now and writes a PNG; false when it does not exist.
bool SaveScreenshot(Window& window, const std::string& pngPath);

// The calendar a date picker drops down, as it would show now; a null bitmap when the picker does not
// exist.
Bitmap RenderDropDownCalendar(DatePicker& picker);

} // namespace platform
