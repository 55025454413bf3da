// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string>

// The raw dump of the stack written when a failure reaches the crash guard: the 32-bit words from the
// failure's stack address up to 12 KB further or the top of the stack, whichever comes first, four
// words a line, followed by the same bytes as characters.
class StackDump {
public:
    // Velmor/stack.txt in the user's state folder ($XDG_STATE_HOME, else ~/.local/state); empty when
    // neither is known.
    static std::string DefaultPath();

    explicit StackDump(std::string path) : m_path(std::move(path)) {}

    // Replaces the file with the dump of the words from address up to the lower of address + 12 KB and
    // stackTop. The folder is made for the user alone and nothing is written through a symbolic link;
    // when the file can't be made nothing is written. A fault while reading the stack ends the dump with
    // a note of it. Uses neither the heap nor buffered streams, since it runs inside a signal handler.
    void Write(std::uintptr_t address, std::uintptr_t stackTop) const;

    const std::string& Path() const { return m_path; }

private:
    std::string m_path;
};
