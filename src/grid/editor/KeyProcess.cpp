// SPDX-License-Identifier: GPL-3.0-or-later
#include "grid/editor/KeyProcess.h"

// A handler that overrides nothing refuses every key.
bool CKeyProcess::Accepts(int, int, char16_t) {
    return false;
}

bool CKeyProcess::Process() {
    return false;
}
