// SPDX-License-Identifier: GPL-3.0-or-later
#include "Stopwatch.h"

#include <chrono>
#include <fcntl.h>
#include <spawn.h>
#include <stdexcept>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

// Runs a child process and measures it from spawn to exit, wall time from a steady clock and CPU
// time from the usage wait4 returns on reaping it, and throws instead of giving times when the
// program cannot start, dies by a signal or exits nonzero.
extern char** environ;

RunTime TimeProgram(const std::vector<std::string>& command, const std::filesystem::path& directory,
                    const std::filesystem::path& input) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The child carries out these actions in order, so the directory has already changed when the
    // input is opened; that is why the input path is made absolute here.
    posix_spawn_file_actions_addchdir_np(&actions, directory.c_str());
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, std::filesystem::absolute(input).c_str(),
                                     O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    std::vector<char*> argv;
    for (const std::string& word : command)
        argv.push_back(const_cast<char*>(word.c_str()));
    argv.push_back(nullptr);

    const auto start = std::chrono::steady_clock::now();
    pid_t child = 0;
    const int spawned = posix_spawnp(&child, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0)
        throw std::runtime_error("cannot start " + command.front());
    int status = 0;
    rusage usage{};
    wait4(child, &status, 0, &usage);
    const auto stop = std::chrono::steady_clock::now();
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        throw std::runtime_error(command.front() + " failed");
    // 1 s and 250,000 µs give 1000 + 250 = 1250 ms.
    const auto milliseconds = [](const timeval& time) { return time.tv_sec * 1e3 + time.tv_usec / 1e3; };
    return {std::chrono::duration<double, std::milli>(stop - start).count(),
            milliseconds(usage.ru_utime) + milliseconds(usage.ru_stime)};
}
