// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <memory>

namespace platform {

// The toolkit's application object and its message loop. One exists per process.
class Application {
public:
    Application(int& argc, char** argv);
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    // Runs the message loop until Quit is called (or a termination request, see TerminationRequest.h).
    static int Run();
    static void Quit(int code = 0);
    // Handles pending events without waiting; tests use it to let queued messages arrive.
    static void ProcessEvents();

private:
    struct Impl;
    std::unique_ptr<Impl> m_impl;
};

// Has the application created next draw off-screen, so work without a display (the command line's
// exports) runs where no display is.
void UseOffscreenDisplay();

} // namespace platform
