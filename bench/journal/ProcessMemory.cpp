// SPDX-License-Identifier: GPL-3.0-or-later
#include "ProcessMemory.h"

#include <fstream>
#include <malloc.h>
#include <string>

namespace {
// Picks one field out of the process's status text and turns its kilobytes into bytes: a value of
// 2048 kB gives 2097152, since stoul skips the leading blanks and stops at the unit. A field that
// is not found gives 0.
std::size_t StatusKilobytes(const std::string& field) {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind(field + ":", 0) == 0)
            return std::stoul(line.substr(field.size() + 1)) * 1024;
    }
    return 0;
}
} // namespace

std::size_t ResidentBytes() {
    return StatusKilobytes("VmRSS");
}
std::size_t PeakResidentBytes() {
    return StatusKilobytes("VmHWM");
}

// Call this before the work to be measured, as PeakResidentBytes otherwise still reports earlier
// peaks.
void ResetPeak() {
    std::ofstream clear("/proc/self/clear_refs");
    clear << "5"; // resets the high-water mark to the current resident size
}

void TrimHeap() {
    malloc_trim(0);
}
