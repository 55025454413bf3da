// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace platform {

// From now on a request to end the process (SIGTERM, as a session's logout or `kill` sends it, SIGINT
// from a terminal's Ctrl+C, SIGHUP when the terminal goes) ends the message loop as Quit(0) does, so
// the program shuts down in order. A second request of the same kind ends the process at once.
// Needs the application object.
void QuitOnTerminationRequest();

// True once such a request came; a loop started afterwards ends at once.
bool TerminationRequested();

} // namespace platform
