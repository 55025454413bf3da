// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>

namespace platform {

// Reads one value of an initialisation file, as the profile-string reader does: sections and keys
// matched without regard to case, blanks around key and value dropped, the value cut to maxChars
// characters. The file is UTF-16LE when it starts with FF FE, otherwise UTF-8. A missing file,
// section or key gives the empty text.
std::u16string ReadIniString(const std::filesystem::path& file, const std::u16string& section,
                             const std::u16string& key, std::size_t maxChars);

} // namespace platform
