// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>
#include <string>

// Where a test writes a screenshot to look at: screenshots/ of the build folder, never the source
// tree (scripts/refresh-screenshots.sh copies the ones the docs show).
inline std::string ScreenshotPath(const std::string& name) {
    const std::filesystem::path folder = std::filesystem::path(VELMOR_BINARY_DIR) / "screenshots";
    std::filesystem::create_directories(folder);
    return (folder / name).string();
}
