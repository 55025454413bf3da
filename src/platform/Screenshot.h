#pragma once

#include "platform/Bitmap.h"

#include <string>

namespace platform {

class Window;

// The window and its children as they paint now; a null bitmap when it does not exist.
Bitmap RenderWindow(Window& window);

// Renders the window and its children as they paint now and writes a PNG; false when it does not exist.
bool SaveScreenshot(Window& window, const std::string& pngPath);

} // namespace platform
