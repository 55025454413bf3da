// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <functional>

// The instant of now, in seconds since 1970-01-01 00:00 UTC. Whatever needs today's date asks here, so a
// test can set the day.
std::int64_t Now();

// Puts another clock in place while it lives; the one before comes back after it.
class ScopedClock {
public:
    explicit ScopedClock(std::function<std::int64_t()> clock);
    ~ScopedClock();
    ScopedClock(const ScopedClock&) = delete;
    ScopedClock& operator=(const ScopedClock&) = delete;

private:
    std::function<std::int64_t()> m_previous;
};
