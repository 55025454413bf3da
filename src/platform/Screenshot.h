#pragma once

#include <string>

namespace platform {

class Window;

// Renders the window and its children as they paint now and writes a PNG; false when it does not exist.
bool SaveScreenshot(Window& window, const std::string& pngPath);

} // namespace platform
