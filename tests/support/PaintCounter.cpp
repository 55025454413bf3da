// SPDX-License-Identifier: GPL-3.0-or-later
#include "PaintCounter.h"

#include "platform/TestInput.h"

// Counts paints through an observer callback and pumps the event loop to see whether the count
// still moves.
PaintCounter::PaintCounter() : m_observer([this](platform::Window&) { ++m_count; }) {}

bool PaintCounter::PumpUntilAtRest(int deadlineMilliseconds) {
    int seen = m_count;
    int quietRounds = 0;
    return platform::test::PumpUntil(
        [&] {
            // Any paint restarts the run: after 19 quiet rounds and one paint, twenty more are
            // needed.
            quietRounds = m_count == seen ? quietRounds + 1 : 0;
            seen = m_count;
            return quietRounds >= 20;
        },
        deadlineMilliseconds);
}

int PaintCounter::PaintsWhilePumping(int rounds) {
    const int before = m_count;
    for (int i = 0; i < rounds; ++i)
        platform::test::Pump();
    return m_count - before;
}
