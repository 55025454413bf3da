// SPDX-License-Identifier: GPL-3.0-or-later
#include "journal/load/LoadProgress.h"

namespace {
// The meter that currently receives row counts, null when there is none. Meters nest: a newer one
// takes over until it goes.
LoadProgressMeter* g_meter = nullptr;
}

// The undo captures its own copy of the previous pointer, so it can restore g_meter without
// reading this object.
LoadProgressMeter::LoadProgressMeter(long long rowsExpected, LoadReport report)
    : m_progress{0, rowsExpected}, m_report(std::move(report)), m_previous(g_meter),
      m_undo([previous = m_previous] { g_meter = previous; }) {
    g_meter = this;
}

LoadProgressMeter::~LoadProgressMeter() {
    g_meter = m_previous;
}

void LoadProgressMeter::Report() const {
    if (m_report)
        m_report(m_progress);
}

void LoadProgressMeter::Finish() {
    m_progress.rowsRead = m_progress.rowsExpected;
    Report();
}

void LoadProgressMeter::RowsRead(std::size_t rows) {
    if (!g_meter)
        return;
    g_meter->m_progress.rowsRead += static_cast<long long>(rows);
    g_meter->Report();
}
