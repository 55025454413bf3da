#pragma once

#include "platform/Geometry.h"

#include <functional>
#include <string>

// Test support: real input events delivered to the program's windows through the toolkit, as a user
// would produce them. Points are in the window's client coordinates.
namespace platform {
class Window;
}

namespace platform::test {

void MouseMove(platform::Window& window, Point p);
void MouseDown(platform::Window& window, Point p);
void MouseUp(platform::Window& window, Point p);
void RightDown(platform::Window& window, Point p);
void RightUp(platform::Window& window, Point p);
void Click(platform::Window& window, Point p);
void Wheel(platform::Window& window, Point p, int delta);
// A key press and release on the window with the focus; character is what the key types (0 for none).
void Key(int virtualKey, char16_t character = 0, unsigned modifiers = 0);
// Types each character of the text as a key press on the focused window.
void Type(const std::u16string& text);
// Lets queued messages, timers and paints arrive; waits at least the given milliseconds.
void Pump(int milliseconds = 0);
// Lets messages, timers and paints arrive until done() holds or the deadline passes; answers done().
bool PumpUntil(const std::function<bool()>& done, int deadlineMilliseconds = 5000);

} // namespace platform::test
