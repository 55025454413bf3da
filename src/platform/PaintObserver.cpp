// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/PaintObserver.h"

namespace platform {

namespace {
// Keeps the live observers as a stack: this points to the latest and each remembers its
// predecessor, so they must end in reverse order.
PaintObserver* g_observer = nullptr;
}

PaintObserver::PaintObserver(std::function<void(Window&)> painted)
    : m_painted(std::move(painted)), m_previous(g_observer) {
    g_observer = this;
}

PaintObserver::~PaintObserver() {
    g_observer = m_previous;
}

void PaintObserver::Painted(Window& window) {
    if (g_observer)
        g_observer->m_painted(window);
}

} // namespace platform
