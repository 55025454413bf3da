// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The exit code of a start that did not come about: the journal is open in another Velmor or cannot be
// used, or start-up failed.
inline constexpr int kExitStartRefused = 1;

// Runs Velmor in the toolkit application that exists: start-up and the message loop under the crash
// guard, then the release of the application and the singletons (the journal's claim with them).
// Returns the exit code.
int RunVelmor();
