// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>

// Resident memory of this process, from /proc/self/status, in bytes.
std::size_t ResidentBytes();
// The resident high-water mark since the last ResetPeak.
std::size_t PeakResidentBytes();
void ResetPeak();
// Gives freed heap back to the system, so that resident memory shows what is still in use.
void TrimHeap();
