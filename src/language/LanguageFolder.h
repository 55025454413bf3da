// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>

// The folder the language files are read from: Lang/ of the working directory when it exists (kept
// relative, so lookups follow the working directory), else the folder installed with the program
// (<prefix>/share/velmor/Lang beside the executable's bin/), else the source tree's Lang/ of a build.
std::filesystem::path FindLanguageFolder();
