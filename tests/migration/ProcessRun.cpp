// SPDX-License-Identifier: GPL-3.0-or-later
#include "ProcessRun.h"

#include <spawn.h>
#include <stdexcept>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

// Starts a program with its output and error streams sent into two pipes, reads both to their end,
// then waits for the child and returns the texts with its exit code. The parent has to close its
// own write ends before reading, or the end of the stream would never come.
extern char** environ;

namespace {

// Both ends of a pipe, closed on every path.
struct Pipe {
    int ends[2] = {-1, -1};
    Pipe() {
        if (pipe(ends) != 0)
            throw std::runtime_error("pipe failed");
    }
    ~Pipe() {
        CloseRead();
        CloseWrite();
    }
    void CloseRead() { Close(ends[0]); }
    void CloseWrite() { Close(ends[1]); }

private:
    // Takes the descriptor by reference and sets it to -1, so the destructor skips an end that was
    // closed earlier.
    static void Close(int& fd) {
        if (fd >= 0)
            close(fd);
        fd = -1;
    }
};

// Reads until every write end of the pipe is closed. A read error also ends the loop, and the text
// gathered so far is returned.
std::string ReadAll(int fd) {
    std::string text;
    char buffer[4096];
    for (ssize_t n; (n = read(fd, buffer, sizeof buffer)) > 0;)
        text.append(buffer, static_cast<std::size_t>(n));
    return text;
}

} // namespace

ProcessResult RunProgram(const std::string& path, const std::vector<std::string>& arguments) {
    Pipe out;
    Pipe err;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out.ends[1], STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, err.ends[1], STDERR_FILENO);
    posix_spawn_file_actions_addclose(&actions, out.ends[0]);
    posix_spawn_file_actions_addclose(&actions, err.ends[0]);
    std::vector<char*> argv{const_cast<char*>(path.c_str())};
    for (const std::string& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    // The argument array must end in a null pointer. Its other pointers borrow from path and
    // arguments, which outlive the call.
    argv.push_back(nullptr);
    pid_t child = 0;
    const int spawned = posix_spawn(&child, path.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0)
        throw std::runtime_error("cannot start " + path);
    out.CloseWrite();
    err.CloseWrite();

    ProcessResult result;
    // Both pipes drained at once, so neither can fill up and stall the child.
    std::thread errReader([&] { result.err = ReadAll(err.ends[0]); });
    result.out = ReadAll(out.ends[0]);
    errReader.join();
    int status = 0;
    waitpid(child, &status, 0);
    // A child ended by a signal has no exit code and is reported as -1.
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}
