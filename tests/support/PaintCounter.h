// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/PaintObserver.h"

// Counts the paints of the program's windows while it lives, and waits for them to stop: a window at
// rest paints only when something changed, never because it painted.
class PaintCounter {
public:
    PaintCounter();

    int Count() const { return m_count; }
    // Pumps the event loop until twenty rounds in a row bring no paint, for at most the deadline; true
    // when the windows came to rest. A window whose paint schedules its next paint never does.
    bool PumpUntilAtRest(int deadlineMilliseconds = 3000);
    // The paints during so many further rounds of the loop.
    int PaintsWhilePumping(int rounds = 50);

private:
    int m_count = 0;
    platform::PaintObserver m_observer;
};
