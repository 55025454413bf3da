// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Run.h"
#include "grid/layout/GridLayoutDocument.h"
#include "platform/Application.h"
#include "platform/Messages.h"
#include "platform/PaintObserver.h"
#include "platform/Window.h"
#include "visual/MainWin.h"

#include <chrono>
#include <cstdio>
#include <time.h>

namespace {
long long Now() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// CPU time of this process so far (user and system), which the machine's other work does not lengthen.
long long CpuNow() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return now.tv_sec * 1000000000LL + now.tv_nsec;
}
} // namespace

// Velmor's start in the current directory, as the program runs it, reporting on standard output the
// steady clock (shared by every process of the machine) and its own CPU time when the first window
// painted and when the launcher painted, the stores being ready; then it closes the launcher and ends as
// the program does.
int main(int argc, char** argv) {
    LoadGridLayout();
    platform::Application toolkit(argc, argv);
    long long firstPaint = -1, firstPaintCpu = -1;
    long long ready = -1, readyCpu = -1;
    platform::PaintObserver observer([&](platform::Window& window) {
        const long long now = Now(), cpu = CpuNow();
        if (firstPaint < 0) {
            firstPaint = now;
            firstPaintCpu = cpu;
        }
        if (ready < 0 && dynamic_cast<CMainWin*>(&window)) {
            ready = now;
            readyCpu = cpu;
            window.PostMsg(platform::WM_CLOSE);
        }
    });
    const int result = RunVelmor();
    std::printf("first-paint %lld %lld\nready %lld %lld\n", firstPaint, firstPaintCpu, ready, readyCpu);
    return result;
}
