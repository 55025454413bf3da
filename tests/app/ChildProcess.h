// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <sys/types.h>
#include <vector>

// A program running beside the test in the current directory, reading its standard input from the
// test; its output is discarded. It is ended and waited for with the object: its input closed, then
// killed when it does not end in time. No process is left behind.
class ChildProcess {
public:
    // extraEnvironment: "NAME=value" entries added to the test's own environment, or standing in for its
    // entries of the same names.
    ChildProcess(const std::string& program, const std::vector<std::string>& arguments,
                 const std::vector<std::string>& extraEnvironment = {});
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    bool Started() const { return m_pid > 0; }
    void Write(const std::string& text);
    // Closes its input and ends it (SIGTERM, then SIGKILL when it lingers); waits until it is gone.
    // Returns its exit code, -1 when a signal ended it or it never started.
    int End();
    // Waits some seconds for it to end by itself: its exit code; nothing when a signal ended it or it
    // did not end in time (then it is ended).
    std::optional<int> ExitCode();

private:
    pid_t m_pid = -1;
    int m_input = -1;
};

// The program's path on the search path; empty when there is none.
std::string FindProgram(const std::string& name);

// Waits for a condition with a deadline of some seconds; true when it came.
bool WaitFor(const std::function<bool()>& condition);
