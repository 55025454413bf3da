// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "TempWorkDir.h"

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

// Points the user's state folder at a fresh temporary folder for one test, so the dump lands there.
class StateFolder {
public:
    StateFolder() : m_state(m_work.Path() / "state") {
        if (const char* previous = std::getenv("XDG_STATE_HOME"))
            m_previous = previous;
        Use(m_state);
    }
    ~StateFolder() {
        if (m_previous)
            setenv("XDG_STATE_HOME", m_previous->c_str(), 1);
        else
            unsetenv("XDG_STATE_HOME");
    }
    StateFolder(const StateFolder&) = delete;
    StateFolder& operator=(const StateFolder&) = delete;

    // Points the state folder elsewhere, such as at a place where nothing can be made.
    static void Use(const std::filesystem::path& folder) { setenv("XDG_STATE_HOME", folder.c_str(), 1); }

    const std::filesystem::path& Work() const { return m_work.Path(); }
    std::filesystem::path Dump() const { return m_state / "Velmor" / "stack.txt"; }

private:
    TempWorkDir m_work;
    std::filesystem::path m_state;
    std::optional<std::string> m_previous;
};
