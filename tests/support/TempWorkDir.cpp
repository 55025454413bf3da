// SPDX-License-Identifier: GPL-3.0-or-later
#include "TempWorkDir.h"

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <stdexcept>

// Moves the whole process into a new temporary folder and back again, so two of these objects must
// end in reverse order of creation.
TempWorkDir::TempWorkDir() : m_previous(std::filesystem::current_path()) {
    std::string pattern = (std::filesystem::temp_directory_path() / "velmor-test-XXXXXX").string();
    // mkdtemp writes the final name over the X characters, hence the mutable string.
    if (!mkdtemp(pattern.data()))
        throw std::runtime_error("mkdtemp failed");
    m_path = pattern;
    std::filesystem::current_path(m_path);
}

TempWorkDir::~TempWorkDir() {
    // The error_code overloads report failures without throwing out of the destructor.
    std::error_code ignored;
    std::filesystem::current_path(m_previous, ignored);
    // A folder stripped of its permissions could not be emptied.
    std::filesystem::permissions(m_path, std::filesystem::perms::owner_all, ignored);
    std::filesystem::remove_all(m_path, ignored);
}

std::string ReadFileBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteFileBytes(const std::filesystem::path& file, const std::string& bytes) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << bytes;
}
