// SPDX-License-Identifier: GPL-3.0-or-later
#include "../journal/JournalGenerator.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <spawn.h>
#include <stdexcept>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace fs = std::filesystem;

namespace {

struct StartTimes {
    double firstPaintMs = 0;    // from the spawn to the first window painted
    double readyMs = 0;         // from the spawn to the launcher painted, the stores loaded
    double firstPaintCpuMs = 0; // the program's CPU time until then
    double readyCpuMs = 0;
};

long long Now() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// Starts the program in folder and reads the two clock readings it prints.
StartTimes StartOnce(const fs::path& program, const fs::path& folder,
                     const std::vector<std::string>& environment) {
    int out[2];
    if (pipe(out) != 0)
        throw std::runtime_error("pipe failed");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    std::vector<char*> envp;
    for (char** entry = environ; *entry; ++entry)
        envp.push_back(*entry);
    for (const std::string& entry : environment)
        envp.push_back(const_cast<char*>(entry.c_str()));
    envp.push_back(nullptr);
    char* argv[] = {const_cast<char*>(program.c_str()), nullptr};
    pid_t child = 0;
    const long long started = Now();
    const int spawned = posix_spawn(&child, program.c_str(), &actions, nullptr, argv, envp.data());
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    if (spawned != 0)
        throw std::runtime_error("cannot start " + program.string());
    std::string text;
    char buffer[256];
    for (ssize_t n; (n = read(out[0], buffer, sizeof buffer)) > 0;)
        text.append(buffer, static_cast<std::size_t>(n));
    close(out[0]);
    int status = 0;
    waitpid(child, &status, 0);
    long long firstPaint = -1, firstPaintCpu = -1, ready = -1, readyCpu = -1;
    if (std::sscanf(text.c_str(), "first-paint %lld %lld ready %lld %lld", &firstPaint, &firstPaintCpu,
                    &ready, &readyCpu) != 4 ||
        firstPaint < 0 || ready < 0 || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        throw std::runtime_error("the start in " + folder.string() + " did not report: " + text);
    return {(firstPaint - started) * 1e-6, (ready - started) * 1e-6, firstPaintCpu * 1e-6, readyCpu * 1e-6};
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

} // namespace

// startup_bench <work folder> [points] [runs]: time from starting Velmor to its first painted window
// and to the launcher (stores ready), on an empty journal and on a large one (100 points: 5,000
// families, 500,000 inspections), alternating, medians of the runs.
int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: startup_bench <work folder> [points] [runs]\n");
        return 2;
    }
    const fs::path work = fs::absolute(argv[1]);
    const int points = argc > 2 ? std::atoi(argv[2]) : 100;
    const int runs = argc > 3 ? std::atoi(argv[3]) : 5;
    const fs::path program = FIRST_PAINT_RUN;
    const fs::path empty = work / "empty", large = work / ("large-" + std::to_string(points));
    fs::create_directories(empty);
    fs::create_directories(large);
    fs::create_directories(work / "runtime");
    fs::permissions(work / "runtime", fs::perms::owner_all);
    if (!fs::exists(empty / "Journal.db"))
        GenerateJournal((empty / "Journal.db").string(), JournalShape::Scaled(0));
    if (!fs::exists(large / "Journal.db"))
        GenerateJournal((large / "Journal.db").string(), JournalShape::Scaled(points));
    // Windows offscreen, settings and the instance lock in the work folder: the user's stay untouched.
    const std::vector<std::string> environment = {"QT_QPA_PLATFORM=offscreen",
                                                  "XDG_CONFIG_HOME=" + (work / "config").string(),
                                                  "XDG_RUNTIME_DIR=" + (work / "runtime").string()};

    // Medians of each figure over the runs, empty and large journal alternating.
    std::vector<StartTimes> onEmpty, onLarge;
    StartOnce(program, empty, environment); // brings the program's own files into the page cache
    for (int run = 0; run < runs; ++run) {
        onEmpty.push_back(StartOnce(program, empty, environment));
        onLarge.push_back(StartOnce(program, large, environment));
    }
    const auto median = [](const std::vector<StartTimes>& starts, double StartTimes::*figure) {
        std::vector<double> values;
        for (const StartTimes& start : starts)
            values.push_back(start.*figure);
        return Median(values);
    };
    std::printf("| median of %d starts | empty journal | large journal (%d points) | ratio | target |\n"
                "|---|---|---|---|---|\n",
                runs, points);
    const auto row = [&](const char* name, double StartTimes::*figure, const char* target) {
        const double small = median(onEmpty, figure), big = median(onLarge, figure);
        std::printf("| %s | %.0f ms | %.0f ms | %.2f | %s |\n", name, small, big, big / small, target);
    };
    const double firstLarge = median(onLarge, &StartTimes::firstPaintMs);
    const double firstRatio = firstLarge / median(onEmpty, &StartTimes::firstPaintMs);
    const std::string target = std::string("3x, ") + (firstRatio <= 3.0 ? "met" : "MISSED") + "; 500 ms, " +
                               (firstLarge <= 500.0 ? "met" : "MISSED");
    row("first window painted, wall", &StartTimes::firstPaintMs, target.c_str());
    row("first window painted, CPU", &StartTimes::firstPaintCpuMs, "");
    row("launcher painted (stores ready), wall", &StartTimes::readyMs, "");
    row("launcher painted (stores ready), CPU", &StartTimes::readyCpuMs, "");
    return 0;
}
