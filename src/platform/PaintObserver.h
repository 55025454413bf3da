// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>

namespace platform {

class Window;

// Test and benchmark hook: while an observer exists, it hears of every paint of a program window
// (screenshots included), after the window painted. The latest observer hears; the one before it
// hears again when it ends.
class PaintObserver {
public:
    explicit PaintObserver(std::function<void(Window&)> painted);
    ~PaintObserver();
    PaintObserver(const PaintObserver&) = delete;
    PaintObserver& operator=(const PaintObserver&) = delete;

    // Used by the platform after a window painted.
    static void Painted(Window& window);

private:
    std::function<void(Window&)> m_painted;
    PaintObserver* m_previous;
};

} // namespace platform
