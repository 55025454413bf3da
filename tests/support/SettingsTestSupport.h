// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "TempWorkDir.h"
#include "platform/Registry.h"

#include <filesystem>
#include <string>

// A fresh working directory with the settings store kept inside it, so no test touches the real
// user's configuration.
class SettingsSandbox {
public:
    SettingsSandbox() : m_registry(m_workDir.Path() / "config") {}

    const std::filesystem::path& Path() const { return m_workDir.Path(); }

    // Writes Lang/<name>.lng with the given UTF-8 content.
    std::filesystem::path WriteLanguage(const std::string& fileName, const std::string& content) const {
        std::filesystem::create_directories(Path() / "Lang");
        const std::filesystem::path file = Path() / "Lang" / std::filesystem::u8path(fileName);
        WriteFileBytes(file, content);
        return file;
    }

private:
    TempWorkDir m_workDir;
    platform::RegistryLocation m_registry;
};
