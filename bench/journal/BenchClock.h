// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <chrono>
#include <vector>

// Wall time and CPU time (user + system) since construction: of this process, or of the child processes
// that finished meanwhile (the sqlite3 shell).
class Timer {
public:
    enum Whose { Process, Children };
    explicit Timer(Whose whose);
    double WallSeconds() const;
    double CpuSeconds() const;

private:
    Whose m_whose;
    std::chrono::steady_clock::time_point m_wall;
    double m_cpu;
};

double Median(std::vector<double> values);
