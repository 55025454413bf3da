// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace platform {

// Whether a UTF-16 code unit is a letter of any script.
bool IsLetter(char16_t c);

} // namespace platform
