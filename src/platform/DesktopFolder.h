// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>

namespace platform {

// Shows the folder in the desktop's file manager; false when the desktop refuses. Under a DialogScript
// the folder is recorded instead.
bool OpenFolder(const std::filesystem::path& folder);

} // namespace platform
