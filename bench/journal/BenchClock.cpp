// SPDX-License-Identifier: GPL-3.0-or-later
#include "BenchClock.h"

#include <algorithm>
#include <sys/resource.h>
#include <time.h>

namespace {
// Turns two readings of a running clock into elapsed wall and processor seconds, and picks the
// median of a list. CpuNow returns a running total, so a Timer keeps the total from its
// construction and subtracts it later.
double CpuNow(Timer::Whose whose) {
    if (whose == Timer::Process) {
        timespec now{};
        clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
        return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
    }
    rusage usage{};
    // A child's time enters this total only once it has ended and been waited for.
    getrusage(RUSAGE_CHILDREN, &usage);
    const auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + t.tv_usec * 1e-6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}
} // namespace

Timer::Timer(Whose whose) : m_whose(whose), m_wall(std::chrono::steady_clock::now()), m_cpu(CpuNow(whose)) {}

double Timer::WallSeconds() const {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - m_wall).count();
}

double Timer::CpuSeconds() const {
    return CpuNow(m_whose) - m_cpu;
}

// Sorts its own copy. The list must not be empty; an even count gives the upper middle: 1, 2, 3, 4
// gives 3.
double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}
