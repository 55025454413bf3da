// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>
#include <memory>

namespace platform {

// Makes one process of the program (of this user) the holder of a file, named by its canonical path.
// The holder listens for the others: when one asks, it brings its windows to the front. The claim ends
// with the object or the process; a claim left by a process that died is taken over.
class InstanceLock {
public:
    explicit InstanceLock(const std::filesystem::path& file);
    ~InstanceLock();
    InstanceLock(const InstanceLock&) = delete;
    InstanceLock& operator=(const InstanceLock&) = delete;

    enum class State {
        Held,          // this process holds the file
        HeldElsewhere, // another process of the program holds it
        Unavailable,   // nobody can be told apart: the user's runtime folder takes no lock
    };
    State GetState() const { return m_state; }
    // For a process that does not hold the file: asks the holder to bring its windows to the front.
    // False when no holder answered (it may still be starting).
    bool AskHolderToComeForward() const;
    // How many times this holder was asked to come forward.
    int ComeForwardRequests() const;

private:
    struct Impl;
    std::unique_ptr<Impl> m_impl;
    State m_state = State::Unavailable;
};

} // namespace platform
