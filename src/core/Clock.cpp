// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/Clock.h"

#include <ctime>
#include <utility>

namespace {
// Holds the process's one replaceable clock: Now calls it, and ScopedClock swaps in its own and
// later puts the previous one back, so nested ones must end in reverse order.
std::function<std::int64_t()>& CurrentClock() {
    static std::function<std::int64_t()> clock = [] { return static_cast<std::int64_t>(std::time(nullptr)); };
    return clock;
}
} // namespace

std::int64_t Now() {
    return CurrentClock()();
}

ScopedClock::ScopedClock(std::function<std::int64_t()> clock)
    : m_previous(std::exchange(CurrentClock(), std::move(clock))) {}

ScopedClock::~ScopedClock() {
    CurrentClock() = std::move(m_previous);
}
