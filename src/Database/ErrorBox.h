// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

// Where the connection reports a failure: Velmor shows a message box with an OK button,
// Dorvane writes to standard error. Each program links exactly one definition.
void ShowDatabaseError(const std::u16string& text);
