// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>
#include <string>

namespace platform {

// The per-user key-value store that stands for the registry: the file Velmor/Velmor.conf under the
// user's configuration folder, one group per key path ("Software\Velmor\MainSettings"), string values
// whose names are kept exactly and compared with case.

// The value of that exact name under the key; empty when the key or the value is missing.
std::u16string ReadRegistryValue(const std::u16string& valueName, const std::u16string& key);
// Sets the value, creating the key when needed. A failed write leaves the old value.
void WriteRegistryValue(const std::u16string& text, const std::u16string& key,
                        const std::u16string& valueName);

// Test hook: while it lives, the store is kept under the given folder instead of the user's
// configuration folder, so tests never touch the real settings.
class RegistryLocation {
public:
    explicit RegistryLocation(std::filesystem::path configFolder);
    ~RegistryLocation();
    RegistryLocation(const RegistryLocation&) = delete;
    RegistryLocation& operator=(const RegistryLocation&) = delete;

    // The file that holds the store now.
    static std::filesystem::path StoreFile();

private:
    std::filesystem::path m_previous;
};

} // namespace platform
