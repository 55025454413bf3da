// SPDX-License-Identifier: GPL-3.0-or-later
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
// Two clicks close enough in time to make a double click.
void DoubleClick(platform::Window& window, Point p);
void Wheel(platform::Window& window, Point p, int delta);
// A key press and release on the window with the focus; character is what the key types (0 for none).
void Key(int virtualKey, char16_t character = 0, unsigned modifiers = 0);
// Types each character of the text as a key press on the focused window.
void Type(const std::u16string& text);
// Lets the queued messages, timers and paints arrive.
void Pump();
// Has every shown top-level window paint and take the focus in turn, as the window system has them do
// when a window above them goes; returns how many there are. The events arrive with Pump.
int ExposeShownWindows();
// Lets messages, timers and paints arrive until the condition holds, for at most the deadline; returns
// whether it holds.
bool PumpUntil(const std::function<bool()>& condition, int deadlineMilliseconds = 5000);
// Lets every timer that falls due within the given time tick: returns once a timer started now for that
// time has fired, which the toolkit does after the timers due before it, however slow the machine.
void PumpTimersDue(int milliseconds);
// Runs the event loop for the time as the program's message loop runs it: asleep while nothing is due.
void RunEventLoopFor(int milliseconds);
// Text carets stop blinking: a window at rest then paints nothing at all, and screenshots show the
// caret alike every time.
void SteadyCarets();

} // namespace platform::test
