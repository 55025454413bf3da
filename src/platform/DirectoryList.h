// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace platform {

// Names of the entries of a folder that match a wildcard pattern ("*.*", "*.lng"; '*' and '?'),
// as the directory listing returns them. A missing folder gives an empty list.
std::vector<std::u16string> ListDirectory(const std::filesystem::path& folder, const std::u16string& pattern);

} // namespace platform
